/*
 * Checks the order and timing of screen switches with one shared log, into which the fake bars,
 * the panels and the reset callback all write. OpenPanel locks the bars and shows the new panel in
 * the calling frame; a frame later the bars are released and the new panel turns on, and the old
 * panel turns off after a further 0.01 s. The tests step through this frame by frame, some
 * clearing the log between steps. Others cover forced switches, closing alone, missing bars and
 * the Init routine.
 */
#include "core/UICommenPanel.h"

#include "core/HeaderBarButtons.h"
#include "core/TabBarButtons.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "tests/support/HeadlessWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plimmo {
namespace {

using Calls = std::vector<std::string>;

// Stand-ins for the header and the screen manager: each keeps whether its buttons are interactable.
class FakeHeader : public engine::Component, public HeaderBarButtons {
public:
    void ButtonsState(bool state) override {
        // The field holds the latest state and the log holds the order of the calls, so a test can
        // check either one.
        interactable = state;
        if (calls) calls->push_back(std::string("header ") + (state ? "on" : "off"));
    }
    bool interactable = true;
    // Null until SetUp points it at the fixture's log; with null the fake still tracks its state
    // but records nothing.
    Calls* calls = nullptr;
};

class FakeTabBar : public engine::Component, public TabBarButtons {
public:
    void ButtonsState(bool state) override {
        interactable = state;
        if (calls) calls->push_back(std::string("tabs ") + (state ? "on" : "off"));
    }
    bool interactable = true;
    Calls* calls = nullptr;
};

class RecordingPanel : public UICommenPanel {
public:
    // OnOpenPanel and TurnOn only record and leave out the base versions, so nothing from those
    // hooks adds to what the tests see.
    void OnOpenPanel() override { Record("OnOpenPanel"); }
    void TurnOn() override { Record("TurnOn"); }
    void TurnOff() override {
        Record("TurnOff");
        // The base version has to run here, because the tests expect the old panel to be hidden
        // once this hook has been called.
        UICommenPanel::TurnOff();
    }
    // Puts the object's name in front, as in "Home TurnOff", so that entries of the two panels can
    // be told apart in one list.
    void Record(const std::string& hook) {
        if (calls) calls->push_back(gameObject().name() + " " + hook);
    }
    Calls* calls = nullptr;
};

class UICommenPanelTest : public ::testing::Test {
protected:
    // Every test starts with Home shown, Profile hidden, and the bars and both panels writing into
    // one log. The callback is assigned directly, which spares the tests a run of Init.
    void SetUp() override {
        header = &world.CreateObject("Header").AddComponent<FakeHeader>();
        tabs = &world.CreateObject("TabBar").AddComponent<FakeTabBar>();
        header->calls = &calls;
        tabs->calls = &calls;
        home = &MakePanel("Home");
        profile = &MakePanel("Profile");
        profile->gameObject().SetActive(false);
        profile->_resetButtons = [this](bool state) {
            calls.push_back(std::string("reset ") + (state ? "on" : "off"));
        };
        home->_resetButtons = profile->_resetButtons;
        world.RunFrames(1);
    }

    RecordingPanel& MakePanel(const char* name) {
        auto& panel = world.CreateObject(name).AddComponent<RecordingPanel>();
        panel.calls = &calls;
        return panel;
    }

    // Reads the object's own switch, so a panel counts as shown from the moment it is activated,
    // before its TurnOn has run.
    bool Shown(const RecordingPanel* panel) const { return panel->gameObject().activeSelf(); }

    engine::test::HeadlessWorld world;
    Calls calls;
    FakeHeader* header = nullptr;
    FakeTabBar* tabs = nullptr;
    RecordingPanel* home = nullptr;
    RecordingPanel* profile = nullptr;
};

TEST_F(UICommenPanelTest, AScreenSwitchTakesOneFrameAndTheOldScreenTurnsOffAHundredthOfASecondLater) {
    // Short frames show the 0.01 s delay as a delay, not as "the next frame".
    world.time().SetFixedFrameTime(0.004f);
    profile->OpenPanel(home, true);

    // The frame of the call: both screens shown, every button locked.
    EXPECT_EQ(calls, (Calls{"header off", "tabs off", "Profile OnOpenPanel", "reset off"}));
    EXPECT_TRUE(Shown(home));
    EXPECT_TRUE(Shown(profile));
    EXPECT_FALSE(header->interactable);
    EXPECT_FALSE(tabs->interactable);

    // One frame later: the new screen turns on, the buttons come back, the old one waits 0.01 s.
    calls.clear();
    world.RunFrames(1);
    // The bars come back in the reverse of the order they were locked in, and before the new
    // screen's TurnOn.
    EXPECT_EQ(calls, (Calls{"tabs on", "header on", "Profile TurnOn", "reset on"}));
    EXPECT_TRUE(header->interactable);
    EXPECT_TRUE(tabs->interactable);
    EXPECT_TRUE(Shown(home));

    calls.clear();
    world.RunFrames(2); // 0.008 s after the schedule
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Shown(home));
    world.RunFrames(1); // 0.012 s
    EXPECT_EQ(calls, (Calls{"Home TurnOff"}));
    EXPECT_FALSE(Shown(home));
    EXPECT_TRUE(Shown(profile));
}

