/*
 * Runs coroutines on a headless world and checks when they resume, in what order, and when their
 * frames are freed. A component starts a routine, which runs at once to its first wait; after that
 * the scheduler resumes it during RunFrames. Each routine writes its progress into a shared list
 * of steps, so an expected list fixes both what happened and its order. Stopping, deactivation,
 * destruction and exceptions are checked the same way, with a witness object in the frame
 * reporting its release.
 */
#include "engine/routine/Routine.h"

#include "engine/base/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/World.h"
#include "tests/support/HeadlessWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using test::HeadlessWorld;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Steps = std::vector<std::string>;

// Owns routines in these tests; routines are free functions so their state lives in the frame only.
class Host : public Component {};

// Writes into `out` when its frame is destroyed, so a test can see that a stopped routine was freed.
struct FrameWitness {
    Steps* out;
    std::string name;
    ~FrameWitness() { out->push_back(name + " freed"); }
};

// The name is taken by value so that it is copied into the coroutine frame; a reference to the
// caller's temporary would dangle after the first wait.
Routine Waiting(Steps* out, std::string name, int frames) {
    // As a local of the coroutine the witness lives in its frame, so it reports both a normal end
    // and a stop in mid-wait.
    FrameWitness witness{out, name};
    out->push_back(name + " began");
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame{};
        out->push_back(name + " frame " + std::to_string(i + 1));
    }
}

Routine Immediate(Steps* out) {
    out->push_back("ran");
    co_return;
}

struct RoutineFixture : ::testing::Test {
    // Declared before the world, so it is destroyed after it. Routines still waiting when a test
    // ends are freed with the world and write their last entry here.
    Steps steps;
    HeadlessWorld world;
    GameObject& object = world.CreateObject("host");
    Host& host = object.AddComponent<Host>();
    int frame() const { return world.time().frameCount(); }
};

using Routines = RoutineFixture;

TEST_F(Routines, RunAtOnceUpToTheFirstWaitThenOncePerFrame) {
    RoutineHandle h = host.StartRoutine(Waiting(&steps, "r", 2));
    EXPECT_THAT(steps, ElementsAre("r began"));
    EXPECT_TRUE(h.IsRunning());
    world.RunFrames(1);
    EXPECT_THAT(steps, ElementsAre("r began", "r frame 1"));
    world.RunFrames(3);
    // In the second frame the loop ends without another wait, so the routine finishes and is freed
    // in that same frame; the third has nothing to resume.
    EXPECT_THAT(steps, ElementsAre("r began", "r frame 1", "r frame 2", "r freed"));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, ThatEndWithoutWaitingGiveAnEmptyHandle) {
    RoutineHandle h = host.StartRoutine(Immediate(&steps));
    EXPECT_THAT(steps, ElementsAre("ran"));
    EXPECT_TRUE(h.empty());
    EXPECT_FALSE(h.IsRunning());
    // Stopping through an empty handle does nothing.
    h.Stop();
}

// Records the frame it wakes in. The world is held by pointer and read after the wait, so it must
// outlive the routine.
Routine Timed(Steps* out, const World* world, float seconds, bool real) {
    if (real)
        co_await WaitRealSeconds{seconds};
    else
        co_await WaitSeconds{seconds};
    out->push_back("woke at frame " + std::to_string(world->time().frameCount()));
}

struct TimedCase {
    const char* what;
    float timeScale;
    float seconds;
    bool real;
    int frame; // the frame it resumes in; 0: not within 200 frames
};

void PrintTo(const TimedCase& c, std::ostream* os) {
    *os << c.what;
}

class TimedWaits : public RoutineFixture, public ::testing::WithParamInterface<TimedCase> {};

// Runs one row of the table below. The 200 frames leave room for the longest expected wait of 120
// and are the limit for the row that must not wake.
TEST_P(TimedWaits, ResumeInTheFrameTheirTimeIsUp) {
    const TimedCase& c = GetParam();
    world.time().SetTimeScale(c.timeScale);
    host.StartRoutine(Timed(&steps, &world, c.seconds, c.real));
    world.RunFrames(200);
    if (c.frame == 0)
        EXPECT_THAT(steps, IsEmpty()) << c.what;
    else
        EXPECT_THAT(steps, ElementsAre("woke at frame " + std::to_string(c.frame))) << c.what;
}

// Frames are 1/60 s of real time, scaled for game time: one second at scale 0.5 takes 60 / 0.5 =
// 120 frames, while half a real second takes 30 at any scale.
INSTANTIATE_TEST_SUITE_P(Cases, TimedWaits,
                         ::testing::Values(TimedCase{"one game second", 1, 1, false, 60},
                                           TimedCase{"at half speed it takes twice as long", 0.5f, 1, false,
                                                     120},
                                           TimedCase{"game time stands still at scale 0", 0, 0.5f, false, 0},
                                           TimedCase{"real time runs at scale 0", 0, 1, true, 60},
                                           TimedCase{"real time ignores the scale", 0.5f, 0.5f, true, 30},
                                           TimedCase{"a zero delay is the next frame", 1, 0, false, 1}));

