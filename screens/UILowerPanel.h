#pragma once
// UILowerPanel: the bottom tab bar: five tabs, left to right, of which one is selected. Selecting a
// tab animates it over kSlideSeconds (the selected tab's label fades in and its background turns to
// the selected look, the others fade out); while the first half of that slide runs, the UI root's
// open lock (`_avoidError`) is held, so no slime opens under a moving bar.
//
// A scene component on the bar's object, owned by it; the UI root holds it (AppUIManager::_lowerPanel).
// The scene sets `buttons` (each tab's rect with its background graphic, a child "Image" (icon) and a
// child "Text" (label)) and the colours of the two states.
// The slide is a routine of the bar: hiding the bar stops it.

#include "core/PlimmoElement.h"
#include "engine/base/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace plimmo {

class UILowerPanel : public PlimmoElement {
public:
    // The indices of the tabs the UI root moves to (left to right; 1 is the Create tab, which opens the
    // wizard and closes the bar).
    enum class Tab : int {
        Community = 0,
        Home = 2, // also the multiplayer page
        Profile = 3,
        Settings = 4,
    };

    static constexpr float kSlideSeconds = 0.75f;

    engine::Ref<engine::RectTransform> _rect;    // the bar's own rect (creation)
    engine::Ref<engine::GameObject> _extraPanel; // "Extra Panel" under the bar (creation)
    std::vector<engine::Ref<engine::RectTransform>> buttons;
    // Tab background and label colours, selected and not.
    engine::Color selectedColor = engine::Color::White();
    engine::Color unselectedColor = engine::Color(1, 1, 1, 0.6f);
    engine::Color selectedLabelColor = engine::Color::White();
    engine::Color unselectedLabelColor = engine::Color(1, 1, 1, 0);
    bool clickable = true; // tab changes accepted
    int currentlySelected = static_cast<int>(Tab::Settings);
    engine::RoutineHandle lerpCoro;

    // Shows the bar and its extra panel and accepts tab changes again.
    void Open();
    // Hides them; `clickable` keeps its value.
    void Close();
    bool shown() const;
    // Selects tab i with the slide; nothing while not clickable.
    void MoveToButton(int i);
    void MoveToButton(Tab tab) { MoveToButton(static_cast<int>(tab)); }

protected:
    void Awake() override;

private:
    engine::Routine Slide(int selected);
    void PaintTabs(int selected, float t);
    void SetAvoidError(bool on);
};

} // namespace plimmo
