/*
 * Schedules named, delayed calls on a component and records the frame in which each one runs. Time
 * passes only through RunFrames, a sixtieth of a second of game time per frame at normal scale, so
 * delays become exact frame numbers. Cancelling, disabling, deactivating and destroying are then
 * checked by which calls still arrive.
 */
#include "engine/base/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/World.h"
#include "tests/support/HeadlessWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using test::HeadlessWorld;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Host : public Component {};

struct InvokeFixture : ::testing::Test {
    std::vector<std::string> calls;
    HeadlessWorld world;
    GameObject& object = world.CreateObject("host");
    Host& host = object.AddComponent<Host>();

    void Schedule(const std::string& name, float seconds) {
        // The name is captured by value, because the callback runs long after Schedule has
        // returned.
        host.Invoke(name, seconds, [this, name] {
            calls.push_back(name + "@" + std::to_string(world.time().frameCount()));
        });
    }
};

using Invoke = InvokeFixture;

TEST_F(Invoke, RunsOnceAfterItsDelayOfGameTime) {
    Schedule("TurnOff", 0.5f);
    Schedule("Now", 0);
    EXPECT_TRUE(host.IsInvoking("TurnOff"));
    world.RunFrames(100);
    // 0.5 s is 30 frames. A zero delay still waits for the first frame instead of running inside
    // Invoke.
    EXPECT_THAT(calls, ElementsAre("Now@1", "TurnOff@30"));
    EXPECT_FALSE(host.IsInvoking("TurnOff"));
}

TEST_F(Invoke, WaitsLongerWhenTheGameRunsSlower) {
    world.time().SetTimeScale(0.5f);
    Schedule("Slow", 0.5f);
    world.RunFrames(100);
    // At half scale a frame adds 1/120 s of game time, so 0.5 s takes 60 frames.
    EXPECT_THAT(calls, ElementsAre("Slow@60"));
}

TEST_F(Invoke, CancelByNameLeavesTheOthersAndCancelAllTakesEveryOne) {
    Schedule("A", 0.1f);
    Schedule("B", 0.1f);
    Schedule("A", 0.2f);
    // Removes both calls named A, whatever their delays.
    host.CancelInvoke("A");
    EXPECT_FALSE(host.IsInvoking("A"));
    EXPECT_TRUE(host.IsInvoking("B"));
    world.RunFrames(30);
    EXPECT_THAT(calls, ElementsAre("B@6"));

    calls.clear();
    Schedule("C", 0.1f);
    Schedule("D", 0.1f);
    host.CancelInvoke();
    world.RunFrames(30);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Invoke, BelongsToItsComponentOnly) {
    Host& other = object.AddComponent<Host>();
    Schedule("Shared", 0.1f);
    other.CancelInvoke("Shared");
    EXPECT_FALSE(other.IsInvoking("Shared"));
    world.RunFrames(10);
    EXPECT_THAT(calls, ElementsAre("Shared@6"));
}

TEST_F(Invoke, StopsOnDeactivationAndDestroyButNotOnDisable) {
    Schedule("Disabled", 0.1f);
    host.SetEnabled(false);
    world.RunFrames(10);
    EXPECT_THAT(calls, ElementsAre("Disabled@6"));

    calls.clear();
    Schedule("Deactivated", 0.1f);
    object.SetActive(false);
    // Reactivating at once does not bring the call back; going inactive has already dropped it.
    object.SetActive(true);
    EXPECT_FALSE(host.IsInvoking("Deactivated"));
    Schedule("Destroyed", 0.1f);
    object.Destroy();
    world.RunFrames(10);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Invoke, MayScheduleAgainFromInsideTheCall) {
    std::function<void()> tick = [&] {
        calls.push_back("tick@" + std::to_string(world.time().frameCount()));
        // The entry is added before the test, so calls one and two reschedule and the third stops.
        // A zero delay asked for inside a call lands in the next frame, which keeps this from
        // looping within one frame.
        if (calls.size() < 3) host.Invoke("Tick", 0, tick);
    };
    host.Invoke("Tick", 0, tick);
    world.RunFrames(5);
    EXPECT_THAT(calls, ElementsAre("tick@1", "tick@2", "tick@3"));
}

TEST_F(Invoke, IsRefusedWithALogLineOnAnInactiveObject) {
    object.SetActive(false);
    LogCapture capture;
    Schedule("Late", 0);
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_FALSE(host.IsInvoking("Late"));
}

} // namespace
} // namespace engine
