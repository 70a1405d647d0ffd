/*
 * Turns a list of records into a row of buttons inside a horizontal scroller and keeps the content
 * wide enough for them. CustomInit has to run first, since it stores the canvas and the scroll
 * view the other methods work on; until then FixScroller and TurnOn return without doing anything.
 * FixScroller runs again each time the panel is enabled, so the width also follows a screen size
 * that changed while the panel was hidden.
 */
#include "core/UISelectionPanel.h"

#include "core/UIClickButton.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <utility>

namespace plimmo {

namespace {

// Takes every child out of the content at once and destroys it at the end of the frame, so the new
// buttons are the only children that count (for the width and for TurnOn) from here on.
void ClearChildren(engine::GameObject& content) {
    // Detaching is what lowers childCount and ends the loop; Destroy alone would leave the child
    // in the count until the end of the frame.
    while (content.childCount() > 0) {
        engine::GameObject& child = content.GetChild(content.childCount() - 1);
        child.SetActive(false);
        child.SetParent(nullptr, false);
        child.Destroy();
    }
}

} // namespace

void UISelectionPanel::CustomInit(engine::Canvas* canvas, const std::vector<ButtonInfo>& number,
                                  const std::string& button,
                                  std::function<void(const std::string&, float)> ac, int unlocked,
                                  bool removeBackGround, bool removeHighlight, bool dynamicHighlight,
                                  const std::string& sound) {
    _canvas = canvas;
    _actionCreate = std::move(ac);
    _amount = unlocked;
    engine::GameObject* scrollView = gameObject().FindDeep("Scroll View");
    _scrollerRect = scrollView ? scrollView->GetComponent<engine::ScrollRect>() : nullptr;
    _lockedScreen = gameObject().FindDeep("LockedScreen");
    if (!_scrollerRect || !_scrollerRect->content()) {
        engine::Log::Error("UISelectionPanel " + gameObject().name() +
                           ": no \"Scroll View\" with a scroll view and its content below the panel");
        return;
    }
    engine::GameObject& content = _scrollerRect->content()->gameObject();
    // Clearing comes before the template check, so a failed rebuild leaves an empty row and not
    // the buttons of the previous list.
    ClearChildren(content);
    engine::GameObject* canvasObject = canvas ? &canvas->gameObject() : nullptr;
    const std::string path = "UI/" + button;
    // An empty list needs no template, so a missing one is not reported for it.
    if (!number.empty() && !world().Templates().Contains(path)) {
        engine::Log::Error("UISelectionPanel " + gameObject().name() + ": no button template \"" + path +
                           "\"; the row stays empty");
        FixScroller();
        return;
    }
    for (const ButtonInfo& record : number) {
        engine::GameObject* instance = world().Instantiate(path, &content);
        if (!instance) continue; // Instantiate has logged why
        auto* clickButton = instance->GetComponent<UIClickButton>();
        if (!clickButton) {
            engine::Log::Error("UISelectionPanel: the template \"" + path + "\" has no UIClickButton");
            instance->Destroy();
            continue;
        }
        clickButton->Init(canvasObject, record, _actionCreate, false, removeBackGround, removeHighlight,
                          dynamicHighlight, sound, _lockedScreen.get());
    }
    FixScroller();
}

void UISelectionPanel::FixScroller() {
    if (!_canvas) return;
    if (!_scrollerRect || !_scrollerRect->content()) return; // CustomInit has logged it
    engine::RectTransform& content = *_scrollerRect->content();
    float width = content.rect().width;
    auto* grid = content.gameObject().GetComponent<engine::GridLayoutGroup>();
    if (grid && scale) {
        // With padding 40, cells 300 wide, spacing 20 and 5 buttons the width is 2 x 40 + 320 x 5
        // = 1680. Without a grid, or with scale off, the content's present width is the starting
        // value.
        const float perButton = grid->cellSize().x + grid->spacing().x;
        width =
            2.0f * grid->padding().left + perButton * static_cast<float>(content.gameObject().childCount());
    }
    width = std::max(width, 0.0f);
    if (_scrollerRect->enabled()) width = std::max(width, MinimumContentWidth());
    content.SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, width);
    // 0 is the left end of the row.
    _scrollerRect->SetHorizontalNormalizedPosition(0.0f);
}

float UISelectionPanel::MinimumContentWidth() const {
    const engine::Vector2 screen = engine::UiSystem::Of(world()).screenSize();
    if (screen.y <= 0.0f) return 0.0f;
    // A 1080 x 1920 screen gives 2436 / 1920 x 1080 = 1370.25 units, so a row of 3 such buttons
    // (1040) is widened to that while one of 5 keeps its 1680. The check above keeps a zero height
    // out of the division.
    return kReferenceCanvasHeight / screen.y * screen.x;
}

void UISelectionPanel::TurnOn() {
    if (!_scrollerRect || !_scrollerRect->content()) return;
    engine::GameObject& content = _scrollerRect->content()->gameObject();
    bool first = true;
    for (int i = 0; i < content.childCount(); ++i) {
        auto* clickButton = content.GetChild(i).GetComponent<UIClickButton>();
        // A child without a UIClickButton is passed over and does not use up the highlight, which
        // goes to the first real button.
        if (!clickButton) continue;
        clickButton->Highlight(first);
        first = false;
    }
}

void UISelectionPanel::OnEnable() {
    FixScroller();
}

void UISelectionPanel::Start() {
    FixScroller();
}

} // namespace plimmo
