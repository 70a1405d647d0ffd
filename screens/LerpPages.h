#pragma once
// LerpPages: the page strip: the main pages side by side, one of them shown. Moving to another page
// slides the old one out and the new one in over kSlideSeconds, in the direction of travel.
//
// A scene component, owned by its object; the UI root holds it (AppUIManager::lerpPages). The scene
// sets `pages` (page index -> the page's rect), in the order of Page; a page 9, when there is one,
// stays visible while page 1 is shown. The slide is a routine of the strip.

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
    // The page indices.
    enum class Page : int {
        Community = 0,
        Home = 1, // also the multiplayer page
        ProfileEditor = 2,
        OwnSlimes = 3,
        Profile = 4,
        SavedSlimes = 5,
        FingerActions = 6,
        Settings = 7,
    };

    static constexpr float kSlideSeconds = 0.75f;
    // How far a page slides, canvas units.
    static constexpr float kSlideDistance = 2000.0f;

    std::vector<engine::Ref<engine::RectTransform>> pages;
    int currentPage = static_cast<int>(Page::Home);
    engine::RoutineHandle moving;

    void MoveToPage(int i);
    void MoveToPage(Page page) { MoveToPage(static_cast<int>(page)); }

private:
    engine::Routine Slide(int from, int to, bool left);
    void HideOthers(int shown, int alsoShown);
    engine::RectTransform* PageRect(int i) const;
};

} // namespace plimmo
