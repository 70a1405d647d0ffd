// Button listeners, the scroll view's motion, input fields, toggles and sliders.

#include "UiFixture.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <string>
#include <vector>

namespace engine::testing {
namespace {

// An empty component: the tests use only its address and its lifetime, as the owner handed to
// AddListener.
class Listener : public Component {};

using Widgets = UiFixture;

// ownedCalls stops at 2 (one Invoke before Destroy, one after it in the same frame). freeCalls has
// no owner and also gets the Tap, so it reaches 3.
TEST_F(Widgets, AButtonListenerWhoseOwnerWasDestroyedIsNotCalled) {
    GameObject& canvas = MakeCanvas();
    GameObject& o = MakeUi("Button", canvas, {300, 300});
    o.AddComponent<Image>();
    Button& button = o.AddComponent<Button>();
    GameObject& screen = world.CreateObject("Screen");
    Listener& owner = screen.AddComponent<Listener>();
    int ownedCalls = 0, freeCalls = 0;
    // The second argument ties the callback to a component. Without one, as on the next
    // AddListener, the callback stays until it is removed.
    button.onClick.AddListener([&] { ++ownedCalls; }, &owner);
    button.onClick.AddListener([&] { ++freeCalls; });

    button.onClick.Invoke();
    screen.Destroy();
    button.onClick.Invoke(); // destroyed only at the end of the frame: still called
    // Destroy takes effect at the end of a frame, so this frame must pass before the Tap can show
    // the owned listener silent.
    world.RunFrames(1);
    Tap(CentreOf(o));
    EXPECT_EQ(ownedCalls, 2);
    EXPECT_EQ(freeCalls, 3);
    // The dead owner's entry is gone from the list, not merely skipped on each call.
    EXPECT_EQ(button.onClick.listenerCount(), 1);
}

TEST_F(Widgets, ListenersRemovedDuringAnInvokeAreNotCalledLaterInIt) {
    UiEvent<int> event;
    std::vector<std::string> calls;
    // Captured by reference, because the id exists only once the second AddListener has returned.
    // The first listener reads it during Invoke, when it is already set.
    int second = 0;
    event.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.RemoveListener(second);
        event.AddListener([&](int) { calls.push_back("added"); });
    });
    second = event.AddListener([&](int) { calls.push_back("second"); });
    event.Invoke(1);
    // Changes made during an Invoke count at once for removal but not for adding: "second" is
    // dropped before its turn, and "added" has to wait for a later Invoke.
    EXPECT_EQ(calls, std::vector<std::string>{"first 1"});
    calls.clear();
    // "added" is still registered at this point. If it survived RemoveAllListeners, the next
    // Invoke would put it in calls.
    event.RemoveAllListeners();
    event.Invoke(2);
    EXPECT_TRUE(calls.empty());
}

class ScrollMotion : public UiFixture {
protected:
    // Builds a vertical list 6000 units tall in a view 1200 tall, which leaves 4800 units to
    // scroll. The content's pivot is on its top edge, so the figures the tests expect count from
    // the top.
    ScrollMotion() {
        GameObject& canvas = MakeCanvas();
        GameObject& view = MakeUi("Scroll View", canvas, {900, 1200});
        view.AddComponent<Image>();
        scroll = &view.AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        view.AddComponent<RectMask2D>();
        GameObject& content = MakeUi("Content", view, {900, 6000}, {0, 0}, {0.5f, 1.0f});
        RectOf(content).SetPivot({0.5f, 1.0f});
        scroll->SetContent(&RectOf(content));
        world.RunFrames(1);
    }