// What a tab button does: opens a screen from inside the frame (Update).
class OpenOnUpdate : public engine::Component {
public:
    void Update() override {
        // A non-null from is also the trigger: it is cleared after the call, so the switch is
        // asked for once and not in every frame. Set to as well before the next frame.
        if (!from) return;
        to->OpenPanel(from, false);
        from = nullptr;
    }
    UICommenPanel* from = nullptr;
    UICommenPanel* to = nullptr;
};

TEST_F(UICommenPanelTest, ASwitchAskedForInsideAFrameShowsBothScreensLockedAtTheEndOfThatFrame) {
    auto& opener = world.CreateObject("Tab").AddComponent<OpenOnUpdate>();
    opener.from = home;
    opener.to = profile;
    // Update asks for the switch inside this frame, and the one-frame wait must not end in the
    // same frame, or the locked state would never be seen.
    world.RunFrames(1);
    EXPECT_TRUE(Shown(home));
    EXPECT_TRUE(Shown(profile));
    EXPECT_FALSE(header->interactable);
    EXPECT_FALSE(tabs->interactable);
    world.RunFrames(1);
    EXPECT_TRUE(header->interactable);
    EXPECT_TRUE(tabs->interactable);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Profile TurnOn"), 1);
    // At the world's normal frame time a single further frame is enough to cover the 0.01 s delay.
    world.RunFrames(1);
    EXPECT_FALSE(Shown(home));
}

TEST_F(UICommenPanelTest, OpeningWithNothingToCloseChangesNothing) {
    profile->OpenPanel(nullptr, false);
    // Several frames, to show that nothing was put off until later either: with null to close, the
    // call does not even lock the bars or open its own panel.
    world.RunFrames(5);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Shown(home));
    EXPECT_FALSE(Shown(profile));
    EXPECT_TRUE(header->interactable);
    EXPECT_TRUE(tabs->interactable);
}

TEST_F(UICommenPanelTest, ForceOpenAndForceCloseSwitchAtOnceAndLeaveTheButtonsAlone) {
    profile->ForceOpen();
    EXPECT_TRUE(Shown(profile));
    home->ForceClose();
    EXPECT_FALSE(Shown(home));
    EXPECT_EQ(calls, (Calls{"Profile OnOpenPanel", "Profile TurnOn", "Home TurnOff"}));
    // The log already held all three entries before any frame ran; these frames show that no
    // delayed step follows.
    world.RunFrames(3);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(UICommenPanelTest, ClosePanelRunsOnlyTheTurningOffHalf) {
    // No panel is opened here, so neither OnOpenPanel nor any call to the bars appears. The reset
    // comes after one frame and TurnOff in the next, as in a full switch.
    home->ClosePanel(true, true);
    world.RunFrames(1);
    EXPECT_EQ(calls, (Calls{"reset on"}));
    world.RunFrames(1);
    EXPECT_EQ(calls, (Calls{"reset on", "Home TurnOff"}));
    EXPECT_FALSE(Shown(home));
}

TEST_F(UICommenPanelTest, ASwitchWithoutHeaderOrBottomBarStillCompletesAndSaysWhatIsMissing) {
    header->gameObject().Destroy();
    tabs->gameObject().Destroy();
    // Lets the destruction finish before the switch looks for the bars; the log capture starts
    // only after that.
    world.RunFrames(1);
    engine::LogCapture log;
    profile->OpenPanel(home, false);
    world.RunFrames(2);
    EXPECT_TRUE(Shown(profile));
    EXPECT_FALSE(Shown(home));
    // Each missing bar is reported twice, once when the switch wants to lock it and once when it
    // wants to release it.
    EXPECT_EQ(log.Count("no header"), 2);
    EXPECT_EQ(log.Count("no bottom bar"), 2);
}

// The UI root awaits each screen's set-up from its own routine.
class SetUpRunner : public engine::Component {
public:
    // The callback is taken by value because the routine goes on after the caller's statement has
    // ended. The panel is only a reference and has to live until the routine is done.
    engine::Routine RunInit(UICommenPanel& panel, std::function<void(bool)> reset) {
        co_await panel.Init(720.0f, std::move(reset));
        finished = true;
    }
    bool finished = false;
};

TEST_F(UICommenPanelTest, InitShowsOnlyTheStartScreenKeepsItsArgumentsAndEndsWithTheFrame) {
    auto& runner = world.CreateObject("UIRoot").AddComponent<SetUpRunner>();
    home->startPanel = false;
    profile->startPanel = true;
    bool resetWith = false;
    // The checks below run without a frame in between, so Init must hide the panel and store its
    // arguments before its first wait.
    runner.StartRoutine(runner.RunInit(*home, [&](bool state) { resetWith = state; }));
    EXPECT_FALSE(Shown(home));
    EXPECT_FLOAT_EQ(home->_canvasSizeX, 720.0f);
    ASSERT_TRUE(home->_resetButtons);
    // A std::function cannot be compared with another, so calling it is how the test proves that
    // the stored one is the one passed in.
    home->_resetButtons(true);
    EXPECT_TRUE(resetWith);

    runner.finished = false;
    runner.StartRoutine(runner.RunInit(*profile, nullptr));
    EXPECT_TRUE(Shown(profile));
    // The panel is already visible, but whoever awaits Init is held back until a frame has run.
    EXPECT_FALSE(runner.finished);
    world.RunFrames(1);
    EXPECT_TRUE(runner.finished);
}

} // namespace
} // namespace plimmo
