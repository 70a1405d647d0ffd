#pragma once
// CommunityPanel: the community screen. A main screen (UICommenPanel) on its object (named
// "CommunityPanel"), owned by it; for now it only opens and closes with the navigation.

#include "core/UICommenPanel.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {
class Canvas;
}

namespace plimmo {

class CommunityPanel : public UICommenPanel {
public:
    engine::Ref<engine::Canvas> _canvas;

    // Set-up; ends at the end of the frame. Await it from the caller's routine.
    engine::Routine CustomInit(engine::Canvas* canvas);
    // Shows the community's lists (they stay empty here).
    void OpenCommunity() {}
    void CloseChat() {}
};

} // namespace plimmo