    // 0 with the list at its top, 4800 at its bottom, negative when it is pulled down past the
    // top.
    float ContentY() const { return scroll->content()->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollMotion, AFlungListKeepsMovingAfterReleaseThenStops) {
    const Vector2 at = CentreOf(scroll->gameObject());
    Down(at);
    for (int i = 1; i <= 6; ++i)
        MoveTo(at + Vector2(0, 20.0f * i)); // 20 px a frame: a fling upwards
    // Released exactly where the last move ended (6 x 20 = 120), so the release itself adds no
    // motion and the speed comes from the moves alone.
    Up(at + Vector2(0, 120));
    const float released = ContentY();
    EXPECT_GT(scroll->velocity().y, 1000.0f);
    world.RunFrames(10);
    const float coasting = ContentY();
    EXPECT_GT(coasting, released + 100.0f);
    // Decelerating: the next ten frames cover less ground than the first ten.
    world.RunFrames(10);
    EXPECT_LT(ContentY() - coasting, coasting - released);
    world.AdvanceSeconds(6);
    // Exact zero, not a tolerance: the decay has to end in a real stop, or the list would creep on
    // and the comparison after 30 more frames would fail.
    EXPECT_EQ(scroll->velocity(), Vector2(0.0f));
    const float stopped = ContentY();
    world.RunFrames(30);
    EXPECT_EQ(ContentY(), stopped);
}

TEST_F(ScrollMotion, AListPulledPastItsTopSpringsBackElastically) {
    const Vector2 at = CentreOf(scroll->gameObject());
    Drag(at, at - Vector2(0, 150), 5); // pulled down: the top edge comes away from the viewport's
    const float pulled = ContentY();
    EXPECT_LT(pulled, -10.0f);
    EXPECT_GT(pulled, -450.0f); // rubber band: less than the 450 units the finger moved
    world.AdvanceSeconds(2);
    // The spring may settle a hair away from 0, but from then on it may not move: the later check
    // against rest is exact.
    EXPECT_NEAR(ContentY(), 0.0f, 0.01f);
    EXPECT_EQ(scroll->velocity(), Vector2(0.0f));
    const float rest = ContentY();
    world.RunFrames(10);
    EXPECT_EQ(ContentY(), rest);
}

TEST_F(ScrollMotion, TheNormalizedPositionRunsFromTopOneToBottomZero) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    std::vector<Vector2> reported;
    scroll->onValueChanged.AddListener([&](Vector2 p) { reported.push_back(p); });
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(ContentY(), 6000.0f - 1200.0f, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    // The normalized position counts from the bottom, the content's y from the top: 0.25 leaves
    // 0.75 of the 4800 units above, so y is 3600.
    EXPECT_NEAR(ContentY(), (6000.0f - 1200.0f) * 0.75f, 0.01f);
    world.RunFrames(1);
    // Two positions were set before the frame ran, yet one report arrives, carrying the last of
    // them. Listeners hear about the change when the frame runs, not from each setter.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0].y, 0.25f, 1e-4f);
}

TEST_F(ScrollMotion, AClampedListNeverGoesPastItsEdges) {
    scroll->SetMovementType(MovementType::Clamped);
    const Vector2 at = CentreOf(scroll->gameObject());
    // The same pull that stretches the elastic list below 0; clamped, it must stay on the edge.
    Drag(at, at - Vector2(0, 150), 5);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
}

class InputFields : public UiFixture {
protected:
    // Builds a field with a stretched label as its child, and a separate image to press elsewhere.
    // Nothing here hands the label to the field, though the tests read it back through
    // textComponent().
    InputFields() {
        GameObject& canvas = MakeCanvas();
        GameObject& o = MakeUi("InputField", canvas, {900, 150});
        o.AddComponent<Image>();
        GameObject& label = MakeUi("Text", o, {0, 0});
        RectOf(label).Stretch();
        label.AddComponent<Text>().SetFontSize(60);
        field = &o.AddComponent<InputField>();
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        // Carries an Image but no widget, so a press lands on it without selecting anything new.
        other = &MakeUi("Elsewhere", canvas, {300, 300}, {0, -900});
        other->AddComponent<Image>();
    }
    // Ending the world disables a focused field, which ends its edit into `ended`: end it first.
    ~InputFields() override { world.Shutdown(); }

    void Type(const std::string& text) {
        input->FeedText(text);
        Hold();
    }
    // The key stays down across Hold, so its effect is in place when Press returns. The release is
    // fed with no Hold after it.
    void Press(Key key) {
        input->FeedKey(key, true);
        Hold();
        input->FeedKey(key, false);
    }

    InputField* field = nullptr;
    GameObject* other = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFields, AClickFocusesTheFieldAndTypedTextGoesIn) {
    // Without focus, typed text is dropped, not kept for later: the field still ends up with
    // "Slime" alone.
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    Tap(CentreOf(field->gameObject()));
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(EventSystem::Of(world).currentSelectedGameObject(), &field->gameObject());
    Type("Sl");
    Type("ime");
    EXPECT_EQ(field->text(), "Slime");
    EXPECT_EQ(field->textComponent()->text(), "Slime");
    // One change per character, even when several arrive in one feed: "Sl" reports "S" and then
    // "Sl".
    EXPECT_EQ(changes, (std::vector<std::string>{"S", "Sl", "Sli", "Slim", "Slime"}));
    EXPECT_TRUE(ended.empty());
}

TEST_F(InputFields, BackspaceDeletesAndReturnEndsTheEdit) {
    Tap(CentreOf(field->gameObject()));
    Type("مرحبا");
    // Removes one whole letter. Each of these Arabic letters takes two bytes in UTF-8, so deleting
    // a single byte would leave a broken string.
    Press(Key::Backspace);
    EXPECT_EQ(field->text(), "مرحب");
    // A backspace character inside typed text acts like the key: "a" goes in, is deleted again,
    // then "b" goes in.
    Type("a\bb");
    EXPECT_EQ(field->text(), "مرحبb");
    Press(Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"مرحبb"});
    Type("more");
    EXPECT_EQ(field->text(), "مرحبb");
}

