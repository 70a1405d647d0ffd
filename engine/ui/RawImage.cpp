/*
 * Draws one tinted quad over the object's rect from a shared texture and a uv rect. The setters
 * mark the vertices dirty only when the value differs, and PopulateMesh builds the quad from
 * whatever is set when it runs.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/QuadBuilder.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& uv) {
    if (uv == uvRect_) return;
    uvRect_ = uv;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    // A 512 x 256 texture seen through a uv rect 0.5 wide and 1 high gives 256 x 256.
    const Vector2 size(texture_->width() * uvRect_.width, texture_->height() * uvRect_.height);
    RectTransform& rect = rectTransform();
    rect.SetSizeWithCurrentAnchors(RectAxis::Horizontal, size.x);
    rect.SetSizeWithCurrentAnchors(RectAxis::Vertical, size.y);
}

void RawImage::PopulateMesh(std::vector<QuadVertex>& quads) const {
    const Rect r = rectTransform().rect();
    detail::AddQuad(quads, {r.x, r.y}, {r.xMax(), r.yMax()}, {uvRect_.x, uvRect_.y},
                    {uvRect_.xMax(), uvRect_.yMax()}, Color32::From(DrawColor()));
}

} // namespace engine