// Starts a timed routine from its first Update, as most game code does.
class StartsInUpdate : public Component {
public:
    StartsInUpdate(Steps* out, float seconds) : out_(out), seconds_(seconds) {}

protected:
    void Update() override {
        // Update comes round each frame; without this flag a new routine would start every time.
        if (started_) return;
        started_ = true;
        StartRoutine(Timed(out_, &world(), seconds_, false));
    }

private:
    Steps* out_;
    float seconds_;
    bool started_ = false;
};

TEST_F(Routines, AZeroDelayBegunInUpdateEndsInTheNextFrameNotInTheSameOne) {
    world.CreateObject("starter").AddComponent<StartsInUpdate>(&steps, 0.0f);
    world.RunFrames(3);
    // The routine begins in the Update of frame 1. Timed waits must not be finished later in that
    // same frame, or a zero delay would be no wait at all.
    EXPECT_THAT(steps, ElementsAre("woke at frame 2"));
}

Routine EndOfFrame(Steps* out) {
    out->push_back("before");
    co_await WaitEndOfFrame{};
    out->push_back("end of frame");
    co_await WaitEndOfFrame{};
    out->push_back("end of next frame");
}

TEST_F(Routines, EndOfFrameResumesAfterTheRenderHookAndBeforeDestroys) {
    // The hook marks the moment of rendering, so its place in the list shows which side of it the
    // routine resumed on.
    world.AddFrameHook(FramePhase::Render, [&](World&) { steps.push_back("render"); });
    struct Dying : Component {
        Steps* out = nullptr;
        void OnDestroy() override { out->push_back("destroyed"); }
    };
    auto& dying = world.CreateObject("dying").AddComponent<Dying>();
    dying.out = &steps;
    // Queued before the frames run, so the destroy falls due at the end of frame 1, the same frame
    // as the routine's first wait.
    dying.Destroy();
    host.StartRoutine(EndOfFrame(&steps));
    world.RunFrames(2);
    EXPECT_THAT(steps,
                ElementsAre("before", "render", "end of frame", "destroyed", "render", "end of next frame"));
}

// Takes a pointer so that the condition sees the flag as the test changes it, not as it was at the
// start.
Routine Until(Steps* out, const bool* flag) {
    co_await WaitUntil{[flag] { return *flag; }};
    out->push_back("condition held");
}

TEST_F(Routines, WaitUntilChecksOncePerFrameAndSkipsTheWaitWhenItAlreadyHolds) {
    bool flag = false;
    host.StartRoutine(Until(&steps, &flag));
    world.RunFrames(5);
    EXPECT_THAT(steps, IsEmpty());
    flag = true;
    world.RunFrames(1);
    EXPECT_THAT(steps, ElementsAre("condition held"));

    steps.clear();
    // The flag already holds, so the routine runs to its end inside StartRoutine and leaves
    // nothing for a handle to refer to.
    RoutineHandle h = host.StartRoutine(Until(&steps, &flag));
    EXPECT_THAT(steps, ElementsAre("condition held"));
    EXPECT_TRUE(h.empty());
}

// Awaiting a handle only watches a routine that runs on its own; compare Parent, which awaits a
// Routine value and thereby runs it as its child.
Routine AwaitHandle(Steps* out, RoutineHandle other) {
    out->push_back("waiting");
    co_await other;
    out->push_back("other ended");
}

TEST_F(Routines, WaitOnAnotherRoutineUntilItEnds) {
    RoutineHandle worker = host.StartRoutine(Waiting(&steps, "w", 3));
    host.StartRoutine(AwaitHandle(&steps, worker));
    world.RunFrames(3);
    // The waiter began waiting before the worker's last wait, so it sees the end in the next pass.
    EXPECT_THAT(steps, ElementsAre("w began", "waiting", "w frame 1", "w frame 2", "w frame 3", "w freed"));
    world.RunFrames(1);
    EXPECT_EQ(steps.back(), "other ended");

    steps.clear();
    RoutineHandle stopped = host.StartRoutine(Waiting(&steps, "s", 100));
    host.StartRoutine(AwaitHandle(&steps, stopped));
    // A stopped routine counts as ended, so whoever waits on it wakes instead of hanging.
    stopped.Stop();
    world.RunFrames(1);
    EXPECT_THAT(steps, ElementsAre("s began", "waiting", "s freed", "other ended"));
}

