#pragma once
// A share button that takes the shared link itself instead of the share sheet. Implemented by the
// button's component; the client looks for it on the object the share was asked from.

#include <string>

namespace plimmo {

class ShareBtnSpecialCalls {
public:
    virtual ~ShareBtnSpecialCalls() = default;
    virtual void LinkReceived(const std::string& link) = 0;
};

} // namespace plimmo
