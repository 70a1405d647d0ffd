#pragma once
// Component: a piece of behaviour on a GameObject. Derive from it and override the hooks you need.
// Made only by GameObject::AddComponent<T>(args...), owned by its object, destroyed with it or by
// World::Destroy(component). gameObject(), transform() and world() are valid from the constructor on.
//
// When each hook runs (all on the main thread, from the frame loop or from the call that caused it):
//   Awake        once, when its object first becomes active in hierarchy: at once for AddComponent on an
//                active object or an active instantiation (after the whole template is built). A
//                component of an inactive object does not wake until the object is activated.
//   OnEnable     after Awake, and again each time it becomes enabled while active in hierarchy.
//   Start        once, in the Start phase of the first frame in which it is awake, enabled and active;
//                so a component added during Update starts (and first updates) in the next frame.
//   Update       every frame while started, enabled and active in hierarchy.
//   LateUpdate   after the physics step, on the same terms as Update.
//   OnDisable    when it stops being enabled-and-active (disabled, object deactivated, before destroy).
//   OnDestroy    once, at the end of the frame of Destroy, after OnDisable; only for awoken components.
//   OnApplicationPause / OnApplicationQuit   from World::SendApplicationPause / SendApplicationQuit.
// Within each phase lower ExecutionOrder() runs first; otherwise the order is tree order, and no caller may
// rely on the order between two components.
// The base hooks do nothing; never call Component::Update / LateUpdate from an override (the base marks the
// hook unused so the loop can skip it).
//
// Routines and delayed calls (implemented in engine_routine; link it and include
// "engine/routine/Routine.h" to use them) belong to the component: they stop when its object becomes
// inactive in hierarchy or is destroyed, not when only the component is disabled.

#include "engine/scene/RefTarget.h"

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;
class World;
class Routine;
class RoutineHandle;

class Component : public RefTarget {
public:
    virtual ~Component();

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    // Enabling calls OnEnable, disabling OnDisable, when the object is active in hierarchy and awake.
    void SetEnabled(bool enabled);
    // Enabled and its object active in hierarchy: the component receives per-frame calls.
    bool isActiveAndEnabled() const;

    // Lower runs first within each phase of the frame. Fixed per type: the loop reads it when ordering.
    virtual int ExecutionOrder() const { return 0; }

    // Routines. Starting runs the routine at once up to its first wait; the handle is empty when it
    // finished without waiting. Refused (logged, empty handle) when the object is inactive in hierarchy.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Delayed calls by name, after `seconds` of game time (0 = the next frame). Same stop terms as routines.
    void Invoke(std::string name, float seconds, std::function<void()> fn);
    // Cancels the pending calls of that name, or all of this component's.
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // The component destroyed at the end of this frame (also World::Destroy(component)).
    void Destroy();

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { updateUnused_ = true; }
    virtual void LateUpdate() { lateUpdateUnused_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    // OnEnable ran and OnDisable has not yet: keeps the two calls paired whatever order changes come in.
    bool enableCalled_ = false;
    bool destroyQueued_ = false;
    bool destroyed_ = false;
    bool updateUnused_ = false;
    bool lateUpdateUnused_ = false;
    // Set once a routine or delayed call was scheduled, so deactivation only asks the scheduler when needed.
    bool usesScheduler_ = false;
};

} // namespace engine
