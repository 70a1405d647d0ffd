// Pointer events: which object a touch reaches, clicks, drags handed up to a scroll view, what lets
// pointers through, and whether a finger is over the UI.

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine::testing {
namespace {

// Writes every pointer event it gets into a shared log, as "<object>:<event>".
class EventRecorder : public Component,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler,
                      public BeginDragHandler,
                      public DragHandler,
                      public EndDragHandler {
public:
    // The log is borrowed: it must outlive the last event the recorder gets. Several recorders can
    // share one, which then shows the order between objects.
    explicit EventRecorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end"); }

private:
    // A drag starting on an object named "Scroll View" is logged as "Scroll View:begin".
    void Write(const char* what) { log_->push_back(gameObject().name() + ":" + what); }
    std::vector<std::string>* log_;
};

// Gives each test a canvas and a list of clicked names. Tests feed touches through the fixture's
// helpers and then read `clicks`, whose order is the order of the clicks.
class EventRouting : public UiFixture {
protected:
    EventRouting() : canvas(MakeCanvas()) {}

    // An image-backed button; clicks counted in `clicks`.
    Button& MakeButton(const std::string& name, GameObject& parent, Vector2 size, Vector2 position = {0, 0}) {
        GameObject& o = MakeUi(name, parent, size, position);
        o.AddComponent<Image>();
        Button& b = o.AddComponent<Button>();
        // The name is captured by value because the reference may be gone by the time a click
        // comes; `this` is captured bare, so the button must not be clicked after the fixture is
        // gone.
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }

    EventSystem& events() { return EventSystem::Of(world); }

    GameObject& canvas;
    std::vector<std::string> clicks;
};

TEST_F(EventRouting, ATapClicksTheTopmostButtonOnly) {
    MakeButton("Under", canvas, {600, 600});
    Button& over = MakeButton("Over", canvas, {300, 300});
    // Both buttons are centred on the canvas, so this point lies inside each of them and only the
    // drawing order decides.
    Tap(CentreOf(over.gameObject()));
    EXPECT_EQ(clicks, std::vector<std::string>{"Over"});

    // Drawn later is on top: moving Under to the end of the siblings puts it over.
    canvas.GetChild(0).SetAsLastSibling();
    clicks.clear();
    Tap(CentreOf(over.gameObject()));
    EXPECT_EQ(clicks, std::vector<std::string>{"Under"});
}

TEST_F(EventRouting, AHigherSortingOrderCanvasIsOnTopOfAnEarlierOne) {
    GameObject& popUp = MakeCanvas("PopUp", 5);
    MakeButton("Popup button", popUp, {300, 300});
    // Created after the main canvas but sorted below it, so the order of creation cannot pass for
    // the sorting order.
    GameObject& lowCanvas = MakeCanvas("Low", -1);
    MakeButton("Low button", lowCanvas, {300, 300});
    MakeButton("Main button", canvas, {300, 300});
    // The middle of the 375 x 812 screen, where all three buttons lie.
    Tap({187.5f, 406});
    EXPECT_EQ(clicks, std::vector<std::string>{"Popup button"});
    // The raycast lists every hit, topmost first, although only the first one received the click.
    const auto hits = events().RaycastAll({187.5f, 406});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name(), "Popup button");
    EXPECT_EQ(hits[1].gameObject->name(), "Main button");
    EXPECT_EQ(hits[2].gameObject->name(), "Low button");
}

TEST_F(EventRouting, AClickFiresOnTheFrameTheFingerLiftsAndNotBefore) {
    Button& button = MakeButton("Button", canvas, {300, 300});
    const Vector2 at = CentreOf(button.gameObject());
    Down(at);
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Pressed);
    // The finger rests for some frames, so a click fired on the press or repeated while holding
    // would show up here.
    Hold(3);
    EXPECT_TRUE(clicks.empty());
    Up(at);
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Normal);
}

