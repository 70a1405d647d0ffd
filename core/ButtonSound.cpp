/*
 * Hooks the click sound onto the neighbouring button once, at start.
 */
#include "core/ButtonSound.h"

#include "core/AudioAssistant.h"
#include "core/PlimmoApp.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace plimmo {

void ButtonSound::Start() {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("ButtonSound on \"" + gameObject().name() +
                           "\" needs a Button on the same object");
        return;
    }
    button->onClick.AddListener(
        [this] {
            // The root is looked up at each click, not at start, so a root or `AudioManager` that
            // comes later is still used.
            PlimmoApp* root = app();
            if (root && root->AudioManager) root->AudioManager->Shot("Click");
        },
        this);
}

} // namespace plimmo
