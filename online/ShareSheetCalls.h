#pragma once
// The native share sheet, as the backend client uses it: a subject and a text to share. Implemented by
// a component of the scene; none: one log line.

#include <string>

namespace plimmo {

class ShareSheetCalls {
public:
    virtual ~ShareSheetCalls() = default;
    virtual void Share(const std::string& subject, const std::string& text) = 0;
};

} // namespace plimmo
