#pragma once
// ProfilePanel: the profile screen with its own-slime and saved-slime lists. A main screen
// (UICommenPanel) on its object (named "ProfilePanel"), owned by it. The scene sets the two list
// buttons and the two scrollers; for now the lists stay empty and the buttons only switch between
// them.

#include "core/PlimmoJson.h"
#include "core/UICommenPanel.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace engine {
class Button;
class Canvas;
class GameObject;
} // namespace engine

namespace plimmo {

class ProfilePanel : public UICommenPanel {
public:
    using Open = std::function<void(const PlimmoJsonOwnResponse&)>;

    engine::Ref<engine::Button> ownSlimesButton, savedSlimesButton;
    engine::Ref<engine::GameObject> ownScroller, savedScroller;
    engine::Ref<engine::Canvas> _canvas;
    Open _openGame;
    bool fromUpload = false;

    // Set-up; ends at the end of the frame. Await it from the caller's routine.
    engine::Routine CustomInit(engine::Canvas* canvas, Open openGame);
    // Rebuilds both strips of the profile page.
    void ForcePlimmos() { ++rebuilds_; }
    void OpenOwnPlimmos();
    void OpenSavedPlimmos();
    int rebuilds() const { return rebuilds_; }

private:
    int rebuilds_ = 0;
};

} // namespace plimmo
