#pragma once
// AnimatorController: the states and transitions an Animator runs - a small state machine of clips.
// Each state plays one clip (or none); transitions move from a state (or from any state) to another when
// their conditions hold on the parameters: triggers (set, then used up by the transition that takes
// them), bools and ints, and optionally an exit time (how far through its clip the state must be).
// Built by code once and shared by every Animator that runs it (std::shared_ptr<const ...>); states and
// parameters must exist before a transition names them (triggers, bools and ints a condition names are
// declared on the way when missing).
//
//   auto bubble = std::make_shared<engine::AnimatorController>();
//   bubble->AddState("Idle", idleClip).AddState("Show", showClip)
//       .AddTriggerTransition("Idle", "Show", "show")
//       .AddExitTransition("Show", "Idle");                  // back when the clip has run once
//
// Mistakes (unknown states, a parameter used as two kinds) log one line and leave the controller as it was.

#include "engine/anim/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    // 0 or 1 for triggers and bools.
    int defaultValue = 0;
};

struct AnimatorCondition {
    enum class Mode { Trigger, IsTrue, IsFalse, Equals, NotEquals, Greater, Less };

    Mode mode = Mode::Trigger;
    std::string parameter;
    int threshold = 0;

    static AnimatorCondition Triggered(std::string trigger) { return {Mode::Trigger, std::move(trigger)}; }
    static AnimatorCondition True(std::string flag) { return {Mode::IsTrue, std::move(flag)}; }
    static AnimatorCondition False(std::string flag) { return {Mode::IsFalse, std::move(flag)}; }
    static AnimatorCondition Equal(std::string n, int v) { return {Mode::Equals, std::move(n), v}; }
    static AnimatorCondition NotEqual(std::string n, int v) { return {Mode::NotEquals, std::move(n), v}; }
    static AnimatorCondition Above(std::string n, int v) { return {Mode::Greater, std::move(n), v}; }
    static AnimatorCondition Below(std::string n, int v) { return {Mode::Less, std::move(n), v}; }
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip; // may be empty: a state that only waits for a transition
    float speed = 1;                           // above 0
};

class AnimatorController {
public:
    // The `from` of a transition that may leave any state (except into the state already running).
    static constexpr std::string_view kAnyState = "";
    // An exitTime that means "no exit time".
    static constexpr float kNoExitTime = -1;

    // A condition with its parameter as an index into parameters().
    struct Condition {
        AnimatorCondition::Mode mode;
        int parameter;
        int threshold;
    };
    struct Transition {
        int from; // index into states(), -1 for any state
        int to;
        std::vector<Condition> conditions;
        // Normalised time of the from-state (1 = once through its clip) it must have reached; below 0: none.
        float exitTime;
    };

    // A state of a name not yet used (and not empty); the first state added is the default state.
    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                 float speed = 1);
    AnimatorController& SetDefaultState(std::string_view name);
    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddInt(std::string name, int defaultValue = 0);
    // Checked in the order added, any-state transitions before those of the running state.
    AnimatorController& AddTransition(std::string_view from, std::string_view to,
                                      std::vector<AnimatorCondition> conditions,
                                      float exitTime = kNoExitTime);
    AnimatorController& AddTriggerTransition(std::string_view from, std::string_view to, std::string trigger);
    // Leaves `from` once it has run exitTime of its clip (1: once through).
    AnimatorController& AddExitTransition(std::string_view from, std::string_view to, float exitTime = 1);

    const std::vector<AnimatorState>& states() const { return states_; }
    // Index into states(), or -1.
    int FindState(std::string_view name) const;
    // Index into states(), or -1 when there are none.
    int defaultState() const { return defaultState_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    // Index into parameters(), or -1.
    int FindParameter(std::string_view name) const;
    const std::vector<Transition>& transitions() const { return transitions_; }

private:
    AnimatorController& AddParameter(AnimatorParameter p);
    // The parameter a condition names, declared as the kind the condition needs when missing.
    int ParameterFor(const AnimatorCondition& c);

    std::vector<AnimatorState> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<Transition> transitions_;
    int defaultState_ = -1;
};

} // namespace engine
