/*
 * Drives Animation components through a headless world and checks playback frame by frame. Play
 * writes the start pose at once, later frames advance the playhead and write the pose, and a clip
 * that does not repeat stops at its length. Around that path the tests cover restarts, replaced
 * and removed clips, time scale, wrap modes, disabling, automatic play, missing or destroyed
 * targets, routines that wait for a clip, and events. The expected values rest on a step of 1/60
 * s, so changing the step changes nearly all the frame counts.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/ClipBuilder.h"
#include "engine/base/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/World.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LifecycleRecorder.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

using test::HeadlessWorld;

// Frame steps are summed in floating point, so poses are compared with a small margin.
constexpr float kTolerance = 1e-4f;

// 0.2 s at 60 frames a second.
constexpr int kFramesOfSlide = 12;

// Moves the child "Panel" from (0, 0, 0) to (0, 100, 0) over 0.2 s.
std::shared_ptr<const AnimationClip> Slide(ClipWrapMode mode = ClipWrapMode::Once) {
    // The motion is linear, so a quarter of the clip (3 frames) puts the panel at 25 and half of
    // it (6 frames) at 50. Many expected values below come from this.
    return ClipBuilder("Slide", 0.2f).Wrap(mode).Position("Panel", {0, 0, 0}, {0, 100, 0}).Share();
}

// Holds references only, so it must not be used after the world that owns the objects has gone.
struct PopUp {
    GameObject& root;
    GameObject& panel;
    Animation& anim;
};

// Slide is the first clip added, which also makes it the default clip. Nothing plays until a test
// asks for it.
PopUp MakePopUp(World& world) {
    GameObject& root = world.CreateObject("PopUp");
    GameObject& panel = world.CreateObject("Panel", &root);
    Animation& anim = root.AddComponent<Animation>();
    anim.AddClip(Slide());
    return {root, panel, anim};
}

float PanelY(const PopUp& p) {
    return p.panel.transform().localPosition().y;
}

TEST(Animation, AClipMovesAChildAndEndsAtItsLength) {
    HeadlessWorld world;
    PopUp p = MakePopUp(world);
    // Moved off the clip's start, so that reading 0 after Play proves the pose was written and was
    // not just there already.
    p.panel.transform().SetLocalPosition({0, -40, 0});
    ASSERT_TRUE(p.anim.Play("Slide"));
    EXPECT_NEAR(PanelY(p), 0, kTolerance) << "the start pose is written at once";
    EXPECT_TRUE(p.anim.IsPlaying("Slide"));

    world.RunFrames(kFramesOfSlide / 2);
    EXPECT_NEAR(PanelY(p), 50, kTolerance);
    EXPECT_NEAR(p.anim.time(), 0.1f, kTolerance);
    EXPECT_NEAR(p.anim.normalizedTime(), 0.5f, kTolerance);

    // Brings the count to 11 of 12 frames, so the next single frame is the one that ends the clip.
    world.RunFrames(kFramesOfSlide / 2 - 1);
    EXPECT_TRUE(p.anim.isPlaying()) << "one frame before its length";
    world.RunFrames(1);
    EXPECT_NEAR(PanelY(p), 100, kTolerance);
    EXPECT_FALSE(p.anim.isPlaying());
    EXPECT_FALSE(p.anim.IsPlaying("Slide"));
    // Once the clip has stopped, the time reads 0 and not the clip's length.
    EXPECT_FLOAT_EQ(p.anim.time(), 0);

    // A value the clip would not produce at its end, so any further write would show.
    p.panel.transform().SetLocalPosition({0, 7, 0});
    world.RunFrames(3);
    EXPECT_NEAR(PanelY(p), 7, kTolerance) << "a stopped clip no longer writes";
}

TEST(Animation, AMissingClipPlaysNothingAndItsLengthReadsZero) {
    HeadlessWorld world;
    PopUp p = MakePopUp(world);
    ASSERT_TRUE(p.anim.Play("Slide"));
    world.RunFrames(3);

    LogCapture log;
    // The name is looked up before anything is stopped: a failed Play returns false, logs once and
    // leaves Slide running.
    EXPECT_FALSE(p.anim.Play("PopUp2Close"));
    EXPECT_EQ(log.Count("no clip \"PopUp2Close\""), 1);
    EXPECT_EQ(p.anim.GetClip("PopUp2Close"), nullptr);
    EXPECT_FLOAT_EQ(p.anim.ClipLength("PopUp2Close"), 0);
    EXPECT_FALSE(p.anim.IsPlaying("PopUp2Close"));
    EXPECT_TRUE(p.anim.IsPlaying("Slide")) << "the clip that played goes on";
    EXPECT_FLOAT_EQ(p.anim.ClipLength("Slide"), 0.2f);
}

TEST(Animation, PlayRestartsAClipThatIsPlaying) {
    HeadlessWorld world;
    PopUp p = MakePopUp(world);
    p.anim.Play("Slide");
    world.RunFrames(kFramesOfSlide / 2);
    ASSERT_NEAR(PanelY(p), 50, kTolerance);

    p.anim.Play("Slide");
    EXPECT_NEAR(PanelY(p), 0, kTolerance);
    EXPECT_FLOAT_EQ(p.anim.time(), 0);
    // Had the time before the restart still counted, the clip would have ended 6 frames after it.
    // It must last the full 12.
    world.RunFrames(kFramesOfSlide - 1);
    EXPECT_TRUE(p.anim.isPlaying()) << "the length counts from the restart";
    world.RunFrames(1);
    EXPECT_FALSE(p.anim.isPlaying());
}

TEST(Animation, AClipPlayedDuringAFrameFirstMovesInTheNext) {
    // Declared before the world: its shutdown still calls the recorder.
    test::LifecycleLog log;
    bool play = false;
    HeadlessWorld world;
    PopUp p = MakePopUp(world);
    // An ordinary component (order 0) that plays the clip from its Update, before the Animation's Update.
    auto& player = p.root.AddComponent<test::LifecycleRecorder>(log, "player");
    player.recordFrames = false;
    player.onCall = [&](test::LifecycleRecorder&, std::string_view hook) {
        // The exchange lowers the flag as it reads it, so Play is called in one Update only.
        // Without that, each frame would restart the clip and it would never end.
        if (hook == "Update" && std::exchange(play, false)) p.anim.Play("Slide");
    };
    world.RunFrames(2);
    play = true;
    world.RunFrames(1);
    EXPECT_TRUE(p.anim.isPlaying());
    EXPECT_NEAR(PanelY(p), 0, kTolerance) << "the frame of Play shows the start pose";
    // The frame that called Play does not count, so 12 more are needed: after 11 the clip still
    // plays, and the twelfth ends it.
    world.RunFrames(kFramesOfSlide - 1);
    EXPECT_TRUE(p.anim.isPlaying());
    world.RunFrames(1);
    EXPECT_FALSE(p.anim.isPlaying());
}

TEST(Animation, PlayingAnotherClipReplacesTheOneThatPlays) {
    HeadlessWorld world;
    PopUp p = MakePopUp(world);
    p.anim.AddClip(ClipBuilder("Drop", 1).Position("Panel", {0, 0, 0}, {0, -10, 0}).Share());
    p.anim.Play("Slide");
    world.RunFrames(2);
    p.anim.Play("Drop");
    EXPECT_FALSE(p.anim.IsPlaying("Slide"));
    // Half of the one-second Drop puts the panel at -5. Slide drives the same child towards 100,
    // so it must have stopped writing.
    world.RunFrames(30);
    EXPECT_NEAR(PanelY(p), -5, kTolerance);
}

TEST(Animation, PlayWithoutANameStartsTheDefaultClip) {
    HeadlessWorld world;
    PopUp p = MakePopUp(world);
    // A clip without tracks can still be played and has its length.
    p.anim.AddClip(ClipBuilder("Other", 1).Share());
    EXPECT_EQ(p.anim.defaultClip(), "Slide") << "the first clip added";
    EXPECT_TRUE(p.anim.Play());
    EXPECT_TRUE(p.anim.IsPlaying("Slide"));
    p.anim.SetDefaultClip("Other");
    EXPECT_TRUE(p.anim.Play());
    EXPECT_TRUE(p.anim.IsPlaying("Other"));

    // With no clip there is no default to start, so Play returns false.
    Animation& empty = world.CreateObject("Bare").AddComponent<Animation>();
    EXPECT_FALSE(empty.Play());
    EXPECT_FALSE(empty.isPlaying());
}

TEST(Animation, RunsOnGameTimeUnlessToldToUseRealTime) {
    HeadlessWorld world;
    PopUp scaled = MakePopUp(world);
    GameObject& other = world.CreateObject("Other");
    // A braced list is evaluated from left to right, so the panel is in place before the Animation
    // is added.
    PopUp unscaled{other, world.CreateObject("Panel", &other), other.AddComponent<Animation>()};
    unscaled.anim.AddClip(Slide());
    unscaled.anim.useUnscaledTime = true;
    scaled.anim.Play("Slide");
    unscaled.anim.Play("Slide");

    world.time().SetTimeScale(0);
    world.RunFrames(kFramesOfSlide / 2);
    EXPECT_NEAR(PanelY(scaled), 0, kTolerance) << "game time stands still";
    EXPECT_NEAR(PanelY(unscaled), 50, kTolerance);

    // Six frames at half speed are 0.05 s of game time, a quarter of the clip. The frames at scale
    // 0 added nothing, so the panel stands at 25.
    world.time().SetTimeScale(0.5f);
    world.RunFrames(kFramesOfSlide / 2);
    EXPECT_NEAR(PanelY(scaled), 25, kTolerance);
}

TEST(Animation, RepeatingClipsKeepPlayingPastTheirLength) {
    HeadlessWorld world;
    PopUp loop = MakePopUp(world);
    // Has the same name as the clip from MakePopUp and so replaces it, leaving only the looping
    // one to play.
    loop.anim.AddClip(Slide(ClipWrapMode::Loop));
    GameObject& other = world.CreateObject("Other");
    PopUp held{other, world.CreateObject("Panel", &other), other.AddComponent<Animation>()};
    held.anim.AddClip(Slide(ClipWrapMode::ClampForever));
    loop.anim.Play("Slide");
    held.anim.Play("Slide");

    // Fifteen frames are 0.25 s. The loop wraps to 0.05 s and reads 25, while ClampForever holds
    // the end pose at 100 and still counts as playing.
    world.RunFrames(kFramesOfSlide + kFramesOfSlide / 4);
    EXPECT_TRUE(loop.anim.isPlaying());
    EXPECT_NEAR(PanelY(loop), 25, kTolerance);
    EXPECT_TRUE(held.anim.isPlaying());
    EXPECT_NEAR(PanelY(held), 100, kTolerance);
}

TEST(Animation, SetTimeMovesThePlayheadAndWritesThatPose) {
    HeadlessWorld world;
    PopUp p = MakePopUp(world);
    p.anim.Play("Slide");
    // 0.15 of 0.2 s is three quarters, so the panel is at 75 before any frame has run.
    p.anim.SetTime(0.15f);
    EXPECT_NEAR(PanelY(p), 75, kTolerance);
    world.RunFrames(3);
    EXPECT_FALSE(p.anim.isPlaying()) << "0.15 s + 3 frames passes the length";
}

TEST(Animation, DisablingStopsPlaybackAndLeavesThePose) {
    HeadlessWorld world;
    PopUp p = MakePopUp(world);
    p.anim.Play("Slide");
    world.RunFrames(3);
    p.root.SetActive(false);
    EXPECT_FALSE(p.anim.isPlaying());
    EXPECT_NEAR(PanelY(p), 25, kTolerance);
    // Enabling the object again does not resume the stopped clip, so the panel stays where the
    // three played frames left it.
    p.root.SetActive(true);
    world.RunFrames(3);
    EXPECT_NEAR(PanelY(p), 25, kTolerance);
}

TEST(Animation, PlayAutomaticallyStartsTheDefaultClipEachTimeItIsEnabled) {
    HeadlessWorld world;
    GameObject& root = world.CreateObject("Toast");
    GameObject& panel = world.CreateObject("Panel", &root);
    Animation& anim = root.AddComponent<Animation>();
    anim.playAutomatically = true;
    // Enabled before it had a clip: it plays the first clip added.
    anim.AddClip(Slide());
    EXPECT_TRUE(anim.IsPlaying("Slide"));
    world.RunFrames(kFramesOfSlide);
    EXPECT_NEAR(panel.transform().localPosition().y, 100, kTolerance);

    // Switching off and on starts the clip from the beginning and writes the start pose at once,
    // which is why no frame is run before the checks.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_TRUE(anim.IsPlaying("Slide"));
    EXPECT_NEAR(panel.transform().localPosition().y, 0, kTolerance);

    root.SetActive(false);
    // Cleared while the object is inactive, so that the next enabling already sees it.
    anim.playAutomatically = false;
    root.SetActive(true);
    EXPECT_FALSE(anim.isPlaying());

    // The clip first, the flag after: it plays by the next Update.
    Animation& late = world.CreateObject("Late").AddComponent<Animation>();
    late.AddClip(Slide());
    // Setting the flag is a plain assignment that starts nothing by itself; the Animation notices
    // it in its next Update.
    late.playAutomatically = true;
    world.RunFrames(1);
    EXPECT_TRUE(late.IsPlaying("Slide"));
}

TEST(Animation, ReplacingOrRemovingAClipStopsItWhenItPlays) {
    HeadlessWorld world;
    PopUp p = MakePopUp(world);
    p.anim.Play("Slide");
    // Replacing works by name: the count stays at 1 and the length becomes that of the new clip.
    // The playing one is stopped and not carried over to the new clip.
    p.anim.AddClip(ClipBuilder("Slide", 1).Share());
    EXPECT_FALSE(p.anim.isPlaying());
    EXPECT_FLOAT_EQ(p.anim.ClipLength("Slide"), 1);
    EXPECT_EQ(p.anim.clipCount(), 1);
    // Played again so that RemoveClip also meets a clip in use.
    p.anim.Play("Slide");
    p.anim.RemoveClip("Slide");
    EXPECT_FALSE(p.anim.isPlaying());
    EXPECT_EQ(p.anim.GetClip("Slide"), nullptr);
}

// The close of a pop-up as its base plays it: the clip, a wait of its length and a frame, then hidden.
class Closer : public Component {
public:
    // The name is taken by value because a coroutine keeps its value parameters for as long as it
    // lives. A reference to the caller's temporary string would dangle after the first wait.
    Routine Close(std::string clip) {
        Animation* anim = gameObject().GetComponent<Animation>();
        // Without an Animation or the named clip the timed wait is skipped, but the frame after it
        // is still awaited, so the object is never hidden inside the call that starts the routine.
        if (anim && anim->GetClip(clip)) {
            anim->Play(clip);
            co_await WaitSeconds{anim->ClipLength(clip)};
        }
        // Keeps the object active for one more frame after the clip's length, so the end pose is
        // written before it is hidden.
        co_await NextFrame{};
        gameObject().SetActive(false);
    }
};

TEST(Animation, ARoutineWaitingTheClipsLengthSeesTheClipsEndPose) {
    HeadlessWorld world;
    GameObject& popUp = world.CreateObject("PopUp");
    GameObject& panel = world.CreateObject("Panel", &popUp);
    Animation& anim = popUp.AddComponent<Animation>();
    anim.AddClip(ClipBuilder("PopUpClose", 0.2f).Scale("Panel", 1.0f, 0.8f).Share());
    Closer& closer = popUp.AddComponent<Closer>();
    world.RunFrames(1);

    closer.StartRoutine(closer.Close("PopUpClose"));
    // Twelve frames are the clip's 0.2 s. The object must still be active with the panel at its
    // end scale of 0.8.
    world.RunFrames(kFramesOfSlide);
    EXPECT_TRUE(popUp.activeSelf()) << "hidden only a frame after the clip's length";
    EXPECT_NEAR(panel.transform().localScale().x, 0.8f, kTolerance);
    world.RunFrames(2);
    EXPECT_FALSE(popUp.activeSelf());
    EXPECT_NEAR(panel.transform().localScale().y, 0.8f, kTolerance);

    // Without the clip the close takes one frame.
    popUp.SetActive(true);
    closer.StartRoutine(closer.Close("PopUp2Close"));
    world.RunFrames(1);
    EXPECT_FALSE(popUp.activeSelf());
}

TEST(Animation, AMissingChildIsReportedOnceAndTheOtherTracksStillPlay) {
    HeadlessWorld world;
    GameObject& root = world.CreateObject("Card");
    Animation& anim = root.AddComponent<Animation>();
    // Scale adds one track for each axis, so the missing child accounts for three tracks. The
    // empty path means the animated object itself, whose scale must still reach 2.
    anim.AddClip(ClipBuilder("Edit", 0.5f).Scale("Delete", 0.0f, 1.0f).Scale("", 1.0f, 2.0f).Share());
    LogCapture log;
    anim.Play("Edit");
    world.RunFrames(40);
    EXPECT_EQ(log.Count("no child \"Delete\""), 1) << "one line for the three tracks of that child";
    EXPECT_NEAR(root.transform().localScale().x, 2, kTolerance);
}

TEST(Animation, ATargetDestroyedWhilePlayingIsLeftAlone) {
    HeadlessWorld world;
    PopUp p = MakePopUp(world);
    p.anim.Play("Slide");
    world.RunFrames(2);
    // The destroyed panel is the clip's only target. Playback must neither touch it nor hang: the
    // clip still ends by its own length.
    p.panel.Destroy();
    world.RunFrames(kFramesOfSlide);
    EXPECT_FALSE(p.anim.isPlaying());
}

// ---- events

struct EventLog {
    std::vector<std::string> names;
    std::vector<int> frames;
};

// The handler keeps a reference to the log, which must outlive the playing of the clip, but its
// own copy of the name. The object it receives is the one with the Animation, so entries read like
// "start@PopUp".
std::function<void(GameObject&)> Record(EventLog& log, std::string name) {
    return [&log, name](GameObject& animated) {
        log.names.push_back(name + "@" + animated.name());
        log.frames.push_back(animated.world().time().frameCount());
    };
}

TEST(Animation, EventsRunOnceInTheFrameThePlayheadPassesThem) {
    HeadlessWorld world;
    PopUp p = MakePopUp(world);
    EventLog log;
    p.anim.AddClip(ClipBuilder("Pop", 0.2f)
                       .Event(0, "start", Record(log, "start"))
                       .Event(0.1f, "middle", Record(log, "middle"))
                       .Event(0.2f, "end", Record(log, "end"))
                       .Share());
    const int played = world.time().frameCount();
    p.anim.Play("Pop");
    EXPECT_TRUE(log.names.empty()) << "events run in Update, not in Play";
    // The extra 5 frames would show an event that ran a second time after the end.
    world.RunFrames(kFramesOfSlide + 5);
    EXPECT_EQ(log.names, (std::vector<std::string>{"start@PopUp", "middle@PopUp", "end@PopUp"}));
    // The event at time 0 waits for the first Update after Play. The one at 0.1 s falls on frame 6
    // and the one at the very end on frame 12, so the final step must run its events before the
    // clip stops.
    EXPECT_EQ(log.frames, (std::vector<int>{played + 1, played + 6, played + kFramesOfSlide}));
}

TEST(Animation, ALoopingClipRunsItsEventsOncePerPass) {
    HeadlessWorld world;
    PopUp p = MakePopUp(world);
    EventLog log;
    p.anim.AddClip(
        ClipBuilder("Spin", 0.1f).Wrap(ClipWrapMode::Loop).Event(0.05f, "tick", Record(log, "tick")).Share());
    p.anim.Play("Spin");
    // The next tick would fall on frame 21, so frame 19 starts the fourth pass without adding one.
    world.RunFrames(6 * 3 + 1); // three passes of 6 frames and a frame: ticks at 3, 9, 15
    EXPECT_EQ(log.names.size(), 3u);
}

TEST(Animation, AnEventMayPlayAnotherClip) {
    HeadlessWorld world;
    PopUp p = MakePopUp(world);
    // Both events sit at 0.05 s and fall due in the same Update. Once the first has started Slide,
    // the rest of the old clip's events must be dropped.
    p.anim.AddClip(
        ClipBuilder("First", 0.1f)
            .Event(0.05f, "next", [](GameObject& o) { o.GetComponent<Animation>()->Play("Slide"); })
            .Event(0.05f, "never", [](GameObject&) { ADD_FAILURE() << "ran after a new clip began"; })
            .Share());
    p.anim.Play("First");
    world.RunFrames(3);
    EXPECT_TRUE(p.anim.IsPlaying("Slide"));
    // Slide started inside an event, so its full 12 frames count from the next one.
    world.RunFrames(kFramesOfSlide);
    EXPECT_NEAR(PanelY(p), 100, kTolerance);
}

} // namespace
} // namespace engine
