#pragma once
// A sprite: a rectangle of a texture with a pivot, a 9-slice border and a name, as images and sprite
// renderers show it. Shared through std::shared_ptr (resource tables, records, images); the texture is
// shared with whoever else holds it. Make one with Sprite::Create.

#include "engine/base/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

namespace engine {

// Widths of the fixed edges of a sliced sprite, in texture pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

class Sprite {
public:
    // `rect` in texture pixels (origin bottom-left); `pivot` in fractions of the rect ((0.5, 0.5) is the
    // centre); `pixelsPerUnit` sets the world size of a sprite renderer's quad. A rect reaching outside
    // the texture is clamped to it. A null texture gives a sprite of a white 1 x 1 area.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot, float pixelsPerUnit = 100.0f,
                                          const SpriteBorder& border = {});
    // The whole texture, pivot at the centre, 100 pixels per unit.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& border() const { return border_; }

    // The rect in uv units of the texture: (u0, v0) bottom-left, (u1, v1) top-right.
    Vector4 UvRect() const;
    // The size in world units (rect size / pixelsPerUnit).
    Vector2 WorldSize() const;

private:
    std::string name_;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    SpriteBorder border_;
};

} // namespace engine
