#pragma once
// FingerPanel: the finger-effect picker of the profile's finger page. A scene component on the page,
// owned by it; the UI root sets it up once at start-up (Init), which for now only keeps the page.

#include "core/PlimmoElement.h"

namespace plimmo {

class FingerPanel : public PlimmoElement {
public:
    void Init() { initialised_ = true; }
    bool initialised() const { return initialised_; }

private:
    bool initialised_ = false;
};

} // namespace plimmo
