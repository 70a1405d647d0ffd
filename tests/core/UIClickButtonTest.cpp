/*
 * Drives buttons through taps, direct Init calls and state changes, then checks which
 * notifications reach the controller, which child images are drawn and whether a sound plays. The
 * fixture gives each of its tests a new world with a SelectionRowScene on top, and Fill makes the
 * buttons under test. The last part does without the scene and checks DoForParents on a bare chain
 * of three objects.
 */
#include "core/UIClickButton.h"

#include "core/DoForParents.h"
#include "engine/base/Log.h"
#include "engine/ui/EventHandlers.h"
#include "tests/core/SelectionRowScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plimmo {
namespace {

using test::SelectionRowScene;

// A colour button gets its colour as JSON text in the place where other records carry their label.
// Here the parts 1, 0, 0, 1 read as Color::Red().
constexpr const char* kRed = R"({"r":1,"g":0,"b":0,"a":1})";

class UIClickButtonTest : public ::testing::Test {
protected:
    // FindDeep is dereferenced without a check, so the child must exist; a test that expects a
    // child to be gone calls FindDeep itself.
    engine::Image& ImageOf(UIClickButton& b, const char* child) {
        return *b.gameObject().FindDeep(child)->GetComponent<engine::Image>();
    }
    bool Drawn(UIClickButton& b, const char* child) { return ImageOf(b, child).isActiveAndEnabled(); }
    // The list grows through the whole test and Fill does not empty it, so counts are totals over
    // all clicks so far.
    const std::vector<test::Notification>& Sent() { return scene.controller().received; }
    // Counts one-shots that are still playing, so it has to be read right after the tap, before
    // frames run the clip out.
    int Shots() { return scene.audio().sfx->source.PlayingOneShots(); }

    // Declared before the scene, so it is built first and destroyed last; the scene keeps a
    // reference to it.
    engine::test::HeadlessWorld world;
    SelectionRowScene scene{world};
};

TEST_F(UIClickButtonTest, AClickHighlightsTheButtonAmongItsSiblingsSendsItsPathAndPlaysItsSound) {
    scene.Fill(SelectionRowScene::Names(3));
    // Lights a sibling first, so that the test can see the click take that highlight away and not
    // just add its own.
    scene.button(0).Highlight(true);
    scene.screen().Tap(scene.button(1).gameObject());

    // An ASSERT, because the lines below index into the list and must not run when it is empty.
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].path, "Temp.BG");
    EXPECT_EQ(Sent()[0].target, &scene.button(1).gameObject());
    EXPECT_EQ(Sent()[0].texts, std::vector<std::string>{"Background 1"});
    EXPECT_FALSE(SelectionRowScene::HighlightShown(scene.button(0)));
    EXPECT_TRUE(SelectionRowScene::HighlightShown(scene.button(1)));
    EXPECT_FALSE(SelectionRowScene::HighlightShown(scene.button(2)));
    EXPECT_EQ(Shots(), 1);
}

TEST_F(UIClickButtonTest, AClickWhileDraggingSendsNothingAndLeavesTheHighlights) {
    scene.Fill(SelectionRowScene::Names(2));
    scene.button(0).Highlight(true);
    // Sets the flag by hand instead of playing a drag, so the tap that follows is a normal one and
    // only the flag can stop it.
    scene.button(1).dragging = true;
    scene.screen().Tap(scene.button(1).gameObject());
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(SelectionRowScene::HighlightShown(scene.button(0)));
    EXPECT_FALSE(SelectionRowScene::HighlightShown(scene.button(1)));
    EXPECT_EQ(Shots(), 0);
}

TEST_F(UIClickButtonTest, AButtonMadeWithoutHighlightNeverShowsOne) {
    // Without dynamic highlight the full highlight is the one used, and it is not below "Highlight".
    for (bool dynamicHighlight : {false, true}) {
        SCOPED_TRACE(dynamicHighlight ? "dynamic highlight" : "full highlight");
        scene.Fill(SelectionRowScene::Names(2), false, /*removeHighlight*/ true, dynamicHighlight);
        // TurnOn, Highlight, a tap and OnInteracted are four separate ways to light a button, and
        // removeHighlight has to hold against each.
        scene.panel().TurnOn();
        scene.button(0).Highlight(true);
        scene.screen().Tap(scene.button(0).gameObject());
        scene.button(1).OnInteracted(false);
        for (int i = 0; i < 2; ++i) {
            EXPECT_FALSE(Drawn(scene.button(i), "Highlight")) << i;
            EXPECT_FALSE(Drawn(scene.button(i), "FullHighlight")) << i;
        }
    }
    // Two passes with one tap and one OnInteracted each make 2 x 2 = 4: a missing highlight does
    // not stop the notification.
    EXPECT_EQ(Sent().size(), 4u);
}

