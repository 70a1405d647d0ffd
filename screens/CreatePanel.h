#pragma once
// CreatePanel: the creation wizard's screen. A main screen (UICommenPanel) on its object, owned by
// it. For now it keeps what the UI root hands it at start-up and shows itself when a creation starts;
// `finish` is the UI root's CreatedNewPlimmo.

#include "core/ButtonInfo.h"
#include "core/UICommenPanel.h"
#include "engine/base/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Canvas;
}

namespace plimmo {

class HeaderPanel;

class CreatePanel : public UICommenPanel {
public:
    using Action = std::function<void()>;

    engine::Ref<HeaderPanel> _header;
    engine::Color _inCreateColor;
    engine::Ref<engine::Canvas> _canvas;
    Action _back, _finish;
    std::vector<ButtonInfo> _recipeButtons;
    // The screen to go back to when the wizard's own back runs.
    Action _returnTo;

    // Set-up; ends at the end of the frame. Await it from the caller's routine.
    engine::Routine CustomInit(HeaderPanel* header, engine::Color inCreateColor, engine::Canvas* canvas,
                               Action back, Action finish, std::vector<ButtonInfo> backgrounds,
                               std::vector<ButtonInfo> recipe, std::vector<ButtonInfo> colors,
                               std::vector<ButtonInfo> sprinkles, std::vector<ButtonInfo> shapes);
    void StartCreating(Action returnTo);
};

} // namespace plimmo
