#pragma once
// ParticleHandleComponent: a particle handle on a scene object, as a finger. It holds chosen particles
// of one ParticleActor at points that move with this object: each frame, before the solver steps, the
// handle takes the object's world position and rotation.
//
// Made with AddComponent<ParticleHandleComponent>() (optionally with the actor), owned by its object.
//   Awake      makes the solver's handle.
//   OnEnable / OnDisable   switch it on and off with the component (enabled and active in hierarchy):
//              a handle that is off keeps its particles but pins none.
//   OnDestroy  destroys the solver's handle, letting go of everything.
// AddParticle may be called at any time after Awake; it takes the object's transform as it is at that
// moment, so a finger moved this frame grabs where it now is. The world's SoftBodyWorld service must not
// be replaced while handle or actor components live.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/softbody/SlotId.h"

namespace engine {

class ParticleActor;
class ParticleHandle;

class ParticleHandleComponent : public Component {
public:
    ParticleHandleComponent() = default;
    explicit ParticleHandleComponent(Ref<ParticleActor> actor) : actor_(actor) {}

    // Binds to another actor (or none); lets go of every particle.
    void SetActor(Ref<ParticleActor> actor);
    Ref<ParticleActor> actor() const { return actor_; }

    // Holds particle `index` of the bound actor at `worldPoint` (see ParticleHandle::AddParticle: held
    // particles are the handle's alone and are let go with its velocity). Holding a particle already
    // held changes nothing and returns false; without a bound actor, or with a bad index or point, it
    // logs a line and returns false.
    bool AddParticle(int index, Vector3 worldPoint);
    // The older form: `inverseMass` is checked and otherwise not used (see ParticleHandle).
    bool AddParticle(int index, Vector3 worldPoint, float inverseMass);
    // False when the particle was not held.
    bool RemoveParticle(int index);
    void Clear();
    bool Holds(int index) const;
    int heldCount() const;

    // The solver's handle; null before Awake and after OnDestroy.
    ParticleHandle* handle() const { return handle_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class SoftBodyWorld;
    // Called by SoftBodyWorld before each step.
    void BeforeStep();
    // Follows actor_ to the solver's actor it now names, and this object's transform.
    void Sync();
    // The synced handle, ready to take particles; null, with a log line, when it cannot.
    ParticleHandle* Bound();

    Ref<ParticleActor> actor_;
    HandleId id_;
    // The solver's handle lives exactly as long as this component's awake life (made in Awake, destroyed
    // in OnDestroy), so a direct pointer is safe, and it keeps the per-particle calls of a grab step
    // free of look-ups.
    ParticleHandle* handle_ = nullptr;
};

} // namespace engine
