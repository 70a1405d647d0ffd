/*
 * Runs one state of a shared controller at a time and plays that state's clip on the object.
 * Setters write parameter values into values_; Update advances the clip, runs the events it
 * passed, then tests transitions against those values and enters the chosen state. Enter is the
 * single way into a state, used by SetController, OnEnable, Play and Update. Event actions can
 * call back into this object in the middle of Update, so entering a state, disabling or changing
 * the controller raises entries_, and Update stops when that count has moved.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/detail/ClipPlayback.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

const char* KindName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Trigger:
        return "trigger";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Int:
        return "int";
    }
    return "parameter";
}

// Has static lifetime because currentStateName returns a reference to it.
const std::string kNoState;
// Measured in normalised time: with an exit time of 1, a state at 0.999995 already counts as
// finished.
constexpr float kExitSlack = 1e-5f;

} // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Raised even when no state is entered below, so an Update whose event swapped the controller
    // stops before it uses old state or transition data.
    ++entries_;
    controller_ = std::move(controller);
    values_.clear();
    if (controller_)
        for (const AnimatorParameter& p : controller_->parameters())
            values_.push_back(p.defaultValue);
    playing_.reset();
    state_ = -1;
    if (isActiveAndEnabled() && controller_) Enter(controller_->defaultState());
}

// ---- parameters

int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    const int p = controller_ ? controller_->FindParameter(name) : -1;
    // Without a controller p is -1, and the short circuit keeps the empty pointer from being
    // dereferenced.
    if (p < 0 || controller_->parameters()[static_cast<size_t>(p)].type != type) {
        Log::Warning("animator on \"" + gameObject().name() + "\" has no " + KindName(type) + " \"" +
                     std::string(name) + "\"");
        return -1;
    }
    return p;
}

int Animator::Value(std::string_view name, AnimatorParameterType type) const {
    const int p = Parameter(name, type);
    // An unknown name or wrong kind reads 0, so the getters built on this give false or 0 after
    // the warning.
    return p < 0 ? 0 : values_[static_cast<size_t>(p)];
}

void Animator::SetValue(std::string_view name, AnimatorParameterType type, int value) {
    const int p = Parameter(name, type);
    if (p >= 0) values_[static_cast<size_t>(p)] = value;
}

void Animator::SetTrigger(std::string_view name) {
    SetValue(name, AnimatorParameterType::Trigger, 1);
}
void Animator::ResetTrigger(std::string_view name) {
    SetValue(name, AnimatorParameterType::Trigger, 0);
}
bool Animator::IsTriggerSet(std::string_view name) const {
    return Value(name, AnimatorParameterType::Trigger) != 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    SetValue(name, AnimatorParameterType::Bool, value ? 1 : 0);
}
bool Animator::GetBool(std::string_view name) const {
    return Value(name, AnimatorParameterType::Bool) != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    SetValue(name, AnimatorParameterType::Int, value);
}
int Animator::GetInteger(std::string_view name) const {
    return Value(name, AnimatorParameterType::Int);
}

// ---- the running state

const AnimatorState* Animator::state() const {
    return controller_ && state_ >= 0 ? &controller_->states()[static_cast<size_t>(state_)] : nullptr;
}

const std::string& Animator::currentStateName() const {
    const AnimatorState* s = state();
    return s ? s->name : kNoState;
}

bool Animator::IsInState(std::string_view name) const {
    return state() && state()->name == name;
}

float Animator::normalizedTime() const {
    const AnimatorState* s = state();
    if (!s || !s->clip || !(s->clip->length() > 0)) return 1;
    // stateElapsed_ does not include the speed, so it is applied here. After 3 seconds at speed 2
    // in a clip of 4 seconds this gives 1.5; the value is not wrapped, so exit times above 1 can
    // count several loops.
    return static_cast<float>(stateElapsed_ * s->speed / s->clip->length());
}

float Animator::currentStateLength() const {
    const AnimatorState* s = state();
    return s && s->clip ? s->clip->length() / s->speed : 0.0f;
}

void Animator::Play(std::string_view name) {
    const int s = controller_ ? controller_->FindState(name) : -1;
    if (s < 0) {
        Log::Warning("animator on \"" + gameObject().name() + "\" has no state \"" + std::string(name) +
                     "\"");
        return;
    }
    Enter(s);
}

// Restarts the state even if it is the one running. An index of -1, as from a controller with no
// states, leaves no state running, and Update then returns early.
void Animator::Enter(int s) {
    ++entries_;
    state_ = s;
    stateElapsed_ = 0;
    enteredFrame_ = world().time().frameCount();
    playing_.reset();
    const AnimatorState* entered = state();
    // A state without a clip writes nothing, so the object keeps the pose it had.
    if (!entered || !entered->clip) return;
    auto playback =
        std::make_shared<detail::ClipPlayback>(entered->clip, gameObject(), AnimatedProperties::Of(world()));
    playing_ = playback;
    // Update does not sample in the frame of entry, so the first pose has to be written here.
    playback->Sample();
}

// ---- the frame

void Animator::OnEnable() {
    if (controller_) Enter(controller_->defaultState());
}

void Animator::OnDisable() {
    // Stops an Update in progress when one of its events disabled this component.
    ++entries_;
    playing_.reset();
    state_ = -1;
}

bool Animator::Holds(const AnimatorController::Transition& t) const {
    // Float frame times sum to a hair under the exit point; that hair does not hold a state a frame longer.
    if (t.exitTime >= 0 && normalizedTime() + kExitSlack < t.exitTime) return false;
    // Every condition must hold; an empty list passes, which leaves the exit time as the only
    // gate.
    for (const AnimatorController::Condition& c : t.conditions) {
        const int v = values_[static_cast<size_t>(c.parameter)];
        bool holds = false;
        switch (c.mode) {
        case AnimatorCondition::Mode::Trigger:
        case AnimatorCondition::Mode::IsTrue:
            holds = v != 0;
            break;
        case AnimatorCondition::Mode::IsFalse:
            holds = v == 0;
            break;
        case AnimatorCondition::Mode::Equals:
            holds = v == c.threshold;
            break;
        case AnimatorCondition::Mode::NotEquals:
            holds = v != c.threshold;
            break;
        case AnimatorCondition::Mode::Greater:
            holds = v > c.threshold;
            break;
        case AnimatorCondition::Mode::Less:
            holds = v < c.threshold;
            break;
        }
        if (!holds) return false;
    }
    return true;
}

// Expects a running state. With state_ at -1 the second loop would match any-state transitions,
// whose from is also -1; Update rules that out before calling. Two passes are needed because both
// kinds share one list: an any-state transition added last still beats the running state's own
// first one.
int Animator::ChooseTransition() const {
    const auto& all = controller_->transitions();
    // Any-state transitions come first; none re-enters the state already running.
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].from < 0 && all[i].to != state_ && Holds(all[i])) return static_cast<int>(i);
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].from == state_ && Holds(all[i])) return static_cast<int>(i);
    return -1;
}

void Animator::Update() {
    if (!controller_ || state_ < 0) return;
    const unsigned entry = entries_;
    // Only the time step is skipped in the frame of entry. Transitions are still tested below, so
    // a state entered by Play earlier in the frame can be left in this same Update.
    if (enteredFrame_ != world().time().frameCount()) {
        const Time& t = world().time();
        const double dt = useUnscaledTime ? t.unscaledDeltaTime() : t.deltaTime();
        stateElapsed_ += dt;
        // The local shared_ptr keeps the playback alive while events run, since an action may
        // enter another state and reset playing_.
        if (auto playback = playing_) {
            std::vector<const AnimationEvent*> passed;
            // The playhead moves at the state's speed while stateElapsed_ takes plain time: a dt
            // of 0.1 at speed 2 moves the clip by 0.2.
            playback->Advance(dt * state()->speed, passed);
            playback->Sample();
            for (const AnimationEvent* e : passed) {
                // Checked before each action, so once one event has changed the state, the old
                // clip's remaining events are dropped.
                if (entries_ != entry) return;
                if (e->action) e->action(gameObject());
            }
        }
    }
    // The loop's check runs before an action, not after the last one, so the count is compared
    // again before a transition is chosen.
    if (entries_ != entry || state_ < 0) return;
    const int chosen = ChooseTransition();
    if (chosen < 0) return;
    const AnimatorController::Transition& t = controller_->transitions()[static_cast<size_t>(chosen)];
    // Only the triggers of the transition taken are reset. Others stay set for a later Update, and
    // bools and ints are never used up.
    for (const AnimatorController::Condition& c : t.conditions)
        if (c.mode == AnimatorCondition::Mode::Trigger) values_[static_cast<size_t>(c.parameter)] = 0;
    Enter(t.to);
}

} // namespace engine
