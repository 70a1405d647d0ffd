#pragma once
// UISelectionPanel: a screen whose horizontal scroller holds a row of generated buttons, one per
// ButtonInfo (backgrounds, ingredients, colours, sprinkles, shapes). A view component on the screen's
// object, owned by it, like every UICommenPanel.
//
// Scene parts, found below the panel by name when CustomInit runs: "Scroll View" (an engine::ScrollRect
// whose content holds the buttons, usually with a grid layout) and, optionally, "LockedScreen".
// FixScroller sizes the content for its buttons; it runs in the panel's first frame, each time the
// panel is shown and after CustomInit, and does nothing before CustomInit has given it a canvas.

#include "core/ButtonInfo.h"
#include "core/UICommenPanel.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Canvas;
class GameObject;
class ScrollRect;
} // namespace engine

namespace plimmo {

class UISelectionPanel : public UICommenPanel {
public:
    // The smallest row is as wide as the screen measured in units of a canvas this many units high.
    static constexpr float kReferenceCanvasHeight = 2436.0f;

    float _buttonSize = 0.8f; // kept for the scenes; nothing reads it
    // The scroller's width follows the number of buttons.
    bool scale = true;
    engine::Ref<engine::ScrollRect> _scrollerRect;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::GameObject> _lockedScreen; // never shown
    // Handed to every button as its filling-bar callback (type, amount).
    std::function<void(const std::string&, float)> _actionCreate;
    int _amount = 0; // kept; no effect

    // Rebuilds the row: the old buttons go, then one instance of the template "UI/" + button per record,
    // in list order, each set up with UIClickButton::Init (never locked); then FixScroller.
    // A missing "Scroll View" logs one line and ends the call; a missing template logs one line and
    // leaves the row empty; a template without a UIClickButton logs one line per record.
    void CustomInit(engine::Canvas* canvas, const std::vector<ButtonInfo>& number, const std::string& button,
                    std::function<void(const std::string&, float)> ac, int unlocked, bool removeBackGround,
                    bool removeHighlight, bool dynamicHighlight, const std::string& sound);

    // Content width := 2 x the grid's left padding + (cell width + spacing) x buttons (with a grid
    // layout and `scale`), at least 0, and - while the scroll view is enabled - at least the screen's
    // width in units of a 2436-high canvas; the height is kept. Then the row scrolls back to its start.
    void FixScroller();

    // Highlights the first button of the row and clears the highlight of every later one.
    void TurnOn() override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    float MinimumContentWidth() const;
};

} // namespace plimmo
