#pragma once
// RectTransform: the rectangle of a UI object, placed in its parent's rectangle by anchors and a pivot.
// Every UI object carries one (added by the builder with AddComponent<RectTransform>()); it lives and dies
// with its object. The canvas at the root of a UI tree sizes its own rectangle from the screen.
//
// Units are canvas units: a canvas scales its tree by its scale factor, so one unit is scaleFactor screen
// pixels. The object's Transform stays the truth for where it is drawn: the rect writes the transform's
// local x and y (its pivot point in the parent's rect), and keeps its local scale and rotation, which
// scale and turn the drawn rect around the pivot. Moving the Transform directly (a slide animation) moves
// the rect: anchoredPosition() reads the new place.
//
//   size             = parent size * (anchorMax - anchorMin) + sizeDelta
//   local x, y       = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
//   offsetMin / Max  = the distances of the rect's lower-left / upper-right corner from its anchors
//
// Changes are applied at once, to this rect and to every rect below it, so rects and transforms read
// correct values straight after a setter. Layout groups and content size fitters run in the Render phase
// (or on demand, LayoutRebuilder::ForceRebuildLayoutImmediate) and set the rects they drive.

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <array>

namespace engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

class RectTransform : public Component {
public:
    RectTransform();

    // The RectTransform of an object, or nullptr.
    static RectTransform* Of(const GameObject& object);

    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    // Fractions of the rect: (0, 0) lower-left, (0.5, 0.5) centre.
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size);
    // The pivot's offset from the anchor reference point, canvas units.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // Fills the parent: anchors (0, 0)-(1, 1) and both offsets zero.
    void Stretch();

    // The rect in its own local space: x, y are the lower-left corner relative to the pivot.
    Rect rect() const;
    Vector2 size() const;
    // Corners in the object's local space and in world space (screen pixels under an overlay canvas),
    // in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // The screen pixels the rect covers: the bounds of its world corners.
    Rect screenRect() const;

    // Sets sizeDelta so the rect is `size` along the axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors the rect to one edge of its parent, `inset` from it, `size` long across that edge.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // A screen point in the rect's local space (pivot at 0). False when the transform cannot be inverted.
    bool ScreenToLocal(Vector2 screen, Vector2* local) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // The RectTransform of the parent object, or nullptr.
    RectTransform* parentRect() const;

    // Writes the transform's local position from the anchored position (after taking in any move made
    // through the Transform), here and below. Setters do this already; the canvas calls it on its tree
    // when the screen changes.
    void ApplyTree();

private:
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;
    // Takes a move made through the Transform (or a new parent) into anchoredPosition_.
    void Absorb() const;
    void Apply();
    void Changed(bool sizeMayChange);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_{0.0f, 0.0f};
    // What Apply last wrote into the transform, and under which parent (compared, never followed).
    mutable Vector2 written_{0.0f, 0.0f};
    mutable const GameObject* writtenParent_ = nullptr;
    mutable bool hasWritten_ = false;
    mutable Ref<RectTransform> parentCache_;
    mutable const GameObject* parentCacheObject_ = nullptr;
};

} // namespace engine
