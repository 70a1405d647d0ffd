/*
 * Ties a solver handle to a scene object's life and keeps it in step with the object. Sync is the
 * centre: it binds the handle to whatever actor the reference now names and copies the object's
 * transform, and it runs on waking, on SetActor, before each step and before each grab. Calls made
 * while there is no handle do nothing and report false or zero, and AddParticle also logs.
 */
#include "engine/softbody/ParticleHandleComponent.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/softbody/ParticleActor.h"
#include "engine/softbody/SoftBodyWorld.h"

namespace engine {

void ParticleHandleComponent::Awake() {
    SoftBodyWorld& service = SoftBodyWorld::Of(world());
    service.Register(*this);
    id_ = service.solver().CreateHandle();
    handle_ = service.solver().GetHandle(id_);
    handle_->SetEnabled(isActiveAndEnabled());
    Sync();
}

void ParticleHandleComponent::OnEnable() {
    if (ParticleHandle* h = handle()) h->SetEnabled(true);
}

void ParticleHandleComponent::OnDisable() {
    if (ParticleHandle* h = handle()) h->SetEnabled(false);
}

void ParticleHandleComponent::OnDestroy() {
    // The service is looked up again and may be gone; its solver is then not touched.
    if (SoftBodyWorld* service = world().Service<SoftBodyWorld>()) service->solver().DestroyHandle(id_);
    id_ = {};
    handle_ = nullptr;
}

void ParticleHandleComponent::SetActor(Ref<ParticleActor> actor) {
    actor_ = actor;
    if (ParticleHandle* h = handle()) {
        // Sync rebinds when the id differs, so setting the same actor again would otherwise keep
        // the old holds.
        h->Clear();
        Sync();
    }
}

void ParticleHandleComponent::Sync() {
    ParticleHandle* h = handle();
    if (!h) return;
    // An actor component that has not woken still has a null id; the handle stays unbound until a
    // later Sync finds the real one.
    const ActorId wanted = actor_ ? actor_->id() : ActorId{};
    // SetActor lets go of everything, so calling it without this test would drop the grip at every
    // step.
    if (h->BoundActor() != wanted) h->SetActor(wanted);
    h->SetTransform(transform().position(), transform().rotation());
}

void ParticleHandleComponent::BeforeStep() {
    Sync();
}

bool ParticleHandleComponent::AddParticle(int index, Vector3 worldPoint, float inverseMass) {
    ParticleHandle* h = Bound();
    return h && h->AddParticle(index, worldPoint, inverseMass);
}

bool ParticleHandleComponent::AddParticle(int index, Vector3 worldPoint) {
    ParticleHandle* h = Bound();
    return h && h->AddParticle(index, worldPoint);
}

ParticleHandle* ParticleHandleComponent::Bound() {
    ParticleHandle* h = handle();
    if (!h) {
        Log::Error("softbody: ParticleHandleComponent::AddParticle before the component woke");
        return nullptr;
    }
    // Comes before the grab because the offset is measured from the handle's transform, and
    // because the actor may have woken since the last Sync.
    Sync();
    if (h->BoundActor().IsNull()) {
        Log::Error("softbody: ParticleHandleComponent::AddParticle on '" + gameObject().name() +
                   "' without a live actor; call SetActor first");
        return nullptr;
    }
    return h;
}

bool ParticleHandleComponent::RemoveParticle(int index) {
    ParticleHandle* h = handle();
    return h && h->RemoveParticle(index);
}

void ParticleHandleComponent::Clear() {
    if (ParticleHandle* h = handle()) h->Clear();
}

bool ParticleHandleComponent::Holds(int index) const {
    const ParticleHandle* h = handle();
    return h && h->Holds(index);
}

int ParticleHandleComponent::heldCount() const {
    const ParticleHandle* h = handle();
    return h ? h->HeldCount() : 0;
}

} // namespace engine
