/*
 * Checks the exact order in which a world calls the hooks of its components. Recorders write
 * entries such as "a.Awake" to a log, and each check compares the whole sequence, so an extra call
 * fails a test just as a missing one does. Tests drive the world through SetActive, SetEnabled and
 * RunFrames; Take returns the entries so far and empties the log, which splits a test into steps.
 * Where a log is used it is declared before the world, because recorders still write to it while
 * the world is being destroyed.
 */
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LifecycleRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using test::HeadlessWorld;
using test::LifecycleLog;
using test::LifecycleRecorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Lifecycle, AwakeAndOnEnableRunAtOnceThenStartBeforeTheFirstUpdate) {
    LifecycleLog log;
    HeadlessWorld world;
    GameObject& o = world.CreateObject("o");
    o.AddComponent<LifecycleRecorder>(log, "a");
    // Both hooks run inside AddComponent, before any frame. Start waits for the first frame and
    // must not come back in the second.
    EXPECT_THAT(log.Take(), ElementsAre("a.Awake", "a.OnEnable"));

    world.RunFrames(2);
    EXPECT_THAT(log.Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"));
}

TEST(Lifecycle, ComponentsOfAnInactiveObjectSleepUntilItIsActivated) {
    LifecycleLog log;
    HeadlessWorld world;
    GameObject& parent = world.CreateObject("parent");
    // The parent has to be inactive before the child gets its component; otherwise AddComponent
    // would wake the recorder at once.
    parent.SetActive(false);
    GameObject& child = world.CreateObject("child", &parent);
    child.AddComponent<LifecycleRecorder>(log, "c");
    world.RunFrames(2);
    EXPECT_THAT(log.entries(), IsEmpty());
    // The child's own flag stays true while its ancestor is off, which is why activating the
    // parent alone is enough to wake it below.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_THAT(log.Take(), ElementsAre("c.Awake", "c.OnEnable"));
    // The two frames run while asleep must not have used up Start, so it is still due here.
    world.RunFrames(1);
    EXPECT_THAT(log.Take(), ElementsAre("c.Start", "c.Update", "c.LateUpdate"));
}

TEST(Lifecycle, DeactivatingAParentStopsUpdatesBelowAndReactivatingOnlyEnablesAgain) {
    LifecycleLog log;
    HeadlessWorld world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    child.AddComponent<LifecycleRecorder>(log, "c");
    world.RunFrames(1);
    // Drops the entries of the first frame. Start has been spent there, so it must not show up
    // again further down.
    log.Clear();

    parent.SetActive(false);
    EXPECT_THAT(log.Take(), ElementsAre("c.OnDisable"));
    world.RunFrames(3);
    EXPECT_THAT(log.entries(), IsEmpty());

    parent.SetActive(true);
    world.RunFrames(1);
    // Awake and Start happen once in a component's life; only OnEnable repeats on reactivation.
    EXPECT_THAT(log.Take(), ElementsAre("c.OnEnable", "c.Update", "c.LateUpdate"));
}

TEST(Lifecycle, AChildThatIsItselfInactiveStaysAsleepWhenItsParentActivates) {
    LifecycleLog log;
    HeadlessWorld world;
    GameObject& parent = world.CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = world.CreateObject("child", &parent);
    // With its own flag off, the child stays inactive whatever the parent does, so the component
    // below gets no Awake at all.
    child.SetActive(false);
    child.AddComponent<LifecycleRecorder>(log, "c");
    parent.SetActive(true);
    world.RunFrames(1);
    EXPECT_THAT(log.entries(), IsEmpty());
    EXPECT_FALSE(child.activeInHierarchy());
}

TEST(Lifecycle, DisablingAComponentSkipsItsUpdatesAndPairsOnDisableWithOnEnable) {
    LifecycleLog log;
    HeadlessWorld world;
    auto& a = world.CreateObject("o").AddComponent<LifecycleRecorder>(log, "a");
    world.RunFrames(1);
    log.Clear();

    a.SetEnabled(false);
    // The repeated calls here and below change nothing, so they must add no second OnDisable or
    // OnEnable to the log.
    a.SetEnabled(false);
    world.RunFrames(2);
    a.SetEnabled(true);
    a.SetEnabled(true);
    world.RunFrames(1);
    EXPECT_THAT(log.Take(), ElementsAre("a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"));
}

TEST(Lifecycle, ADisabledComponentWakesButStartsOnlyOnceEnabled) {
    LifecycleLog log;
    HeadlessWorld world;
    GameObject& o = world.CreateObject("o");
    o.SetActive(false);
    auto& a = o.AddComponent<LifecycleRecorder>(log, "a");
    // Disabled before it ever woke: there was no OnEnable yet, so no OnDisable may be logged
    // either.
    a.SetEnabled(false);
    o.SetActive(true);
    world.RunFrames(2);
    // Awake depends on the object being active, not on the component being enabled. OnEnable and
    // Start are held back until the flag is set.
    EXPECT_THAT(log.Take(), ElementsAre("a.Awake"));

    a.SetEnabled(true);
    world.RunFrames(1);
    EXPECT_THAT(log.Take(), ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST(Lifecycle, AComponentAddedDuringUpdateStartsInTheNextFrame) {
    LifecycleLog log;
    HeadlessWorld world;
    auto& a = world.CreateObject("o").AddComponent<LifecycleRecorder>(log, "a");
    // Keeps a's own Update and LateUpdate out of the log. The callback still receives them, and
    // Start is still logged.
    a.recordFrames = false;
    bool added = false;
    a.onCall = [&](LifecycleRecorder& self, std::string_view hook) {
        // Without the flag each later Update of a would add another pair of components.
        if (hook != "Update" || added) return;
        added = true;
        self.gameObject().AddComponent<LifecycleRecorder>(log, "b");
        world.CreateObject("made in update").AddComponent<LifecycleRecorder>(log, "c");
    };
    log.Clear();
    world.RunFrames(1);
    // The new components wake in the middle of a's Update, but get no Start, Update or LateUpdate
    // in the frame that made them.
    EXPECT_THAT(log.Take(), ElementsAre("a.Start", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"));
    world.RunFrames(1);
    // Both Starts come before either Update: a phase is finished for all components before the
    // next one begins.
    EXPECT_THAT(log.Take(),
                ElementsAre("b.Start", "c.Start", "b.Update", "c.Update", "b.LateUpdate", "c.LateUpdate"));
}

// Overrides one per-frame hook only; the loop must still call it every frame.
class LateOnly : public Component {
public:
    int lateUpdates = 0;

protected:
    void LateUpdate() override { ++lateUpdates; }
};

// The counterpart of LateOnly, so that neither hook depends on the other being overridden.
class UpdateOnly : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

TEST(Lifecycle, AComponentOverridingOnePerFrameHookGetsItEveryFrame) {
    HeadlessWorld world;
    GameObject& o = world.CreateObject("o");
    auto& late = o.AddComponent<LateOnly>();
    auto& update = o.AddComponent<UpdateOnly>();
    world.RunFrames(3);
    EXPECT_EQ(late.lateUpdates, 3);
    EXPECT_EQ(update.updates, 3);
}

TEST(Lifecycle, LowerExecutionOrderRunsFirstInEveryPhase) {
    LifecycleLog log;
    HeadlessWorld world;
    // Tree order would be late, early, middle.
    world.CreateObject("1").AddComponent<LifecycleRecorder>(log, "late", 10);
    // Orders are 10, -5 and 0 in creation order, so sorting has to move every one of the three.
    world.CreateObject("2").AddComponent<LifecycleRecorder>(log, "early", -5);
    world.CreateObject("3").AddComponent<LifecycleRecorder>(log, "middle", 0);
    log.Clear();
    world.RunFrames(1);
    EXPECT_THAT(log.Take(),
                ElementsAre("early.Start", "middle.Start", "late.Start", "early.Update", "middle.Update",
                            "late.Update", "early.LateUpdate", "middle.LateUpdate", "late.LateUpdate"));
}

TEST(Lifecycle, AComponentDeactivatedByAnEarlierOneIsSkippedInTheSameFrame) {
    LifecycleLog log;
    HeadlessWorld world;
    // Order -1 puts this recorder ahead of the other, which takes the default, so its Update runs
    // while the other's is still due.
    auto& first = world.CreateObject("first").AddComponent<LifecycleRecorder>(log, "first", -1);
    GameObject& second = world.CreateObject("second");
    second.AddComponent<LifecycleRecorder>(log, "second");
    world.RunFrames(1);
    log.Clear();
    first.onCall = [&](LifecycleRecorder&, std::string_view hook) {
        if (hook == "Update") second.SetActive(false);
    };
    world.RunFrames(1);
    // OnDisable lands inside the first recorder's Update. The second was due in this frame too,
    // yet its Update and LateUpdate are dropped, so the loop must check activity just before each
    // call.
    EXPECT_THAT(log.Take(), ElementsAre("first.Update", "second.OnDisable", "first.LateUpdate"));
}

TEST(Lifecycle, AwakeThatDeactivatesItsObjectPreventsOnEnable) {
    LifecycleLog log;
    HeadlessWorld world;
    GameObject& o = world.CreateObject("o");
    // Starting inactive leaves time to install the callback; on an active object AddComponent
    // would already have run Awake.
    o.SetActive(false);
    auto& a = o.AddComponent<LifecycleRecorder>(log, "a");
    a.onCall = [&](LifecycleRecorder& self, std::string_view hook) {
        if (hook == "Awake") self.gameObject().SetActive(false);
    };
    o.SetActive(true);
    // Activity has to be checked again between Awake and OnEnable. No OnDisable follows, since the
    // component was never enabled.
    EXPECT_THAT(log.Take(), ElementsAre("a.Awake"));
    EXPECT_FALSE(o.activeInHierarchy());
}

TEST(Lifecycle, ApplicationEventsReachEveryAwokenComponent) {
    LifecycleLog log;
    HeadlessWorld world;
    world.CreateObject("a").AddComponent<LifecycleRecorder>(log, "a");
    GameObject& hidden = world.CreateObject("b");
    hidden.AddComponent<LifecycleRecorder>(log, "b");
    // Deactivated after waking, so it still gets the application events. The next object is
    // inactive before its component is added, never wakes and gets none.
    hidden.SetActive(false);
    GameObject& asleep = world.CreateObject("c");
    asleep.SetActive(false);
    asleep.AddComponent<LifecycleRecorder>(log, "never woken");
    log.Clear();

    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    world.SendApplicationQuit();
    EXPECT_THAT(log.Take(), ElementsAre("a.OnApplicationPause(true)", "b.OnApplicationPause(true)",
                                        "a.OnApplicationPause(false)", "b.OnApplicationPause(false)",
                                        "a.OnApplicationQuit", "b.OnApplicationQuit"));
}

TEST(Lifecycle, ShutdownDisablesThenDestroysEverything) {
    LifecycleLog log;
    {
        // The inner scope destroys the world while the log lives on to be read.
        HeadlessWorld world;
        GameObject& kept = world.CreateObject("kept");
        kept.AddComponent<LifecycleRecorder>(log, "kept");
        // The mark only matters for scene loads; shutdown takes this object as well.
        world.DontDestroyOnLoad(kept);
        world.CreateObject("plain").AddComponent<LifecycleRecorder>(log, "plain");
        world.RunFrames(1);
        log.Clear();
    }
    // One object's OnDisable and OnDestroy are both done before the next object's begin.
    EXPECT_THAT(log.Take(),
                ElementsAre("kept.OnDisable", "kept.OnDestroy", "plain.OnDisable", "plain.OnDestroy"));
}

// Fails in each Update, so one frame must give exactly one log line.
class Throwing : public Component {
protected:
    void Update() override { throw std::runtime_error("broken data"); }
};

TEST(Lifecycle, AnExceptionEndsOnlyThatCallWithOneLogLine) {
    LifecycleLog log;
    HeadlessWorld world;
    world.CreateObject("bad").AddComponent<Throwing>();
    // Created after the failing object, so it shows that the loop goes on past the exception.
    world.CreateObject("good").AddComponent<LifecycleRecorder>(log, "good");
    log.Clear();
    LogCapture capture;
    world.RunFrames(1);
    EXPECT_EQ(capture.Count("broken data"), 1);
    EXPECT_THAT(log.Take(), ElementsAre("good.Start", "good.Update", "good.LateUpdate"));
}

} // namespace
} // namespace engine
