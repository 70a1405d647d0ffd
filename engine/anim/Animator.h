#pragma once
// Animator: runs an AnimatorController on its object - one state at a time, each playing its clip, moved
// between states by triggers and parameters. Made by GameObject::AddComponent, owned by its object; the
// controller is shared. Clip tracks reach objects below this one by child path, as with Animation.
//
//   auto& bubble = emoji.AddComponent<engine::Animator>();
//   bubble.SetController(bubbleController);
//   bubble.SetTrigger("show");                 // the next Update takes the transition that waits for it
//
// Frame by frame:
//   enabled, or SetController while enabled: the default state is entered, its pose at time 0 written
//   each Update (order kExecutionOrder, after ordinary components):
//     1 the state's playhead moves by the frame's game time x the state's speed (not in the frame the
//       state was entered); its pose is written; its clip's events passed run
//     2 the first transition whose conditions hold is taken: the triggers it names are used up (reset),
//       its state is entered at time 0 and that pose written. At most one transition per frame.
//   disabled: no state runs (the pose stays); parameters keep their values
// A trigger that no transition takes stays set until one does or ResetTrigger clears it.
// Naming a parameter the controller lacks, or as the wrong kind, logs one line and changes nothing.

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
class ClipPlayback;
}

class Animator : public Component {
public:
    static constexpr int kExecutionOrder = 1000;

    Animator();
    ~Animator() override;

    // Parameters go back to their defaults; the default state is entered when the component is enabled.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Move states by real time, so they run while the game's time scale is 0.
    bool useUnscaledTime = false;

    // ---- parameters
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Set and not yet used up.
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // ---- the running state
    // "" when no state runs (no controller, or disabled).
    const std::string& currentStateName() const;
    bool IsInState(std::string_view name) const;
    // Seconds since the state was entered (game time, or real time with useUnscaledTime).
    float stateTime() const { return static_cast<float>(stateElapsed_); }
    // How far through its clip the state is (1 = once through, beyond for a repeating clip); a state
    // without a clip or of no length reads 1.
    float normalizedTime() const;
    // Seconds the state's clip lasts at the state's speed; 0 for a state without a clip.
    float currentStateLength() const;
    // Enters the state now, from time 0 (also the running one); an unknown state is logged and ignored.
    void Play(std::string_view state);

protected:
    int ExecutionOrder() const override { return kExecutionOrder; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const AnimatorState* state() const;
    void Enter(int state);
    // The index of the transition to take now, or -1.
    int ChooseTransition() const;
    bool Holds(const AnimatorController::Transition& t) const;
    // The parameter's index when it exists as that kind; else logs and gives -1.
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    int Value(std::string_view name, AnimatorParameterType type) const;
    void SetValue(std::string_view name, AnimatorParameterType type, int value);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<int> values_;
    int state_ = -1;
    double stateElapsed_ = 0;
    // The running state's clip, or none.
    std::shared_ptr<detail::ClipPlayback> playing_;
    int enteredFrame_ = -1;
    // Counts state entries, so a step interrupted by an event that entered another state stops.
    unsigned entries_ = 0;
};

} // namespace engine