TEST_F(EventRouting, AClickNeedsTheDownAndTheUpOnTheSameButton) {
    // 400 units are 133 px, so A spans about 4 to 104 px and B about 271 to 371: both are on the
    // screen and they do not overlap.
    Button& a = MakeButton("A", canvas, {300, 300}, {-400, 0});
    Button& b = MakeButton("B", canvas, {300, 300}, {400, 0});
    Down(CentreOf(a.gameObject()));
    MoveTo(CentreOf(b.gameObject()));
    Up(CentreOf(b.gameObject()));
    EXPECT_TRUE(clicks.empty());
    // Sliding off and back before lifting still clicks: no drag handler took the movement.
    Down(CentreOf(a.gameObject()));
    // The finger travels about 267 px, far past the drag threshold. With a drag handler above the
    // button, as in the scroll tests below, such a movement would cost the click.
    MoveTo(CentreOf(b.gameObject()));
    MoveTo(CentreOf(a.gameObject()));
    Up(CentreOf(a.gameObject()));
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

TEST_F(EventRouting, ALabelInsideAButtonHandsTheClickToTheButton) {
    Button& button = MakeButton("Button", canvas, {600, 300});
    // The label covers the whole button and is drawn after it, so the label is what the finger
    // hits. It handles no clicks itself, and the click goes up to its parent.
    GameObject& label = MakeUi("Text", button.gameObject(), {600, 300});
    label.AddComponent<Text>().SetText("Play");
    Tap(CentreOf(label));
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
}

// A vertical scroll view with one button in it, nested as view, viewport, content, row. The row
// takes clicks but no drags, so a drag that starts on it has to find its way up to the view.
class ScrollFixture : public EventRouting {
protected:
    ScrollFixture() {
        GameObject& view = MakeUi("Scroll View", canvas, {900, 1200});
        view.AddComponent<Image>();
        scroll = &view.AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        GameObject& viewport = MakeUi("Viewport", view, {0, 0});
        // The viewport fills the view, so the mask cuts both drawing and hits at the view's edges.
        RectOf(viewport).Stretch();
        viewport.AddComponent<RectMask2D>();
        GameObject& content = MakeUi("Content", viewport, {900, 3000}, {0, 0}, {0.5f, 1.0f});
        // With anchor and pivot at the top centre, position 0 puts the content's top at the
        // viewport's top, and a growing y scrolls towards its lower end.
        RectOf(content).SetPivot({0.5f, 1.0f});
        scroll->SetViewport(&RectOf(viewport));
        scroll->SetContent(&RectOf(content));
        row = &MakeButton("Row", content, {900, 150});
        // Anchored to the content's top, the row moves with the content and stays 300 units below
        // its upper edge.
        RectOf(row->gameObject()).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        RectOf(row->gameObject()).SetAnchoredPosition({0, -300});
        // On the same object as the ScrollRect, so it logs the drag events that reach the view,
        // and both components must receive them.
        recorder = &view.AddComponent<EventRecorder>(&log);
    }

    ScrollRect* scroll = nullptr;
    Button* row = nullptr;
    EventRecorder* recorder = nullptr;
    std::vector<std::string> log;
};

TEST_F(ScrollFixture, ADragStartingOnARowMovesTheScrollViewAndSuppressesTheClick) {
    const Vector2 start = CentreOf(row->gameObject());
    const float contentY = scroll->content()->anchoredPosition().y;
    Drag(start, start + Vector2(0, 60), 6);
    EXPECT_TRUE(clicks.empty());
    // Asking for 150 of the 180 units leaves 10 px for the movement made before the drag begins.
    EXPECT_GT(scroll->content()->anchoredPosition().y, contentY + 150.0f); // 60 px = 180 units
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Scroll View:begin");
    EXPECT_EQ(log.back(), "Scroll View:end");
    // The row was pressed when the finger went down; once the drag starts it must be let go, or it
    // would stay drawn as pressed.
    EXPECT_EQ(row->currentSelectionState(), SelectionState::Normal);
}

TEST_F(ScrollFixture, AMovementBelowTheDragThresholdStillClicks) {
    const Vector2 start = CentreOf(row->gameObject());
    Drag(start, start + Vector2(0, 9), 3); // 10 px at 160 dpi
    EXPECT_EQ(clicks, std::vector<std::string>{"Row"});
    // No begin event either: a movement this short never counts as a drag.
    EXPECT_TRUE(log.empty());
}

TEST_F(ScrollFixture, TheDragThresholdGrowsWithTheScreenDpi) {
    // Twice the density doubles the threshold from 10 to 20 px, so 15 px is still a tap and 25 px
    // is a drag. At 160 dpi the 15 px would already have been a drag.
    input->SetScreen(kScreenWidth, kScreenHeight, 320);
    const Vector2 start = CentreOf(row->gameObject());
    Drag(start, start + Vector2(0, 15), 3);
    EXPECT_EQ(clicks, std::vector<std::string>{"Row"});
    Drag(start, start + Vector2(0, 25), 3);
    EXPECT_EQ(clicks, std::vector<std::string>{"Row"}); // the second one dragged
}

TEST_F(ScrollFixture, RowsScrolledOutOfTheViewportCannotBeHit) {
    // Shows that the row can be hit before scrolling, so the miss below is due to the scrolling.
    ASSERT_EQ(events().RaycastAll(CentreOf(row->gameObject())).front().gameObject->name(), "Row");
    // Scroll the content up so the row is above the viewport.
    scroll->content()->SetAnchoredPosition({0, 700});
    const Rect view = RectOf(canvas.GetChild(0)).screenRect();
    // The view's top is at 606 px. The row's centre, 300 units below the content's top, ends 400
    // units or 133 px above that, near 739 px: outside the viewport but still on the 812 px
    // screen, so it is the mask that stops the hit.
    ASSERT_GT(CentreOf(row->gameObject()).y, view.yMax());
    const auto hits = events().RaycastAll(CentreOf(row->gameObject()));
    for (const auto& hit : hits)
        EXPECT_NE(hit.gameObject->name(), "Row");
}

// A list that scrolls up and down, holding a row that scrolls sideways, holding a card: home's layout.
class NestedScrollFixture : public EventRouting {
protected:
    NestedScrollFixture() {
        list = &MakeScrollView("List", canvas, {900, 1800}, {900, 6000}, false);
        row = &MakeScrollView("Row", list->content()->gameObject(), {900, 400}, {3000, 400}, true);
        // Pinned to the top of the list's content, 1200 units down. With the list scrolled by 600
        // the row sits 600 units below the top of the 1800-unit view, well inside it.
        RectOf(row->gameObject()).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        RectOf(row->gameObject()).SetAnchoredPosition({0, -1200});
        card = &MakeButton("Card", row->content()->gameObject(), {300, 360});
        RectOf(card->gameObject()).SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        // 1000 units from the left of the row's content; scrolled by 600 that is 400 units into a
        // view 900 wide.
        RectOf(card->gameObject()).SetAnchoredPosition({1000, 0});
        PartWayAlong();
    }

    // Both views part-way along, so that either may move either way; the card is in view.
    void PartWayAlong() {
        // The list can scroll 6000 - 1800 = 4200 units and the row 3000 - 900 = 2100, so 600 is
        // clear of both ends in each and no drag here runs into a limit at once. The signs differ
        // because later content is reached with a growing y but a falling x.
        list->content()->SetAnchoredPosition({0, 600});
        row->content()->SetAnchoredPosition({-600, 0});
        Hold();
    }

    ScrollRect& MakeScrollView(const std::string& name, GameObject& parent, Vector2 size, Vector2 contentSize,
                               bool sideways) {
        GameObject& view = MakeUi(name, parent, size);
        view.AddComponent<Image>();
        auto& scroll = view.AddComponent<ScrollRect>();
        // Exactly one axis is on, which is what lets a drag along the other axis pass to a view
        // further up.
        scroll.SetHorizontal(sideways);
        scroll.SetVertical(!sideways);
        GameObject& viewport = MakeUi(name + " Viewport", view, {0, 0});
        RectOf(viewport).Stretch();
        viewport.AddComponent<RectMask2D>();
        // The edge where the content begins: left for a sideways view, top for an upright one. As
        // both anchor and pivot it makes position 0 the unscrolled state.
        const Vector2 edge = sideways ? Vector2(0.0f, 0.5f) : Vector2(0.5f, 1.0f);
        GameObject& content = MakeUi(name + " Content", viewport, contentSize, {0, 0}, edge);
        RectOf(content).SetPivot(edge);
        scroll.SetViewport(&RectOf(viewport));
        scroll.SetContent(&RectOf(content));
        return scroll;
    }

    Vector2 ListAt() const { return list->content()->anchoredPosition(); }
    Vector2 RowAt() const { return row->content()->anchoredPosition(); }

    ScrollRect* list = nullptr;
    ScrollRect* row = nullptr;
    Button* card = nullptr;
};

TEST_F(NestedScrollFixture, ADragOnACardGoesToTheNearestScrollViewAlongItsMainDirection) {
    struct Case {
        const char* what;
        Vector2 move; // screen pixels, y up
        bool listMoves, rowMoves;
    };
    // The larger component decides: (-30, 80) goes to the list although the row is nearer to the
    // card and could follow the 30 px sideways.
    const Case cases[] = {
        {"up", {0, 80}, true, false},
        {"down", {0, -80}, true, false},
        {"mostly up, a little sideways", {-30, 80}, true, false},
        {"left", {-80, 0}, false, true},
        {"mostly left, a little up", {-80, 30}, false, true},
    };
    for (const Case& c : cases) {
        // Each case starts from the same offsets, so what an earlier drag moved does not bring a
        // view closer to its end.
        PartWayAlong();
        const Vector2 list0 = ListAt(), row0 = RowAt();
        const Vector2 start = CentreOf(card->gameObject());
        Drag(start, start + c.move, 8);
        EXPECT_TRUE(clicks.empty()) << c.what;
        // 80 px of drag is 240 canvas units; the other view stays where it was.
        EXPECT_EQ(std::abs(ListAt().y - list0.y) > 150.0f, c.listMoves) << c.what;
        // 150 units separates a real scroll from none, with room for the movement before the drag
        // begins. A small drift would pass as "not moved" here, which is why the exact comparisons
        // follow.
        EXPECT_EQ(std::abs(RowAt().x - row0.x) > 150.0f, c.rowMoves) << c.what;
        // The axis a view does not scroll along must not change at all, even under a slanted drag.
        EXPECT_FLOAT_EQ(ListAt().x, list0.x) << c.what;
        EXPECT_FLOAT_EQ(RowAt().y, row0.y) << c.what;
        // The view that was not chosen must stay exactly in place along its own axis too.
        if (c.listMoves) {
            EXPECT_FLOAT_EQ(RowAt().x, row0.x) << c.what;
        } else {
            EXPECT_FLOAT_EQ(ListAt().y, list0.y) << c.what;
        }
        EXPECT_EQ(card->currentSelectionState(), SelectionState::Normal) << c.what;
    }
}

TEST_F(NestedScrollFixture, TheDragStaysWithTheViewItBeganInWhenItsDirectionTurns) {
    const Vector2 start = CentreOf(card->gameObject());
    const float row0 = RowAt().x;
    Down(start);
    MoveTo(start + Vector2(0, 40)); // up: the list takes it, from here
    // From here the movement is mostly sideways, (-200, 140) in all by the end. Judging the
    // direction again would hand the drag to the row.
    MoveTo(start + Vector2(-120, 100));
    MoveTo(start + Vector2(-200, 140));
    Up(start + Vector2(-200, 140));
    EXPECT_FLOAT_EQ(RowAt().x, row0);
    // 100 px are 300 units, so the list should come to at least about 900; the check asks for 850.
    EXPECT_GT(ListAt().y, 600.0f + 250.0f); // 100 px after the drag began, at a third, and its fling
}

TEST_F(NestedScrollFixture, AFingerPutOnARowStopsTheFlungListAroundIt) {
    list->SetVelocity({0, 3000});
    Hold(2);
    // Makes sure the list is really moving, or the stop below would prove nothing.
    ASSERT_GT(list->velocity().y, 0.0f);
    Down(CentreOf(card->gameObject()));
    // The card lies in the row, so the nearest scroll view is the row; the press has to reach the
    // list beyond it as well.
    EXPECT_EQ(list->velocity(), Vector2(0.0f));
    const float stoppedAt = ListAt().y;
    // Some more frames with the finger down, to show that the list does not start moving again.
    Hold(5);
    EXPECT_FLOAT_EQ(ListAt().y, stoppedAt);
    Up(CentreOf(card->gameObject()));
    EXPECT_EQ(clicks, std::vector<std::string>{"Card"}) << "the tap still clicks the card";
}

TEST_F(NestedScrollFixture, ARowThatScrollsBothWaysKeepsEveryDrag) {
    // Now the row accepts vertical drags itself, so the search upwards ends there and the list
    // does not move from its 600.
    row->SetVertical(true);
    const Vector2 start = CentreOf(card->gameObject());
    Drag(start, start + Vector2(0, 80), 8);
    EXPECT_FLOAT_EQ(ListAt().y, 600.0f);
}

TEST_F(EventRouting, ACanvasGroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
    Button& under = MakeButton("Under", canvas, {600, 600});
    // 1125 x 2436 units at 3 to a pixel are 375 x 812, the whole screen, so no touch gets past the
    // overlay while it blocks.
    GameObject& overlay = MakeUi("Overlay", canvas, {1125, 2436});
    overlay.AddComponent<Image>();
    MakeButton("Overlay button", overlay, {300, 300});
    auto& group = overlay.AddComponent<CanvasGroup>();
    const Vector2 at = CentreOf(under.gameObject());

    Tap(at);
    // First shows that the overlay does take the pointer, so the second tap differs only by the
    // group's setting.
    EXPECT_EQ(clicks, std::vector<std::string>{"Overlay button"});
    clicks.clear();
    // Set on the overlay, it also covers the button inside, which would otherwise still catch the
    // tap.
    group.SetBlocksRaycasts(false);
    Tap(at);
    EXPECT_EQ(clicks, std::vector<std::string>{"Under"});
}

TEST_F(EventRouting, AGraphicThatIsNotARaycastTargetLetsThePointerThrough) {
    Button& under = MakeButton("Under", canvas, {600, 600});
    GameObject& decoration = MakeUi("Decoration", canvas, {600, 600});
    // Same size as the button and drawn after it, so it would take the touch if it were a raycast
    // target.
    decoration.AddComponent<Image>().SetRaycastTarget(false);
    Tap(CentreOf(under.gameObject()));
    EXPECT_EQ(clicks, std::vector<std::string>{"Under"});
}

TEST_F(EventRouting, EachFingerIsOverTheUiOnItsOwn) {
    Button& button = MakeButton("Button", canvas, {300, 300});
    input->FeedTouchDown(0, CentreOf(button.gameObject()));
    // The second finger lands on bare canvas, well away from the button: the canvas alone does not
    // count as UI under a finger.
    input->FeedTouchDown(1, {10, 10});
    Hold();
    EXPECT_TRUE(events().IsPointerOverGameObject(0));
    EXPECT_FALSE(events().IsPointerOverGameObject(1));
    EXPECT_FALSE(events().IsPointerOverGameObject(7)); // no such finger
    // In the frame it lifts the finger is still answered for; the frame after it is gone.
    input->FeedTouchUp(0, CentreOf(button.gameObject()));
    Hold();
    EXPECT_TRUE(events().IsPointerOverGameObject(0));
    Hold();
    EXPECT_FALSE(events().IsPointerOverGameObject(0));
    // The mouse (-1) is asked where it is, pressed or not.
    input->FeedMouseMove(CentreOf(button.gameObject()));
    Hold();
    EXPECT_TRUE(events().IsPointerOverGameObject(-1));
    // The button spans 137.5 to 237.5 px across and 356 to 456 px up, so this point is clear of
    // it.
    input->FeedMouseMove({5, 800});
    Hold();
    EXPECT_FALSE(events().IsPointerOverGameObject(-1));
}

TEST_F(EventRouting, ANonInteractableButtonIgnoresThePointerButInvokeFires) {
    Button& button = MakeButton("Button", canvas, {300, 300});
    button.SetInteractable(false);
    Tap(CentreOf(button.gameObject()));
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Disabled);
    // Interactable governs pointer input only; invoking the event from code runs its listeners
    // regardless.
    button.onClick.Invoke();
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
}