TEST_F(UIClickButtonTest, AColourButtonShowsItsColourAndSendsTheColourText) {
    scene.Fill({{"Temp.Set.Color", nullptr, kRed, true}}, true, true);
    UIClickButton& b = scene.button(0);
    EXPECT_EQ(ImageOf(b, "Image").color(), engine::Color::Red());
    EXPECT_EQ(ImageOf(b, "Extra Color").color(), engine::Color::Red());
    scene.screen().Tap(b.gameObject());
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].path, "Temp.Set.Color");
    // The payload is the colour text exactly as it stood in the record, not a parsed and rewritten
    // colour.
    EXPECT_EQ(Sent()[0].texts, std::vector<std::string>{kRed});
}

TEST_F(UIClickButtonTest, AHiddenButtonIsGreyAndTakesItsColourBackWhenShown) {
    scene.Fill({{"Temp.Set.Sprikles.Color", nullptr, kRed, true}});
    UIClickButton& b = scene.button(0);
    EXPECT_EQ(ImageOf(b, "Extra Color").color(), engine::Color::White()); // only "Temp.Set.Color" tints it
    // Only the object is switched off and on again, with no new Init, so the button itself has to
    // remember the colour it returns to.
    b.gameObject().SetActive(false);
    EXPECT_EQ(ImageOf(b, "Image").color(), UIClickButton::kHiddenColor);
    b.gameObject().SetActive(true);
    EXPECT_EQ(ImageOf(b, "Image").color(), engine::Color::Red());
}

TEST_F(UIClickButtonTest, AColourThatDoesNotReadLeavesTheButtonWhiteWithOneLogLine) {
    // Has to exist before Fill, because the text is read and the line logged while the button is
    // being set up.
    engine::LogCapture log;
    scene.Fill({{"Temp.Set.Color", nullptr, "{not json", true}});
    EXPECT_EQ(ImageOf(scene.button(0), "Image").color(), engine::Color::White());
    EXPECT_EQ(log.Count("colour of a colour button"), 1);
}

TEST_F(UIClickButtonTest, TheInitFlagsChooseBackgroundLockAndHighlight) {
    auto sprite = engine::Sprite::Create(nullptr);
    // The first three flags go into Init; the remaining fields are what the button must look like
    // afterwards. For example, "locked" keeps its background and shows the lock, but cannot be
    // clicked.
    struct Case {
        const char* what;
        bool locked, removeBackground, dynamicHighlight;
        bool backgroundDrawn, lockShown, interactable;
        const char* highlightChild;
        bool backgroundShowsSprite;
    };
    const Case cases[] = {
        {"plain", false, false, false, true, false, true, "FullHighlight", false},
        {"locked", true, false, false, true, true, false, "FullHighlight", false},
        {"no background", false, true, false, false, false, true, "FullHighlight", false},
        {"dynamic highlight", false, false, true, true, false, true, "Highlight", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new button, so nothing set by an earlier case is left over. Init is
        // called directly because Fill has no parameter for the lock.
        engine::GameObject* object = world.Instantiate("UI/TestButton", &scene.content().gameObject());
        auto& b = *object->GetComponent<UIClickButton>();
        b.Init(&scene.screen().root(), {"Temp.BG", sprite, "Beach", false}, nullptr, c.locked,
               c.removeBackground, false, c.dynamicHighlight, "Click", nullptr);
        EXPECT_EQ(Drawn(b, "Inactive"), c.backgroundDrawn);
        EXPECT_EQ(b.gameObject().Find("Locked")->activeSelf(), c.lockShown);
        EXPECT_EQ(b._clickEvent->interactable(), c.interactable);
        EXPECT_EQ(ImageOf(b, "Image").sprite(), sprite);
        EXPECT_EQ(ImageOf(b, "Inactive").sprite() == sprite, c.backgroundShowsSprite);
        // Compares addresses, so the highlight must be the image of exactly that child and not one
        // that merely looks the same.
        EXPECT_EQ(b._highlightImage.get(), &ImageOf(b, c.highlightChild));
        EXPECT_FALSE(Drawn(b, "Highlight"));
        EXPECT_FALSE(Drawn(b, "FullHighlight"));
        // Both highlights are off after Init and only the chosen one comes on here, on the locked
        // button too: the lock stops clicks, not highlighting.
        b.Highlight(true);
        EXPECT_TRUE(Drawn(b, c.highlightChild));
    }
}

TEST_F(UIClickButtonTest, IngredientLabelsAreLocalisedUnderTheirCapitalisedNames) {
    scene.Fill({{"glue", nullptr, "glue", false}, {"Temp.BG", nullptr, "Beach", false}});
    auto labelOf = [&](int i) { return scene.button(i).gameObject().Find("Text"); };
    // The name "glue" turns into the key "Glue", whereas "Beach" below is written into the Text as
    // it is.
    EXPECT_EQ(labelOf(0)->GetComponent<LocalizedText>()->key, "Glue");
    EXPECT_EQ(labelOf(1)->GetComponent<LocalizedText>()->key, "");
    EXPECT_EQ(labelOf(1)->GetComponent<engine::Text>()->text(), "Beach");
    EXPECT_EQ(scene.button(1)._displayText.get(), labelOf(1)->GetComponent<engine::Text>());
}

TEST_F(UIClickButtonTest, TheColourPickerButtonShowsThePickerBarInsteadOfASwatch) {
    auto bar = engine::Sprite::Create(nullptr);
    // Put into the table before Fill, so that the picture is there whenever the button asks for
    // it.
    scene.model().sprites["Color Picker Bar"] = bar;
    scene.Fill({{"Temp.Set.Color.Multi", nullptr, "", false}});
    // Lets the removal of "ImageColor" take effect before the test looks for it.
    world.RunFrames(1);
    UIClickButton& b = scene.button(0);
    EXPECT_EQ(b.gameObject().FindDeep("ImageColor"), nullptr);
    EXPECT_EQ(ImageOf(b, "Extra Color").sprite(), bar);
}

TEST_F(UIClickButtonTest, DeactivatingFollowsTheStateAndTheLock) {
    struct Case {
        bool state, force, locked;
        bool enabled, interactable;
    };
    // Without force the component stays enabled and the button is interactable only if state is
    // true and it is not locked. With force both follow state and the lock is ignored, so {true,
    // true, true} ends up interactable although it is locked.
    const Case cases[] = {
        {false, false, false, true, false}, {true, false, false, true, true},
        {true, false, true, true, false},   {false, true, false, false, false},
        {true, true, true, true, true},
    };
    scene.Fill(SelectionRowScene::Names(1));
    UIClickButton& b = scene.button(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "state " << c.state << " force " << c.force << " locked " << c.locked);
        // Undoes the forced case, which leaves the component disabled and would otherwise spoil
        // the results after it.
        b.SetEnabled(true);
        b._locked = c.locked;
        b.DeactivateButton(c.state, c.force);
        EXPECT_EQ(b.enabled(), c.enabled);
        EXPECT_EQ(b._clickEvent->interactable(), c.interactable);
    }
}