Routine Parent(Steps* out) {
    out->push_back("parent began");
    // The child starts at once and belongs to the parent's wait, with no handle of its own.
    co_await Waiting(out, "child", 2);
    out->push_back("parent resumed");
    co_await NextFrame{};
    out->push_back("parent ended");
}

TEST_F(Routines, AnAwaitedRoutineRunsAsAChildAndItsCallerResumesWhenItEnds) {
    RoutineHandle h = host.StartRoutine(Parent(&steps));
    EXPECT_THAT(steps, ElementsAre("parent began", "child began"));
    world.RunFrames(2);
    // The child ends in frame 2 and the parent goes on in that same frame, unlike a wait on a
    // handle, which may see the end one pass later.
    EXPECT_THAT(steps, ElementsAre("parent began", "child began", "child frame 1", "child frame 2",
                                   "child freed", "parent resumed"));
    EXPECT_TRUE(h.IsRunning());
    world.RunFrames(1);
    EXPECT_EQ(steps.back(), "parent ended");
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, StoppingAParentFreesTheChildItAwaits) {
    RoutineHandle h = host.StartRoutine(Parent(&steps));
    world.RunFrames(1);
    steps.clear();
    h.Stop();
    // The child is freed inside Stop itself, before another frame runs, and does not resume later.
    EXPECT_THAT(steps, ElementsAre("child freed"));
    world.RunFrames(5);
    EXPECT_THAT(steps, ElementsAre("child freed"));
}

TEST_F(Routines, StopWhenTheirObjectGoesInactiveEvenThroughAParent) {
    GameObject& child = world.CreateObject("child", &object);
    Host& childHost = child.AddComponent<Host>();
    RoutineHandle h = childHost.StartRoutine(Waiting(&steps, "r", 100));
    steps.clear();
    // Only the parent object is switched off; the routine belongs to a component on its child,
    // which becomes inactive with it. The routine is freed within this call.
    object.SetActive(false);
    EXPECT_THAT(steps, ElementsAre("r freed"));
    EXPECT_FALSE(h.IsRunning());
    object.SetActive(true);
    world.RunFrames(3);
    EXPECT_THAT(steps, ElementsAre("r freed")) << "reactivation does not restart them";
}

TEST_F(Routines, StopWhenTheirOwnerIsDestroyedAtTheEndOfTheFrame) {
    RoutineHandle h = host.StartRoutine(Waiting(&steps, "r", 100));
    object.Destroy();
    world.RunFrames(1);
    // Destroy takes effect at the end of the frame, so the routine still resumes once in frame 1
    // before it is freed.
    EXPECT_THAT(steps, ElementsAre("r began", "r frame 1", "r freed"));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(RoutineScheduler::Of(world).runningRoutineCount(), 0);
}

TEST_F(Routines, KeepRunningWhenOnlyTheComponentIsDisabled) {
    host.StartRoutine(Waiting(&steps, "r", 2));
    // Disabling a component does not stop its routines, in contrast to deactivating its object.
    host.SetEnabled(false);
    world.RunFrames(2);
    EXPECT_THAT(steps, ElementsAre("r began", "r frame 1", "r frame 2", "r freed"));
}

TEST_F(Routines, AreRefusedWithALogLineOnAnInactiveObject) {
    object.SetActive(false);
    LogCapture capture;
    RoutineHandle h = host.StartRoutine(Waiting(&steps, "r", 1));
    EXPECT_TRUE(h.empty());
    EXPECT_TRUE(capture.Contains("\"host\" is inactive"));
    // The refusal comes before the body's first line; otherwise "r began" would be in the list.
    EXPECT_THAT(steps, IsEmpty()) << "the refused routine never ran";
    EXPECT_EQ(RoutineScheduler::Of(world).runningRoutineCount(), 0);
}

// Both components sit on the same object, so this shows that routines are tracked per component
// and not per object.
TEST_F(Routines, StopAllRoutinesStopsOnlyThatComponentsRoutines) {
    Host& other = object.AddComponent<Host>();
    host.StartRoutine(Waiting(&steps, "mine", 100));
    other.StartRoutine(Waiting(&steps, "theirs", 1));
    steps.clear();
    host.StopAllRoutines();
    world.RunFrames(1);
    EXPECT_THAT(steps, ElementsAre("mine freed", "theirs frame 1", "theirs freed"));
}

Routine StopsItself(Steps* out, Component* owner) {
    FrameWitness witness{out, "self"};
    co_await NextFrame{};
    // This stops the routine while its own code is running. Its frame cannot be freed under it, so
    // the release has to wait until it next suspends.
    owner->gameObject().SetActive(false);
    out->push_back("ran on after deactivating");
    co_await NextFrame{};
    out->push_back("must not run");
}

