#pragma once
// Graphic: the base of everything a canvas draws (Image, RawImage, Text). It has a colour, a flag saying
// whether pointer ray casts stop at it, and a tint that selectables and toggles set for their transitions
// without touching the colour the app chose.
//
// Owned by its object (AddComponent), which must carry a RectTransform. Only graphics that are enabled,
// on objects active in hierarchy, below a canvas, are drawn and hit by ray casts.
//
// Geometry is cached twice: the quads in the rect's own space (rebuilt when a setter marks them dirty or
// the rect's size changes) and the same quads in screen pixels (rebuilt when the transform, the inherited
// alpha or the local quads change). An unchanged UI therefore only compares a few values per graphic per
// frame. Subclasses build their quads in PopulateMesh and call SetVerticesDirty when an input changes.

#include "engine/base/Math.h"
#include "engine/render/DrawData.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <span>
#include <vector>

namespace engine {

class Canvas;
class RectTransform;

namespace detail {
class UiDrawer;
}

class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& color);
    // Pointer ray casts stop at this graphic (and find its handlers) when set.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // Multiplies the colour when drawn; set by transitions (Selectable, Toggle), white by default.
    const Color& tint() const { return tint_; }
    void SetTint(const Color& tint);

    RectTransform& rectTransform() const;
    // The canvas this graphic is drawn by (the root one), or nullptr when it is not below a canvas.
    Canvas* canvas() const;

    // True when the screen point hits this graphic: inside its rect (and, for subclasses that refine
    // it, on its visible part). Masks and canvas groups are the caller's business.
    virtual bool Raycast(Vector2 screenPoint) const;

    // The texture the quads sample, or nullptr for plain colour.
    virtual const Texture2D* mainTexture() const { return nullptr; }

    // Marks the local quads for rebuilding before the next draw.
    void SetVerticesDirty() { localDirty_ = true; }

protected:
    Graphic();
    // Quads (four vertices each, see QuadVertex) in the rect's space, pivot at the origin, colour applied.
    virtual void PopulateMesh(std::vector<QuadVertex>& quads) const = 0;
    // Runs once a frame before drawing, while the graphic is drawn; a subclass that depends on something
    // outside its setters (a text layout, a texture's content) checks it here.
    virtual void Refresh() {}
    // The colour the quads are built with: colour times tint.
    Color DrawColor() const;

private:
    friend class detail::UiDrawer;

    // The quads in screen pixels, alpha multiplied in; rebuilt only when needed.
    std::span<const QuadVertex> ScreenQuads(float alpha);

    mutable Ref<RectTransform> rect_;
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;

    bool localDirty_ = true;
    Vector2 builtSize_{-1.0f, -1.0f};
    std::vector<QuadVertex> local_;
    bool screenDirty_ = true;
    Matrix4x4 builtMatrix_{0.0f};
    float builtAlpha_ = -1.0f;
    std::vector<QuadVertex> screen_;
};

} // namespace engine
