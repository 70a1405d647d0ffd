/*
 * Derives a material's starting blend mode from its shader kind and looks up named parameters
 * without adding missing ones.
 */
#include "engine/render/Material.h"

namespace engine {

// The kind decides the blend mode only here; a later SetShader leaves the blend mode as it is.
Material::Material(ShaderKind shader, std::string name)
    : name_(std::move(name)), shader_(shader),
      blend_(shader == ShaderKind::Sprite || shader == ShaderKind::Particle ? BlendMode::Alpha
                                                                            : BlendMode::Opaque) {}

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

Vector4 Material::GetVector(const std::string& name, const Vector4& fallback) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? fallback : it->second;
}

} // namespace engine
