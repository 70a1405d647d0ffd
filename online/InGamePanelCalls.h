#pragma once
// What the backend client asks of the in-game screen: the toast that says a slime was shared to the
// community. Implemented by the screen's component; found in the scene. None: one log line.

namespace plimmo {

class InGamePanelCalls {
public:
    virtual ~InGamePanelCalls() = default;
    virtual void ShowToast(bool shared) = 0;
};

} // namespace plimmo
