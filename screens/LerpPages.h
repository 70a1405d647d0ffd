#pragma once
// LerpPages: the page strip: the main pages side by side, one of them shown. Moving to another page
// slides the old one out and the new one in over kSlideSeconds, in the direction of travel.
//
// A scene component, owned by its object; the UI root holds it (AppUIManager::lerpPages). The scene
// sets `pages` (page index -> the page's rect). Page indices: 0 community, 1 home and the multiplayer
// page, 2 profile editor, 3 own slimes, 4 profile, 5 saved slimes, 6 finger actions, 7 settings; a
// page 9, when there is one, stays visible while page 1 is shown. The slide is a routine of the strip.

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace plimmo {

class LerpPages : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.75f;
    // How far a page slides, canvas units.
    static constexpr float kSlideDistance = 2000.0f;

    std::vector<engine::Ref<engine::RectTransform>> pages;
    int currentPage = 1;
    engine::RoutineHandle moving;

    void MoveToPage(int i);

private:
    engine::Routine Slide(int from, int to, bool left);
    void HideOthers(int shown, int alsoShown);
    engine::RectTransform* Page(int i) const;
};

} // namespace plimmo
