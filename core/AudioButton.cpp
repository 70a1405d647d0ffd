/*
 * Adds a sound to the button's own click handling, which runs first.
 */
#include "core/AudioButton.h"

#include "core/AudioAssistant.h"
#include "core/PlimmoApp.h"
#include "engine/scene/World.h"

namespace plimmo {

void AudioButton::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Button::OnPointerClick(eventData);
    // Read after the button's own click, so a click that disables the button is silent unless
    // `forcePlay` is set.
    if (!((IsInteractable() && enabled()) || forcePlay)) return;
    auto* root = world().FindObjectOfType<PlimmoApp>();
    if (root && root->AudioManager) root->AudioManager->Shot(clipId);
}

} // namespace plimmo