TEST_F(InputFields, TheCharacterLimitDropsWhatIsTypedBeyondIt) {
    field->SetCharacterLimit(4);
    Tap(CentreOf(field->gameObject()));
    Type("abcdef");
    EXPECT_EQ(field->text(), "abcd");
    Press(Key::Backspace);
    // The limit counts characters, not bytes: "abc" has room for one more, so the two-byte "é"
    // fits and "!" is dropped.
    Type("é!");
    EXPECT_EQ(field->text(), "abcé");
    // Lowering the limit also cuts text already in the field, keeping its start.
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(InputFields, TheCaretMovesWithTheArrowKeysAndTypingGoesInThere) {
    Tap(CentreOf(field->gameObject()));
    Type("slme");
    EXPECT_TRUE(field->caretVisible());
    // From the end of "slme" (4) two steps left put the caret at 2, between "l" and "m". The typed
    // "i" goes in there and moves the caret to 3.
    Press(Key::Left);
    Press(Key::Left);
    Type("i");
    EXPECT_EQ(field->text(), "slime");
    EXPECT_EQ(field->caretPosition(), 3);
}

TEST_F(InputFields, PressingElsewhereEndsTheEdit) {
    Tap(CentreOf(field->gameObject()));
    Type("blob");
    Tap(CentreOf(*other));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"blob"});
    EXPECT_EQ(EventSystem::Of(world).currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(field->caretVisible());
}

TEST_F(Widgets, TogglesInAGroupAreExclusive) {
    GameObject& canvas = MakeCanvas();
    ToggleGroup& group = canvas.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // Centres at x = -350, 0 and 350 with a width of 300 leave gaps of 50, so a tap hits one
        // toggle only.
        GameObject& o = MakeUi("Toggle" + std::to_string(i), canvas, {300, 300}, {-350.0f + 350 * i, 0});
        o.AddComponent<Image>();
        GameObject& check = MakeUi("Checkmark", o, {100, 100});
        Toggle& t = o.AddComponent<Toggle>();
        t.SetGraphic(&check.AddComponent<Image>());
        t.SetGroup(&group);
        // i is captured by value because the callback outlives the loop; changes lives as long as
        // the test and is captured by reference.
        t.onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    toggles[0]->SetIsOn(true);
    Tap(CentreOf(toggles[2]->gameObject()));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // The checkmark is hidden by its tint's alpha, so this reads the colour and not whether the
    // image is enabled.
    EXPECT_EQ(toggles[0]->graphic()->tint().a, 0.0f);
    EXPECT_EQ(toggles[2]->graphic()->tint().a, 1.0f);
    // The one that is on stays on when clicked again.
    Tap(CentreOf(toggles[2]->gameObject()));
    EXPECT_TRUE(toggles[2]->isOn());
    // The toggle going off reports before the one coming on, and the second click on toggle 2
    // reports nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
}

TEST_F(Widgets, ASliderFollowsThePointerAlongItsTrack) {
    GameObject& canvas = MakeCanvas();
    GameObject& o = MakeUi("Slider", canvas, {900, 90});
    o.AddComponent<Image>();
    GameObject& fillArea = MakeUi("Fill Area", o, {0, 0});
    RectOf(fillArea).Stretch();
    GameObject& fill = MakeUi("Fill", fillArea, {0, 0});
    Slider& slider = o.AddComponent<Slider>();
    slider.SetFillRect(&RectOf(fill));
    slider.SetMinValue(0);
    slider.SetMaxValue(100);
    slider.SetWholeNumbers(true);
    std::vector<float> values;
    // Added after the range is set, so values holds only what the pointer causes.
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });

    const Rect track = RectOf(o).screenRect();
    const float y = track.y + track.height / 2;
    Down({track.x + track.width * 0.3f, y});
    EXPECT_EQ(slider.value(), 30.0f);
    // 0.704 of the track is 70.4 on a range of 0 to 100; whole numbers make it 70.
    MoveTo({track.x + track.width * 0.704f, y});
    EXPECT_EQ(slider.value(), 70.0f);
    MoveTo({track.xMax() + 50, y});
    Up({track.xMax() + 50, y});
    EXPECT_EQ(slider.value(), 100.0f);
    // Four pointer steps but three changes: past the right end the value is held at 100, and the
    // release there repeats it without a report.
    EXPECT_EQ(values, (std::vector<float>{30, 70, 100}));
    EXPECT_EQ(RectOf(fill).anchorMax(), Vector2(1.0f, 1.0f));
    slider.SetValue(25);
    // The fill is sized by its anchors inside the stretched area, so a value of 25 covers a
    // quarter of the track.
    EXPECT_NEAR(RectOf(fill).screenRect().width, track.width * 0.25f, 0.01f);
}

} // namespace
} // namespace engine::testing
