/*
 * Builds the state machine that Animator reads: states, parameters and transitions in three
 * vectors that refer to each other by index. The Add methods check names as they go, log and
 * change nothing on a mistake, and return the controller so calls can be chained. AddTransition
 * does the main work, turning state and parameter names into indices so that running the machine
 * needs no name lookup for its transitions. Nothing is ever removed or reordered, which keeps
 * stored indices valid.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

// Trigger and bool modes have their own kind; the default covers the four comparisons, which all
// need an int. AddTransition uses this both to check existing parameters and to declare new ones.
AnimatorParameterType TypeFor(AnimatorCondition::Mode mode) {
    switch (mode) {
    case AnimatorCondition::Mode::Trigger:
        return AnimatorParameterType::Trigger;
    case AnimatorCondition::Mode::IsTrue:
    case AnimatorCondition::Mode::IsFalse:
        return AnimatorParameterType::Bool;
    default:
        return AnimatorParameterType::Int;
    }
}

} // namespace

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
    // Animator divides by the speed to get a state's duration, so 0 must not get in; the negated
    // test refuses NaN as well.
    if (name.empty() || FindState(name) >= 0 || !(speed > 0)) {
        Log::Error("animator state \"" + name +
                   "\" refused: it needs a new, non-empty name and a speed above 0");
        return *this;
    }
    states_.push_back({std::move(name), std::move(clip), speed});
    if (defaultState_ < 0) defaultState_ = 0;
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
    const int s = FindState(name);
    // An unknown name leaves the earlier default in place.
    if (s < 0)
        Log::Error("animator has no state \"" + std::string(name) + "\" to start in");
    else
        defaultState_ = s;
    return *this;
}

AnimatorController& AnimatorController::AddParameter(AnimatorParameter p) {
    const int existing = FindParameter(p.name);
    if (existing >= 0)
        parameters_[static_cast<size_t>(existing)] = std::move(p);
    else
        parameters_.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return AddParameter({std::move(name), AnimatorParameterType::Trigger, 0});
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    return AddParameter({std::move(name), AnimatorParameterType::Bool, defaultValue ? 1 : 0});
}

AnimatorController& AnimatorController::AddInt(std::string name, int defaultValue) {
    return AddParameter({std::move(name), AnimatorParameterType::Int, defaultValue});
}

int AnimatorController::ParameterFor(const AnimatorCondition& c) {
    if (const int p = FindParameter(c.parameter); p >= 0) return p;
    // A parameter declared this way starts at 0, so a False condition on a new flag holds from the
    // start. The name was not found above, so AddParameter appends it and its index is the last
    // one.
    AddParameter({c.parameter, TypeFor(c.mode), 0});
    return static_cast<int>(parameters_.size()) - 1;
}

AnimatorController& AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                                      std::vector<AnimatorCondition> conditions,
                                                      float exitTime) {
    // Here -1 can mean any state or a name that was not found, which is why the check below
    // compares from with kAnyState again.
    const int fromState = from == kAnyState ? -1 : FindState(from);
    const int toState = FindState(to);
    if ((fromState < 0 && from != kAnyState) || toState < 0) {
        Log::Error("animator transition \"" + std::string(from) + "\" -> \"" + std::string(to) +
                   "\" refused: both states must exist");
        return *this;
    }
    // Resolve every parameter before declaring any, so a refused transition leaves nothing behind.
    for (const AnimatorCondition& c : conditions) {
        const int p = FindParameter(c.parameter);
        // A name not declared yet passes this check and is declared further down.
        if (p >= 0 && parameters_[static_cast<size_t>(p)].type != TypeFor(c.mode)) {
            Log::Error("animator parameter \"" + c.parameter + "\" is used as two kinds of parameter");
            return *this;
        }
    }
    Transition t{fromState, toState, {}, exitTime};
    // If "show" is parameter 0, Triggered("show") is stored as mode Trigger, parameter 0,
    // threshold 0. Conditions naming the same parameter share its index.
    for (const AnimatorCondition& c : conditions)
        t.conditions.push_back({c.mode, ParameterFor(c), c.threshold});
    transitions_.push_back(std::move(t));
    return *this;
}

AnimatorController& AnimatorController::AddTriggerTransition(std::string_view from, std::string_view to,
                                                             std::string trigger) {
    return AddTransition(from, to, {AnimatorCondition::Triggered(std::move(trigger))});
}

AnimatorController& AnimatorController::AddExitTransition(std::string_view from, std::string_view to,
                                                          float exitTime) {
    // No conditions, so the exit time alone decides. With 0.5 on a clip of 4 seconds at speed 2,
    // the state is left after 1 second. A state without a clip reads as once through, so the
    // default of 1 lets it go at the first check.
    return AddTransition(from, to, {}, exitTime);
}

int AnimatorController::FindState(std::string_view name) const {
    // Names are unique because AddState refuses repeats, so the first match is the only one.
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace engine
