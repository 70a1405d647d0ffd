/*
 * Builds sprites whose rectangle is kept inside the texture, and converts that rectangle to uv and
 * world units.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit,
                                       const SpriteBorder& border) {
    auto sprite = std::make_shared<Sprite>();
    float w = texture ? static_cast<float>(texture->width()) : 1.0f;
    float h = texture ? static_cast<float>(texture->height()) : 1.0f;
    float x0 = std::clamp(rect.x, 0.0f, w), y0 = std::clamp(rect.y, 0.0f, h);
    // Using x0 and y0 as lower limits keeps the size from going negative. On a texture 64 wide, x
    // 50 with width 30 becomes width 14, and x 100 gives width 0 at 64.
    float x1 = std::clamp(rect.xMax(), x0, w), y1 = std::clamp(rect.yMax(), y0, h);
    sprite->rect_ = {x0, y0, x1 - x0, y1 - y0};
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    sprite->border_ = border;
    // The name must be read before the texture pointer is moved away.
    if (texture) sprite->name_ = texture->name();
    sprite->texture_ = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    // Measured in its own statement because the call below moves the texture.
    Rect whole{0, 0, texture ? static_cast<float>(texture->width()) : 1.0f,
               texture ? static_cast<float>(texture->height()) : 1.0f};
    return Create(std::move(texture), whole, {0.5f, 0.5f});
}

Vector4 Sprite::UvRect() const {
    // Without a texture area to divide by, the full uv range is returned.
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {0, 0, 1, 1};
    float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.xMax() / w, rect_.yMax() / h};
}

Vector2 Sprite::WorldSize() const {
    // Create replaces a pixelsPerUnit of zero or less with 100, so the divisor is positive; 50
    // pixels at 100 give 0.5 units.
    return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_};
}

} // namespace engine
