#pragma once
// ParticleSystemComponent: a particle effect placed by its object (the emitter's +Z is the object's
// forward), stepped once a frame after every LateUpdate and drawn as billboards with its material
// (Particle shader by default; the main texture is the particle sprite).
//   becoming enabled and active   plays when playOnAwake is set
//   becoming disabled or inactive stops and removes every particle
// Owned by its object; the effect and its settings are this component's own.

#include "engine/render/ParticleEffect.h"
#include "engine/render/RendererComponent.h"

#include <vector>

namespace engine {

class ParticleSystemComponent : public RendererComponent {
public:
    ParticleEffect effect;
    bool playOnAwake = true;

    void Play() { effect.Play(); }
    void Stop(bool clear = false) { effect.Stop(clear); }
    bool IsPlaying() const { return effect.IsPlaying(); }
    void Clear() { effect.Clear(); }
    void Emit(int count) { effect.Emit(count); }

    // After everything else of the frame has moved the emitter.
    int ExecutionOrder() const override { return 1000; }
    bool IsTransparent() const override { return true; }
    Bounds WorldBounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) override;

protected:
    ShaderKind DefaultShader() const override { return ShaderKind::Particle; }
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::vector<Billboard> billboards_;
};

} // namespace engine
