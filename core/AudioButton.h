#pragma once
// AudioButton: a toolkit button that also clicks. A pointer click runs the button's own click and then
// plays `clipId` through the app root's AudioAssistant when the button is interactable and enabled, or
// when `forcePlay` is set (a locked button that should still answer). Without an app root (the match
// scene) it stays silent. A click fired from code (InvokeClick) makes no sound.
// Made and owned like any Button.

#include "engine/base/Math.h"
#include "engine/ui/Button.h"

#include <string>

namespace plimmo {

class AudioButton : public engine::Button {
public:
    bool forcePlay = false;
    engine::Vector2 range{1.0f, 3.0f}; // kept for scenes that set it; nothing reads it
    std::string clipId = "Click";

    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Fires the click event from code, without a sound.
    void InvokeClick() { onClick.Invoke(); }
};

} // namespace plimmo
