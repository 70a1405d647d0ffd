#pragma once
// TrailComponent: a trail behind its object, fed the object's position once a frame after every
// LateUpdate and drawn as a camera-facing strip with its material (Particle shader by default).
// Switching the component on (enabling it, or activating its object) starts a fresh trail, so a new
// stroke is never joined to the last one; while it is off nothing is added or drawn.
// Owned by its object; the trail and its settings are this component's own.

#include "engine/render/RendererComponent.h"
#include "engine/render/Trail.h"

#include <vector>

namespace engine {

class TrailComponent : public RendererComponent {
public:
    Trail trail;

    void Clear() { trail.Clear(); }

    int ExecutionOrder() const override { return 1000; }
    bool IsTransparent() const override { return true; }
    Bounds WorldBounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) override;

protected:
    ShaderKind DefaultShader() const override { return ShaderKind::Particle; }
    void OnEnable() override { trail.Clear(); }
    void LateUpdate() override;

private:
    std::vector<StripPoint> strip_;
};

} // namespace engine
