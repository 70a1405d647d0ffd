#pragma once
// SpriteRenderer: draws a sprite as a quad in the object's XY plane (facing -Z, towards a camera that
// looks along +Z), sized by the sprite's pixels per unit and placed around its pivot, tinted by
// `color`. Its material defaults to the Sprite shader; the sprite's texture replaces the material's.
// See RendererComponent for materials and draw order.

#include "engine/render/Mesh.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

class SpriteRenderer : public RendererComponent {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)) {}

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color = Color::White();
    bool flipX = false, flipY = false;

    Bounds WorldBounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) override;

protected:
    ShaderKind DefaultShader() const override { return ShaderKind::Sprite; }

private:
    // The quad for the current sprite and flips, remade only when they change.
    const Mesh& Quad();

    std::shared_ptr<Sprite> sprite_;
    Mesh quad_;
    const Sprite* quadSprite_ = nullptr;
    Rect quadRect_;
    Vector2 quadPivot_{0.0f};
    bool quadFlipX_ = false, quadFlipY_ = false;
    Material drawMaterial_;
};

} // namespace engine
