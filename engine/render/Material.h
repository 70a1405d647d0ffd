#pragma once
// A material: which of the built-in shaders draws a surface, its colour, main texture (with tiling)
// and a small table of named float and vector parameters.
// Held through std::shared_ptr; a renderer's material() is its own copy (Clone()), so recolouring one
// slime never recolours its template or its siblings.
//
// Parameters the built-in shaders read (others are kept and ignored):
//   kGloss        0..1, how tight the highlight is (lit)               default 0.5
//   kSpecular     0..1+, strength of the highlight (lit)               default 0.5
//   kRimStrength  0..1+, strength of the rim light at grazing angles (lit)   default 0
//   kRimPower     sharpness of the rim light, typically 2..6 (lit)     default 3
//   kRimColor     rim light colour (lit, vector rgba)                  default white

#include "engine/base/Math.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

enum class ShaderKind {
    Lit,      // lit with one light, highlight and rim light; vertex colours x colour x main texture
    Unlit,    // colour x vertex colour x main texture, no lighting: backgrounds
    Sprite,   // like Unlit, alpha blended, no depth writes: sprites and 2D quads
    Particle, // camera-facing billboards and trails, alpha blended, no depth writes
};

enum class BlendMode { Opaque, Alpha, Additive };

class Material {
public:
    static constexpr const char* kGloss = "Gloss";
    static constexpr const char* kSpecular = "Specular";
    static constexpr const char* kRimStrength = "RimStrength";
    static constexpr const char* kRimPower = "RimPower";
    static constexpr const char* kRimColor = "RimColor";

    // Blend mode from the kind: Lit and Unlit opaque, Sprite and Particle alpha blended.
    explicit Material(ShaderKind shader = ShaderKind::Lit, std::string name = {});

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    ShaderKind shader() const { return shader_; }
    void SetShader(ShaderKind shader) { shader_ = shader; }
    BlendMode blendMode() const { return blend_; }
    void SetBlendMode(BlendMode blend) { blend_ = blend; }
    // Alpha and additive materials draw after the opaque ones, back to front.
    bool IsTransparent() const { return blend_ != BlendMode::Opaque; }

    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { mainTexture_ = std::move(texture); }
    // uv = uv x scale + offset.
    const Vector2& mainTextureScale() const { return textureScale_; }
    void SetMainTextureScale(const Vector2& scale) { textureScale_ = scale; }
    const Vector2& mainTextureOffset() const { return textureOffset_; }
    void SetMainTextureOffset(const Vector2& offset) { textureOffset_ = offset; }

    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    bool HasFloat(const std::string& name) const { return floats_.contains(name); }
    void SetVector(const std::string& name, const Vector4& value) { vectors_[name] = value; }
    Vector4 GetVector(const std::string& name, const Vector4& fallback = Vector4(0.0f)) const;
    bool HasVector(const std::string& name) const { return vectors_.contains(name); }

    // A copy sharing the texture (textures are replaced, not edited, through a material).
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::string name_;
    ShaderKind shader_;
    BlendMode blend_;
    Color color_ = Color::White();
    std::shared_ptr<Texture2D> mainTexture_;
    Vector2 textureScale_{1.0f, 1.0f};
    Vector2 textureOffset_{0.0f, 0.0f};
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
};

} // namespace engine
