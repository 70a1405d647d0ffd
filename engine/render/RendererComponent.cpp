/*
 * Tracks whether the held material is this renderer's own, which decides if material() must copy
 * it first.
 */
#include "engine/render/RendererComponent.h"

namespace engine {

void RendererComponent::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

const std::shared_ptr<Material>& RendererComponent::material() {
    if (!ownsMaterial_) {
        material_ = material_ ? material_->Clone() : std::make_shared<Material>(DefaultShader());
        ownsMaterial_ = true;
    }
    return material_;
}

void RendererComponent::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Null is not owned, so the next material() call makes a default one.
    ownsMaterial_ = material_ != nullptr;
}

bool RendererComponent::IsTransparent() const {
    return MaterialOrDefault().IsTransparent();
}

const Material& RendererComponent::MaterialOrDefault() const {
    if (material_) return *material_;
    // Kept apart from material_ so that drawing never changes what sharedMaterial() returns.
    if (!fallback_) fallback_ = std::make_shared<Material>(DefaultShader());
    return *fallback_;
}

} // namespace engine
