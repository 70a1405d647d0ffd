#pragma once
// ButtonSound: gives the button on its own object a click sound. In its first frame (Start) it adds a
// listener to the button's click that plays "Click" through the app root's AudioAssistant; the listener
// goes with this component. No button on the object: one log line, nothing added.

#include "core/PlimmoElement.h"

namespace plimmo {

class ButtonSound : public PlimmoElement {
protected:
    void Start() override;
};

} // namespace plimmo
