/*
 * Exercises how pop-ups take turns on screen. Switching a pop-up's object on either opens it at
 * once or makes it wait, depending on the static popUpOpened, and closing, switching off or
 * destroying the open one lets the next waiting pop-up in on a later frame. The tests drive a
 * headless world frame by frame and look at three things: which object popUpOpened holds, whether
 * the panel can be seen, and how often the enable hook ran.
 */
#include "core/PopUpPanel.h"

#include "engine/anim/Animation.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/UiTestScreen.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plimmo {
namespace {

class CountingPopUp : public PopUpPanel {
public:
    // Counts real openings: the hook does not run while a pop-up is switched on but still waiting.
    void OnCustomEnable() override { ++customEnables; }
    int customEnables = 0;
};

class PopUpPanelTest : public ::testing::Test {
protected:
    // popUpOpened is static and outlives the world of a single test. A pointer left over from an
    // earlier test would keep the next pop-up waiting, so it is cleared before and after.
    void SetUp() override { PopUpPanel::popUpOpened = nullptr; }
    void TearDown() override { PopUpPanel::popUpOpened = nullptr; }

    // A pop-up as the scenes build one: a backdrop image on its object, the child "Panel", optionally a
    // close clip; built hidden, as pop-ups wait in the scene until something switches them on.
    CountingPopUp& MakePopUp(const std::string& name, const char* clip = nullptr, float clipLength = 0.2f) {
        engine::GameObject& object = world.CreateObject(name, &screen.root());
        // Switched off before the pop-up component is added, so nothing opens until a test calls
        // SetActive(true).
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>().Stretch();
        object.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
        engine::GameObject& panel = world.CreateObject("Panel", &object);
        panel.AddComponent<engine::RectTransform>().SetSizeDelta({800, 600});
        panel.AddComponent<engine::Image>();
        if (clip)
            object.AddComponent<engine::Animation>().AddClip(engine::ClipBuilder(clip, clipLength).Build());
        return object.AddComponent<CountingPopUp>();
    }

    // Active flags alone are not enough: a waiting pop-up's object is active, and it is hidden by
    // a panel scale of zero.
    static bool Visible(const PopUpPanel& p) {
        const engine::GameObject* panel = p.gameObject().Find("Panel");
        return p.gameObject().activeInHierarchy() && panel->activeInHierarchy() &&
               panel->transform().localScale().x > 0.0f;
    }
    static bool IsOpen(const PopUpPanel& p) { return PopUpPanel::popUpOpened == &p.gameObject(); }

    // Must stay declared before screen, which is constructed from it; members are also destroyed
    // in reverse order.
    engine::test::HeadlessWorld world;
    test::UiTestScreen screen{world};
};

TEST_F(PopUpPanelTest, APopUpOpensAtOnceWhenNoneIsOpen) {
    CountingPopUp& a = MakePopUp("A");
    a.gameObject().SetActive(true);
    EXPECT_TRUE(IsOpen(a));
    EXPECT_TRUE(Visible(a));
    EXPECT_EQ(a.customEnables, 1);
    auto* backdrop = a.gameObject().GetComponent<engine::Image>();
    EXPECT_TRUE(backdrop->enabled());
    // The backdrop was built with an alpha of 0.6, but right after opening it is enabled and fully
    // transparent.
    EXPECT_FLOAT_EQ(backdrop->color().a, 0.0f);
}

TEST_F(PopUpPanelTest, APopUpSwitchedOnWhileAnotherIsOpenStaysInvisibleUntilTheOtherIsSwitchedOff) {
    CountingPopUp& a = MakePopUp("A");
    CountingPopUp& b = MakePopUp("B");
    a.gameObject().SetActive(true);
    b.gameObject().SetActive(true);
    // Ten frames show that waiting does not run out with time; only the other pop-up going away
    // ends it.
    world.RunFrames(10);
    EXPECT_TRUE(IsOpen(a));
    EXPECT_FALSE(Visible(b));
    EXPECT_FLOAT_EQ(b.gameObject().Find("Panel")->transform().localScale().x, 0.0f);
    EXPECT_FALSE(b.gameObject().GetComponent<engine::Image>()->enabled());
    EXPECT_EQ(b.customEnables, 0);

    a.gameObject().SetActive(false);
    // Switching a off does not open b within the same call. It takes the next frame for b to
    // notice.
    EXPECT_FALSE(Visible(b));
    world.RunFrames(1);
    EXPECT_TRUE(IsOpen(b));
    EXPECT_TRUE(Visible(b));
    EXPECT_EQ(b.customEnables, 1);
}

TEST_F(PopUpPanelTest, SeveralWaitingPopUpsOpenOneAfterAnother) {
    CountingPopUp& a = MakePopUp("A");
    a.gameObject().SetActive(true);
    std::vector<CountingPopUp*> waiting = {&MakePopUp("B"), &MakePopUp("C"), &MakePopUp("D")};
    for (CountingPopUp* p : waiting) {
        p->gameObject().SetActive(true);
        // A frame between the activations lets each pop-up begin to wait before the next one
        // joins, which gives the order checked below.
        world.RunFrames(1);
    }
    a.Close();
    for (CountingPopUp* p : waiting) {
        // Whatever closes, exactly one pop-up is visible once the frame has run, in the order they waited.
        for (int frame = 0; frame < 3 && !IsOpen(*p); ++frame)
            world.RunFrames(1);
        ASSERT_TRUE(IsOpen(*p)) << p->gameObject().name();
        int visible = 0;
        for (CountingPopUp* q : waiting)
            visible += Visible(*q) ? 1 : 0;
        // Counts over all three, so two pop-ups opening in the same frame would be caught even if
        // the expected one is among them.
        EXPECT_EQ(visible, 1);
        EXPECT_TRUE(Visible(*p));
        p->Close();
    }
    world.RunFrames(2);
    EXPECT_FALSE(PopUpPanel::popUpOpened);
    // One call each: neither waiting nor closing runs the hook again.
    for (CountingPopUp* p : waiting)
        EXPECT_EQ(p->customEnables, 1);
}

TEST_F(PopUpPanelTest, WithoutAnAnimationAPopUpClosesOneFrameAfterClose) {
    CountingPopUp& a = MakePopUp("A");
    a.gameObject().SetActive(true);
    a.Close();
    // Close only starts the routine, so the pop-up is still on screen until the next frame runs.
    EXPECT_TRUE(Visible(a));
    world.RunFrames(1);
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_FALSE(a.gameObject().Find("Panel")->activeSelf());
    EXPECT_FALSE(PopUpPanel::popUpOpened);
    EXPECT_FALSE(a.closePop.IsRunning());
}

TEST_F(PopUpPanelTest, AClosePlaysTheFirstCloseClipItHasAndWaitsItsLength) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, float>> clips;
        float closesAfter;
        const char* plays; // the clip playing once Close was called
    };
    // In the second case PopUp2Close wins although it was added last, and the wait is its 0.5
    // seconds, not 0.2. A clip with neither name is not played and adds no waiting time.
    const Case cases[] = {
        {"PopUpClose only", {{"PopUpClose", 0.2f}}, 0.2f, "PopUpClose"},
        {"both: PopUp2Close first", {{"PopUpClose", 0.2f}, {"PopUp2Close", 0.5f}}, 0.5f, "PopUp2Close"},
        {"an unrelated clip", {{"Bounce", 0.5f}}, 0.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Pop-ups of earlier cases stay in the world but are closed by then, so this one opens at
        // once.
        CountingPopUp& p = MakePopUp(c.what);
        auto& animation = p.gameObject().AddComponent<engine::Animation>();
        for (const auto& [name, length] : c.clips)
            animation.AddClip(engine::ClipBuilder(name, length).Build());
        p.gameObject().SetActive(true);
        p.Close();
        const engine::AnimationClip* playing = animation.currentClip();
        EXPECT_EQ(playing ? playing->name() : std::string(), c.plays ? c.plays : "");
        // Taken right after Close, before any frame runs, so the expected time counts from the
        // start of the clip.
        const double closedAt = world.time().timeAsDouble() + c.closesAfter;
        // Hidden in the first frame after the clip's time has passed, and not before.
        while (p.gameObject().activeSelf() && world.time().timeAsDouble() < closedAt + 1.0)
            world.RunFrames(1);
        const double hiddenAt = world.time().timeAsDouble();
        EXPECT_GE(hiddenAt, closedAt);
        // The upper limit leaves room for the frame in which the time runs out and the one after
        // it, since hiding can only happen on a frame.
        EXPECT_LT(hiddenAt, closedAt + 2.5 * engine::test::HeadlessWorld::kFrameTime);
    }
}

