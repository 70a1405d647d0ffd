#pragma once
// RendererComponent: the base of every component that draws in the 3D passes (MeshRenderer,
// SpriteRenderer, ParticleSystemComponent, TrailComponent). SceneRenderer finds the enabled ones on
// active objects and calls Draw once per camera that sees their object's layer: opaque ones first in
// tree order, then transparent ones by sortingOrder and from far to near.
//
// Materials: sharedMaterial() is the material as given (a template's, possibly shared with others);
// material() is this renderer's own copy, made from the shared one the first time it is asked for,
// so recolouring or retexturing through it never changes the template or the other instances.
// Owned by its object like any component; holds its materials through std::shared_ptr.

#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class Renderer;

class RendererComponent : public Component {
public:
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    // Shares `material` with whoever else holds it (material() copies it on first use).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material (a new one of DefaultShader() when none was given).
    const std::shared_ptr<Material>& material();
    // Makes `material` this renderer's own, as it is (no copy).
    void SetMaterial(std::shared_ptr<Material> material);
    // The material drawn with: the own copy once made, else the shared one (may be null).
    const Material* drawMaterial() const { return material_.get(); }

    // Among transparent renderers, lower orders draw first (further back).
    int sortingOrder = 0;

    // Drawn after the opaque ones, back to front.
    virtual bool IsTransparent() const;
    // Where the drawn thing is, in world space (transparent ones sort by its centre).
    virtual Bounds WorldBounds() const = 0;
    // Draws into the current camera pass.
    virtual void Draw(Renderer& renderer, const Camera& camera) = 0;

protected:
    virtual ShaderKind DefaultShader() const { return ShaderKind::Lit; }
    // The material to draw with, falling back to a plain one of DefaultShader().
    const Material& MaterialOrDefault() const;

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    mutable std::shared_ptr<Material> fallback_;
};

} // namespace engine