TEST_F(Routines, ThatDeactivateTheirOwnObjectRunOnToTheirNextWaitThenEnd) {
    RoutineHandle h = host.StartRoutine(StopsItself(&steps, &host));
    world.RunFrames(3);
    EXPECT_THAT(steps, ElementsAre("ran on after deactivating", "self freed"));
    EXPECT_FALSE(h.IsRunning());
}

// Writes its name only after the given number of frames, so the list shows the order of finishing.
Routine Mark(Steps* out, std::string name, int frames) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame{};
    out->push_back(name);
}

TEST_F(Routines, ResumeInTheOrderTheyBeganWaiting) {
    Host& other = world.CreateObject("before host in nothing").AddComponent<Host>();
    host.StartRoutine(Mark(&steps, "b", 2));
    other.StartRoutine(Mark(&steps, "a", 1));
    host.StartRoutine(Mark(&steps, "c", 1));
    world.RunFrames(2);
    // In frame 1 the waits resume in the order b, a, c; b then waits again while a and c finish,
    // and b follows in frame 2. The owners sit on two objects, which does not affect the order.
    EXPECT_THAT(steps, ElementsAre("a", "c", "b"));
}

Routine StartsAnother(Steps* out, Component* owner) {
    co_await NextFrame{};
    // The new routine runs to its first wait inside this call, while the scheduler is still
    // resuming the others.
    owner->StartRoutine(Mark(out, "started in a pass", 1));
    out->push_back("starter resumed");
}

// If the pass also picked up waits added while it runs, the inner routine would finish in frame 1,
// and one that kept starting others could hold up the frame.
TEST_F(Routines, AWaitBegunDuringAPassEndsInALaterFrame) {
    host.StartRoutine(StartsAnother(&steps, &host));
    world.RunFrames(1);
    EXPECT_THAT(steps, ElementsAre("starter resumed"));
    world.RunFrames(1);
    EXPECT_THAT(steps, ElementsAre("starter resumed", "started in a pass"));
}

Routine Throws(Steps* out) {
    co_await NextFrame{};
    out->push_back("about to throw");
    throw std::runtime_error("bad reply");
}

TEST_F(Routines, AnExceptionEndsTheRoutineWithOneLogLine) {
    LogCapture capture;
    RoutineHandle h = host.StartRoutine(Throws(&steps));
    // The throw comes in frame 1 while the scheduler is resuming the routine. It must not escape
    // RunFrames, and the second frame shows that it is not reported again.
    world.RunFrames(2);
    EXPECT_EQ(capture.Count("bad reply"), 1);
    EXPECT_FALSE(h.IsRunning());
}

Routine ThrowingCondition(Steps* out) {
    FrameWitness witness{out, "r"};
    int checks = 0;
    // The first check, made on reaching the wait, returns false so that the routine suspends; the
    // second, in frame 1, throws from the scheduler's pass. Capturing the counter by reference
    // works because it lives in the suspended frame.
    co_await WaitUntil{[&checks]() -> bool {
        if (++checks > 1) throw std::runtime_error("unreadable state");
        return false;
    }};
    out->push_back("must not run");
}

TEST_F(Routines, AWaitConditionThatThrowsEndsItsRoutineWithOneLogLine) {
    LogCapture capture;
    RoutineHandle h = host.StartRoutine(ThrowingCondition(&steps));
    world.RunFrames(3);
    EXPECT_EQ(capture.Count("unreadable state"), 1);
    EXPECT_FALSE(h.IsRunning());
    // The frame is freed although the exception came from the condition and not from the body, and
    // the body does not continue past the wait.
    EXPECT_THAT(steps, ElementsAre("r freed"));
}

TEST(RoutineHandles, OutliveTheirWorldSafely) {
    Steps steps;
    // Declared outside the world's scope, so it is still in use after the scheduler has gone.
    // IsRunning and Stop must then cope without reaching into the destroyed world.
    RoutineHandle h;
    {
        HeadlessWorld world;
        h = world.CreateObject("o").AddComponent<Host>().StartRoutine(Waiting(&steps, "r", 100));
    }
    EXPECT_FALSE(h.IsRunning());
    h.Stop();
    EXPECT_EQ(steps.back(), "r freed");
}

// Calling a coroutine only creates it; the body waits for StartRoutine. Dropping the value
// unstarted leaves no entry, not even from the witness, which was not yet constructed.
TEST(RoutineValues, ThatAreNeverStartedFreeTheirFrame) {
    Steps steps;
    { Routine unused = Waiting(&steps, "r", 1); }
    EXPECT_THAT(steps, IsEmpty()) << "a routine does not run before it is started";
}

} // namespace
} // namespace engine