TEST_F(UIClickButtonTest, InitMakesItsOwnClickTheOnlyListener) {
    scene.Fill(SelectionRowScene::Names(1));
    UIClickButton& b = scene.button(0);
    int stale = 0;
    // Added after Fill has set the button up, so only the second Init can remove it.
    b._clickEvent->onClick.AddListener([&] { ++stale; });
    b.Init(&scene.screen().root(), {"Temp.BG", nullptr, "Again", false}, nullptr, false, false, false, false,
           "Click", nullptr);
    b._clickEvent->onClick.Invoke();
    EXPECT_EQ(stale, 0);
    // Exactly one entry also shows that the listener from Fill's set-up is gone; had it stayed,
    // the one Invoke would have sent two.
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].texts, std::vector<std::string>{"Again"});
}

// ---- the ancestor walk

class Recorder : public engine::Component, public engine::BeginDragHandler {
public:
    // Empty because no drag is ever sent: the walk picks components by the interface they
    // implement, and the label tells which one it reached.
    void OnBeginDrag(engine::PointerEventData&) override {}
    std::string label;
};

// Sits between the two recorders of the row, to show that a component without the interface is
// passed over and does not end the walk.
class NotAHandler : public engine::Component {};

TEST(DoForParentsTest, VisitsEveryHandlerOfEveryAncestorNearestFirstAndLeavesTheObjectOut) {
    engine::test::HeadlessWorld world;
    engine::GameObject& root = world.CreateObject("Root");
    engine::GameObject& row = world.CreateObject("Row", &root);
    engine::GameObject& button = world.CreateObject("Button", &row);
    auto add = [](engine::GameObject& o, const char* label) { o.AddComponent<Recorder>().label = label; };
    add(root, "root");
    add(row, "row 1");
    row.AddComponent<NotAHandler>();
    add(row, "row 2");
    add(button, "self");
    // A disabled handler is one of the ancestor's components all the same.
    row.GetComponents<Recorder>()[1]->SetEnabled(false);

    std::vector<std::string> visited;
    DoForParents<engine::BeginDragHandler>(
        *button.GetComponent<Recorder>(),
        [&](engine::BeginDragHandler& h) { visited.push_back(dynamic_cast<Recorder&>(h).label); });
    // Within the row the order is that of adding, then comes the root; "self" is missing because
    // the walk starts above the button.
    EXPECT_EQ(visited, (std::vector<std::string>{"row 1", "row 2", "root"}));
}

} // namespace
} // namespace plimmo
