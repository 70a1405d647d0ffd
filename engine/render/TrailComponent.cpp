/*
 * Feeds the object's position to the trail in LateUpdate, then rebuilds the strip from it for
 * bounds and for drawing.
 */
#include "engine/render/TrailComponent.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

void TrailComponent::LateUpdate() {
    trail.Update(world().time().deltaTime(), transform().position());
}

Bounds TrailComponent::WorldBounds() const {
    std::vector<StripPoint> strip;
    trail.BuildStrip(strip);
    // Starting at the object's position gives a usable box even when the strip is empty.
    Bounds box(gameObject().transform().position(), Vector3(0.0f));
    for (const StripPoint& p : strip)
        box.Encapsulate(p.position);
    return box;
}

void TrailComponent::Draw(Renderer& renderer, const Camera&) {
    // BuildStrip appends, so last frame's points must go first.
    strip_.clear();
    trail.BuildStrip(strip_);
    if (strip_.size() >= 2) renderer.DrawStrip(strip_, MaterialOrDefault());
}

} // namespace engine