TEST_F(EventRouting, ACanvasGroupThatIsNotInteractableDisablesTheButtonsBelowIt) {
    Button& button = MakeButton("Button", canvas, {300, 300});
    // The button's own flag is left alone; IsInteractable also takes account of the groups above
    // it, here one on the canvas itself.
    canvas.AddComponent<CanvasGroup>().SetInteractable(false);
    Tap(CentreOf(button.gameObject()));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(button.IsInteractable());
}

TEST_F(EventRouting, AnEventCanBeHandedToEveryHandlerOfTheAncestors) {
    std::vector<std::string> log;
    GameObject& outer = MakeUi("Outer", canvas, {900, 900});
    outer.AddComponent<EventRecorder>(&log);
    GameObject& inner = MakeUi("Inner", outer, {600, 600});
    inner.AddComponent<EventRecorder>(&log);
    GameObject& leaf = MakeUi("Leaf", inner, {300, 300});
    leaf.AddComponent<EventRecorder>(&log);
    PointerEventData data;
    // The walk starts at the leaf's parent and goes outwards, so the leaf's own recorder stays
    // silent. It does not end at the first handler: both ancestors get the event, the nearest
    // first.
    ExecuteEvents::ForEachInParents<BeginDragHandler>(&leaf,
                                                      [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
    EXPECT_EQ(log, (std::vector<std::string>{"Inner:begin", "Outer:begin"}));
}

TEST_F(EventRouting, AHandlerOnADisabledComponentGetsNothing) {
    std::vector<std::string> log;
    GameObject& target = MakeUi("Target", canvas, {300, 300});
    // Gives the object something to hit, so the empty log is due to the disabled recorder and not
    // to a touch that missed.
    target.AddComponent<Image>();
    target.AddComponent<EventRecorder>(&log).SetEnabled(false);
    Tap(CentreOf(target));
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace engine::testing
