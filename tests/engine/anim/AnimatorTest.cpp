/*
 * Drives an Animator through small state machines in a headless world and checks the state, times
 * and scale it reports. A test builds a controller of named states, clips and transitions, hands
 * it to an Animator, sets parameters, then runs frames and reads back the result. Frames last 1/60
 * s, so 6 of them cover 0.1 s. A trigger takes effect in the next frame, while Play and
 * reactivating the object change the state at once. The last test looks at the controller alone
 * and at what it declines to store.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/ClipBuilder.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

using test::HeadlessWorld;

constexpr float kTolerance = 1e-4f;

// An emoji bubble: hidden (scale 0) while idle; "show" pops it to scale 1 over 0.2 s, then it goes back.
std::shared_ptr<AnimatorController> Bubble() {
    // Idle is added first and is the state an Animator starts in. The exit transition out of Show
    // needs no parameter: it fires when the 0.2 s clip is over, after 12 frames.
    auto controller = std::make_shared<AnimatorController>();
    controller
        ->AddState("Idle", ClipBuilder("Idle", 1).Wrap(ClipWrapMode::Loop).Scale("", 0.0f, 0.0f).Share())
        .AddState("Show", ClipBuilder("Show", 0.2f).Scale("", 0.0f, 1.0f).Share())
        .AddTriggerTransition("Idle", "Show", "show")
        .AddExitTransition("Show", "Idle");
    return controller;
}

// The world comes first because the two references point into it. The controller is set after the
// component was added, so the default state is entered inside this constructor and its pose can be
// read before a frame runs.
struct Fixture {
    HeadlessWorld world;
    GameObject& bubble = world.CreateObject("MyMoji");
    Animator& animator = bubble.AddComponent<Animator>();

    explicit Fixture(std::shared_ptr<const AnimatorController> controller = Bubble()) {
        animator.SetController(std::move(controller));
    }
    float scale() const { return bubble.transform().localScale().x; }
};

TEST(Animator, StartsInItsDefaultStateWithThatPoseWritten) {
    Fixture f;
    EXPECT_EQ(f.animator.currentStateName(), "Idle");
    EXPECT_NEAR(f.scale(), 0, kTolerance);
    EXPECT_FLOAT_EQ(f.animator.currentStateLength(), 1);
}

TEST(Animator, ATriggerMovesTheAnimatorToItsStateOnce) {
    Fixture f;
    f.world.RunFrames(5);
    std::vector<std::string> visited;
    f.animator.SetTrigger("show");
    EXPECT_TRUE(f.animator.IsTriggerSet("show"));
    // 60 frames are 1 s, far more than the 12 that Show needs. Recording just the changes of state
    // exposes a trigger that stayed set: Idle would take it again and the list would go on with a
    // second Show.
    for (int frame = 0; frame < 60; ++frame) {
        f.world.RunFrames(1);
        if (visited.empty() || visited.back() != f.animator.currentStateName())
            visited.push_back(f.animator.currentStateName());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"Show", "Idle"}));
    EXPECT_FALSE(f.animator.IsTriggerSet("show")) << "the transition used it up";
}

TEST(Animator, AStateEnteredByATriggerPlaysItsClipFromTheStart) {
    Fixture f;
    f.world.RunFrames(1);
    f.animator.SetTrigger("show");
    f.world.RunFrames(1); // the transition is taken: the pose at time 0
    EXPECT_TRUE(f.animator.IsInState("Show"));
    EXPECT_NEAR(f.scale(), 0, kTolerance);
    // 6 frames are 0.1 s of the 0.2 s clip, so scale and normalized time both reach 0.5. Five more
    // stop at 11/60 s, about 0.183 s, still inside the clip.
    f.world.RunFrames(6);
    EXPECT_NEAR(f.scale(), 0.5f, kTolerance);
    EXPECT_NEAR(f.animator.normalizedTime(), 0.5f, kTolerance);
    f.world.RunFrames(5);
    EXPECT_TRUE(f.animator.IsInState("Show"));
    f.world.RunFrames(1); // the clip's end: its last pose, then back to idle
    EXPECT_TRUE(f.animator.IsInState("Idle"));
}

TEST(Animator, ATriggerNoTransitionTakesWaitsUntilOneDoesOrItIsReset) {
    Fixture f;
    f.world.RunFrames(1);
    f.animator.SetTrigger("show");
    f.world.RunFrames(2);
    ASSERT_TRUE(f.animator.IsInState("Show"));
    f.animator.SetTrigger("show"); // Show has no transition on it
    // Show is 1/60 s old here, and five frames bring it to 0.1 s. Six of the ten frames after that
    // finish the clip, which leaves enough for Idle to take the waiting trigger but too few for
    // the second Show to end.
    f.world.RunFrames(5);
    EXPECT_TRUE(f.animator.IsTriggerSet("show"));
    f.world.RunFrames(10); // back to Idle, where it is taken again
    EXPECT_TRUE(f.animator.IsInState("Show"));
    EXPECT_FALSE(f.animator.IsTriggerSet("show"));

    // 20 frames outlast the 12 of Show. The trigger is then set and reset with no frame in
    // between, so no transition gets to see it.
    f.world.RunFrames(20);
    ASSERT_TRUE(f.animator.IsInState("Idle"));
    f.animator.SetTrigger("show");
    f.animator.ResetTrigger("show");
    f.world.RunFrames(5);
    EXPECT_TRUE(f.animator.IsInState("Idle"));
}

// A condition, the value its parameter is given and whether the transition from A to B should then
// be taken. For the bool parameter a nonzero value means true.
struct ConditionCase {
    AnimatorCondition condition;
    int value;
    bool moves;
};

// Above and Below are strict: with a limit of 3, the value 3 satisfies neither, while 4 is above
// and 2 is below. Each case gets its own controller and fixture, so no state or value carries over
// to the next.
TEST(Animator, BoolAndIntConditionsDecideTheTransition) {
    const ConditionCase cases[] = {
        {AnimatorCondition::True("open"), 1, true},   {AnimatorCondition::True("open"), 0, false},
        {AnimatorCondition::False("open"), 0, true},  {AnimatorCondition::Equal("n", 3), 3, true},
        {AnimatorCondition::Equal("n", 3), 2, false}, {AnimatorCondition::NotEqual("n", 3), 2, true},
        {AnimatorCondition::Above("n", 3), 3, false}, {AnimatorCondition::Above("n", 3), 4, true},
        {AnimatorCondition::Below("n", 3), 2, true},  {AnimatorCondition::Below("n", 3), 3, false},
    };
    for (const ConditionCase& c : cases) {
        auto controller = std::make_shared<AnimatorController>();
        // States without a clip still have their transitions judged. Adding the condition also
        // declares its parameter, which is why the setters below find it.
        controller->AddState("A", nullptr).AddState("B", nullptr).AddTransition("A", "B", {c.condition});
        Fixture f(controller);
        // Set before the first Update, which is the first time the transition is looked at.
        if (c.condition.parameter == "open")
            f.animator.SetBool("open", c.value != 0);
        else
            f.animator.SetInteger("n", c.value);
        f.world.RunFrames(1);
        EXPECT_EQ(f.animator.IsInState("B"), c.moves)
            << c.condition.parameter << " mode " << static_cast<int>(c.condition.mode) << " value "
            << c.value;
    }
}

TEST(Animator, AnyStateTransitionsLeaveEveryOtherStateButNotReenterTheirOwn) {
    auto controller = Bubble();
    controller->AddState("Out", ClipBuilder("Out", 0.5f).Scale("", 1.0f, 0.0f).Share())
        .AddTriggerTransition(AnimatorController::kAnyState, "Out", "Out");
    Fixture f(controller);
    f.world.RunFrames(1);
    f.animator.SetTrigger("show");
    f.world.RunFrames(3);
    ASSERT_TRUE(f.animator.IsInState("Show"));
    f.animator.SetTrigger("Out");
    f.world.RunFrames(1);
    EXPECT_TRUE(f.animator.IsInState("Out"));
    EXPECT_FLOAT_EQ(f.animator.currentStateLength(), 0.5f);
    // Out lasts 30 frames, so it is still running at 10/60 s when its trigger is set again. One
    // more frame makes 11/60 s, about 0.18 s; entering it afresh would have put the time back to
    // 0.
    f.world.RunFrames(10);
    f.animator.SetTrigger("Out");
    f.world.RunFrames(1);
    EXPECT_GT(f.animator.stateTime(), 0.1f) << "the running state was not entered again";
}

TEST(Animator, TheStateSpeedScalesItsClipAndItsLength) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Fast", ClipBuilder("Grow", 1).Scale("", 0.0f, 1.0f).Share(), 2);
    Fixture f(controller);
    EXPECT_FLOAT_EQ(f.animator.currentStateLength(), 0.5f);
    // 15 frames are 0.25 s of state time, which the speed does not scale. At speed 2 the clip
    // itself has moved on 0.5 s, so the scale is halfway.
    f.world.RunFrames(15);
    EXPECT_NEAR(f.scale(), 0.5f, kTolerance);
    EXPECT_NEAR(f.animator.stateTime(), 0.25f, kTolerance);
}

TEST(Animator, PlayEntersAStateAtOnceAndReenablingGoesBackToTheDefault) {
    Fixture f;
    f.world.RunFrames(1);
    // Unlike a trigger, Play costs no frame for the transition, so 6 frames later the clip is
    // already at 0.1 s.
    f.animator.Play("Show");
    EXPECT_TRUE(f.animator.IsInState("Show"));
    f.world.RunFrames(6);
    EXPECT_NEAR(f.scale(), 0.5f, kTolerance);

    f.bubble.SetActive(false);
    EXPECT_EQ(f.animator.currentStateName(), "");
    // Idle's pose is written during this call, before a frame runs, so the half-grown bubble does
    // not show again.
    f.bubble.SetActive(true);
    EXPECT_TRUE(f.animator.IsInState("Idle"));
    EXPECT_NEAR(f.scale(), 0, kTolerance);
}

TEST(Animator, UnknownParametersAndStatesAreLoggedAndChangeNothing) {
    Fixture f;
    // Parameters are looked up by name and kind together: "show" exists as a trigger, so asking
    // for a bool of that name fails and must not set the trigger.
    LogCapture log;
    f.animator.SetTrigger("hide");
    f.animator.SetBool("show", true); // a trigger, not a bool
    f.animator.Play("Hidden");
    EXPECT_EQ(log.Count("no trigger \"hide\""), 1);
    EXPECT_EQ(log.Count("no bool \"show\""), 1);
    EXPECT_EQ(log.Count("no state \"Hidden\""), 1);
    EXPECT_FALSE(f.animator.IsTriggerSet("show"));
    f.world.RunFrames(5);
    EXPECT_TRUE(f.animator.IsInState("Idle"));
}

TEST(Animator, AnAnimatorWithoutAControllerDoesNothing) {
    HeadlessWorld world;
    GameObject& o = world.CreateObject("Canvas");
    Animator& animator = o.AddComponent<Animator>();
    LogCapture log;
    animator.SetTrigger("Out");
    world.RunFrames(3);
    EXPECT_EQ(animator.currentStateName(), "");
    EXPECT_FLOAT_EQ(animator.currentStateLength(), 0);
    EXPECT_EQ(log.Count("no trigger \"Out\""), 1);
}

TEST(AnimatorController, RefusesTransitionsBetweenUnknownStatesAndParametersOfTwoKinds) {
    AnimatorController controller;
    LogCapture log;
    controller.AddState("A", nullptr).AddState("B", nullptr).AddState("A", nullptr);
    // A refused transition must leave no parameter behind: had this one declared "go" as a
    // trigger, the single parameter would not end up a bool. The two transitions kept are those
    // with a True condition.
    controller.AddTriggerTransition("A", "Nowhere", "go");
    controller.AddTransition("A", "B", {AnimatorCondition::True("go")}); // declares "go" as a bool
    controller.AddTriggerTransition("A", "B", "go");                     // "go" as a trigger too
    controller.AddTransition("B", "A", {AnimatorCondition::True("go")});
    EXPECT_EQ(controller.states().size(), 2u);
    EXPECT_EQ(log.Count("refused"), 2);
    EXPECT_EQ(log.Count("two kinds"), 1);
    ASSERT_EQ(controller.transitions().size(), 2u);
    EXPECT_EQ(controller.parameters().size(), 1u);
    EXPECT_EQ(controller.parameters()[0].type, AnimatorParameterType::Bool);
}

} // namespace
} // namespace engine
