/*
 * Connects a particle effect to its object's life: enabling may start it, LateUpdate steps it with
 * the object's matrix, and Draw hands its billboards to the renderer.
 */
#include "engine/render/ParticleSystemComponent.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

void ParticleSystemComponent::OnEnable() {
    if (playOnAwake) effect.Play();
}

void ParticleSystemComponent::OnDisable() {
    effect.Stop(true);
}

void ParticleSystemComponent::LateUpdate() {
    effect.Simulate(world().time().deltaTime(), transform().localToWorldMatrix());
}

Bounds ParticleSystemComponent::WorldBounds() const {
    // With no particles the bounds are a point at the object, so there is still a centre to sort
    // by.
    if (effect.particleCount() == 0) return Bounds(gameObject().transform().position(), Vector3(0.0f));
    std::vector<Billboard> billboards;
    effect.BuildBillboards(billboards);
    Bounds box(billboards.front().position, Vector3(0.0f));
    for (const Billboard& b : billboards)
        box.Encapsulate(b.position);
    return box;
}

void ParticleSystemComponent::Draw(Renderer& renderer, const Camera&) {
    // BuildBillboards appends, so the last draw's entries must go first; the vector's capacity is
    // reused.
    billboards_.clear();
    effect.BuildBillboards(billboards_);
    if (!billboards_.empty()) renderer.DrawBillboards(billboards_, MaterialOrDefault());
}

} // namespace engine
