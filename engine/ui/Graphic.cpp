/*
 * Keeps a graphic's quads cached in two stages so that an unchanged one costs a few comparisons.
 * The setters only mark the local quads dirty; ScreenQuads then rebuilds them through the
 * subclass's PopulateMesh and carries them into screen pixels with the object's matrix and the
 * inherited alpha. Colour and tint meet in DrawColor, which is read while the mesh is built, so
 * changing either one means a local rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <cassert>

namespace engine {

namespace {
Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
} // namespace

Graphic::Graphic() {
    if (!RectTransform::Of(gameObject())) gameObject().AddComponent<RectTransform>();
}

void Graphic::SetColor(const Color& color) {
    if (color == color_) return;
    color_ = color;
    SetVerticesDirty();
}

void Graphic::SetTint(const Color& tint) {
    if (tint == tint_) return;
    tint_ = tint;
    SetVerticesDirty();
}

Color Graphic::DrawColor() const {
    return Multiply(color_, tint_);
}

// The pointer is looked up on first use and kept, which is why rect_ is mutable. The object must
// not lose its RectTransform afterwards.
RectTransform& Graphic::rectTransform() const {
    if (!rect_) rect_ = RectTransform::Of(gameObject());
    assert(rect_ && "a Graphic's object keeps its RectTransform");
    return *rect_;
}

Canvas* Graphic::canvas() const {
    if (const UiSystem* ui = world().Service<UiSystem>())
        if (Canvas* c = ui->CanvasOf(gameObject())) return c;
    // Not below an enabled canvas: whatever canvas is above, enabled or not.
    Canvas* found = nullptr;
    // The walk goes on to the top and overwrites found, so the topmost canvas wins over nested
    // ones.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    return rectTransform().ContainsScreenPoint(screenPoint);
}

std::span<const QuadVertex> Graphic::ScreenQuads(float alpha) {
    const RectTransform& rect = rectTransform();
    const Vector2 size = rect.size();
    // A local rebuild also forces the screen stage, as the number of quads may have changed while
    // matrix and alpha did not.
    if (localDirty_ || size != builtSize_) {
        local_.clear();
        PopulateMesh(local_);
        builtSize_ = size;
        localDirty_ = false;
        screenDirty_ = true;
    }
    const Matrix4x4& m = transform().localToWorldMatrix();
    if (screenDirty_ || m != builtMatrix_ || alpha != builtAlpha_) {
        screen_.resize(local_.size());
        for (size_t i = 0; i < local_.size(); ++i) {
            QuadVertex v = local_[i];
            const Vector4 world = m * Vector4(v.position, 0.0f, 1.0f);
            v.position = Vector2(world.x, world.y);
            // Alpha of 1 or more leaves the vertices as built and negative alpha counts as 0. At
            // 0.5, a vertex alpha of 255 becomes 128.
            if (alpha < 1.0f)
                v.color.a = static_cast<std::uint8_t>(std::lround(v.color.a * std::max(0.0f, alpha)));
            screen_[i] = v;
        }
        builtMatrix_ = m;
        builtAlpha_ = alpha;
        screenDirty_ = false;
    }
    return screen_;
}

} // namespace engine