TEST_F(PopUpPanelTest, ClosingAHiddenPopUpDoesNothing) {
    CountingPopUp& a = MakePopUp("A");
    // Must not leave a routine behind, or the later opening would be closed again within the three
    // frames below.
    a.Close();
    EXPECT_FALSE(a.closePop.IsRunning());
    a.gameObject().SetActive(true);
    world.RunFrames(3);
    EXPECT_TRUE(Visible(a));
}

TEST_F(PopUpPanelTest, ClosingOnlyThePanelKeepsThePopUpOpenAndTheOthersWaiting) {
    CountingPopUp& a = MakePopUp("A");
    CountingPopUp& b = MakePopUp("B");
    a.gameObject().SetActive(true);
    b.gameObject().SetActive(true);
    // With false as the second argument the routine switches off just the panel. The object stays
    // active and keeps its place in popUpOpened, so b goes on waiting.
    a.StartRoutine(a.ClosePanel(a.gameObject().Find("Panel"), false));
    world.RunFrames(5);
    EXPECT_FALSE(a.gameObject().Find("Panel")->activeSelf());
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_TRUE(IsOpen(a));
    EXPECT_FALSE(Visible(b));
}

TEST_F(PopUpPanelTest, OpeningAgainWhileClosingStopsTheClose) {
    CountingPopUp& a = MakePopUp("A", "PopUpClose", 0.5f);
    a.gameObject().SetActive(true);
    a.Close();
    world.RunFrames(3);
    ASSERT_TRUE(a.closePop.IsRunning());
    // OpenPanel has to stop the running close. The second that follows is longer than the 0.5
    // second clip, so a close still running would have hidden the pop-up by then.
    a.StartRoutine(a.OpenPanel(a.gameObject().Find("Panel")));
    world.AdvanceSeconds(1.0f);
    EXPECT_TRUE(Visible(a));
    EXPECT_TRUE(IsOpen(a));
}

TEST_F(PopUpPanelTest, ADestroyedOpenPopUpLetsTheNextOneOpen) {
    CountingPopUp& a = MakePopUp("A");
    CountingPopUp& b = MakePopUp("B");
    a.gameObject().SetActive(true);
    b.gameObject().SetActive(true);
    // Neither Close nor SetActive(false) is called: destroying the object must be enough to free
    // the place for b.
    a.gameObject().Destroy();
    world.RunFrames(2);
    EXPECT_TRUE(IsOpen(b));
    EXPECT_TRUE(Visible(b));
}

} // namespace
} // namespace plimmo
