/*
 * Draw fetches the cached quad, puts the sprite's texture and the tint on a private material copy
 * and submits both with the object's matrix. WorldBounds works from the sprite alone, so it does
 * not need the quad to have been built. The flips swap only uv coordinates, so size and placement
 * stay the same when they change.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

const Mesh& SpriteRenderer::Quad() {
    const Sprite* s = sprite_.get();
    // Rect and pivot are compared as well as the pointer, since the same sprite object may carry
    // new values.
    if (quadSprite_ == s && s && quadRect_ == s->rect() && quadPivot_ == s->pivot() && quadFlipX_ == flipX &&
        quadFlipY_ == flipY)
        return quad_;
    quadSprite_ = s;
    quadFlipX_ = flipX;
    quadFlipY_ = flipY;
    if (!s) {
        quad_.Clear();
        return quad_;
    }
    quadRect_ = s->rect();
    quadPivot_ = s->pivot();
    Vector2 size = s->WorldSize();
    // With size 2, pivot 0.5 gives x from -1 to 1 and pivot 0 gives 0 to 2.
    float x0 = -s->pivot().x * size.x, y0 = -s->pivot().y * size.y;
    float x1 = x0 + size.x, y1 = y0 + size.y;
    Vector4 uv = s->UvRect();
    float u0 = flipX ? uv.z : uv.x, u1 = flipX ? uv.x : uv.z;
    float v0 = flipY ? uv.w : uv.y, v1 = flipY ? uv.y : uv.w;
    quad_.SetVertices({{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
    quad_.SetNormals(std::vector<Vector3>(4, Vector3(0, 0, -1)));
    quad_.SetUV({{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
    quad_.SetTriangles({0, 1, 2, 0, 2, 3});
    return quad_;
}

Bounds SpriteRenderer::WorldBounds() const {
    const Matrix4x4& placement = gameObject().transform().localToWorldMatrix();
    if (!sprite_) return Bounds(Vector3(placement[3]), Vector3(0.0f));
    Vector2 size = sprite_->WorldSize();
    Vector3 centre((0.5f - sprite_->pivot().x) * size.x, (0.5f - sprite_->pivot().y) * size.y, 0.0f);
    return Bounds(centre, Vector3(size, 0.0f)).Transformed(placement);
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera&) {
    if (!sprite_) return;
    const Mesh& quad = Quad();
    // Copied afresh on each draw; otherwise the multiplication below would compound the tint from
    // frame to frame.
    drawMaterial_ = MaterialOrDefault();
    drawMaterial_.SetMainTexture(sprite_->texture());
    const Color& tint = drawMaterial_.color();
    drawMaterial_.SetColor({tint.r * color.r, tint.g * color.g, tint.b * color.b, tint.a * color.a});
    renderer.DrawMesh(quad, drawMaterial_, gameObject().transform().localToWorldMatrix());
}

} // namespace engine
