/*
 * Turns anchors, pivot, sizeDelta and anchored position into a size and a local position, and
 * writes that position into the object's Transform. Sizes are computed on demand by walking up the
 * parents; positions are pushed down by Apply, or by ApplyTree when the size may change. Since the
 * Transform can also be moved from outside, Absorb compares it with the last written place and
 * takes a difference back into anchoredPosition_. Setters therefore keep an order: Absorb, change
 * the fields, then Changed.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/detail/UiTypes.h"

#include <algorithm>

namespace engine {

namespace {
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
    return a + (b - a) * t;
}
} // namespace

RectTransform::RectTransform() {
    Apply();
}

RectTransform* RectTransform::Of(const GameObject& object) {
    for (int i = 0; i < object.componentCount(); ++i)
        if (auto* rect = detail::As<RectTransform>(object.GetComponentAt(i))) return rect;
    return nullptr;
}

RectTransform* RectTransform::parentRect() const {
    const GameObject* parent = gameObject().parent();
    if (!parent) return nullptr;
    // An empty cache is searched again on each call, so a RectTransform added later to the same
    // parent is still found.
    if (parent != parentCacheObject_ || !parentCache_) {
        parentCacheObject_ = parent;
        parentCache_ = Of(*parent);
    }
    return parentCache_.get();
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->size() : Vector2(0.0f);
}

Vector2 RectTransform::size() const {
    // Equal anchors make the first term zero, so sizeDelta_ is the size itself. With anchors 0 to
    // 1 in an 800-wide parent, a sizeDelta of -20 gives 780.
    return ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The anchor reference point in the parent's local space (the parent's pivot at the origin).
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return Vector2(0.0f);
    const Rect p = parent->rect();
    // Each axis uses its own pivot component as the lerp factor: anchors 0.2 to 0.6 with pivot 0.5
    // give 0.4, which in a centred 800-wide parent (x from -400) lies at -80.
    const Vector2 anchor = Lerp2(anchorMin_, anchorMax_, pivot_);
    return Vector2(p.x, p.y) + Vector2(p.width, p.height) * anchor;
}

void RectTransform::Absorb() const {
    const Vector3& local = transform().localPosition();
    const Vector2 now(local.x, local.y);
    // Before the first write there is nothing to compare with, so the initial anchored position
    // stands. The parent is compared too, because the same local position means another offset
    // under a new parent. If only the parent's size changed, the rect counts as unmoved, and Apply
    // places it again from its anchors.
    if (!hasWritten_ || (now == written_ && gameObject().parent() == writtenParent_)) return;
    // Someone moved the object through its Transform, or gave it a new parent: its place now is the truth.
    anchoredPosition_ = now - AnchorReference();
    written_ = now;
    writtenParent_ = gameObject().parent();
}

void RectTransform::Apply() {
    Absorb();
    const Vector2 target = AnchorReference() + anchoredPosition_;
    const Vector3& local = transform().localPosition();
    if (!hasWritten_ || local.x != target.x || local.y != target.y)
        transform().SetLocalPosition({target.x, target.y, local.z});
    written_ = target;
    writtenParent_ = gameObject().parent();
    hasWritten_ = true;
}

void RectTransform::ApplyTree() {
    Apply();
    GameObject& object = gameObject();
    // A child without a RectTransform ends the descent; rects further below it are not visited.
    for (int i = 0; i < object.childCount(); ++i)
        if (RectTransform* child = Of(object.GetChild(i))) child->ApplyTree();
}

// A pure move needs no walk down: children are placed relative to this rect's pivot and size, and
// both stay the same.
void RectTransform::Changed(bool sizeMayChange) {
    if (sizeMayChange)
        ApplyTree();
    else
        Apply();
}

Vector2 RectTransform::anchoredPosition() const {
    Absorb();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    if (anchor == anchorMin_) return;
    // An outside move must be taken in while the old anchors still hold; afterwards
    // AnchorReference would measure it from a different point.
    Absorb();
    anchorMin_ = anchor;
    Changed(true);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (anchor == anchorMax_) return;
    Absorb();
    anchorMax_ = anchor;
    Changed(true);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    Absorb();
    anchorMin_ = min;
    anchorMax_ = max;
    Changed(true);
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot == pivot_) return;
    Absorb();
    pivot_ = pivot;
    // The pivot moves the rect's own origin: children placed against this rect move with it.
    Changed(true);
}

void RectTransform::SetSizeDelta(Vector2 size) {
    if (size == sizeDelta_) return;
    Absorb();
    sizeDelta_ = size;
    Changed(true);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Absorb();
    if (position == anchoredPosition_) return;
    anchoredPosition_ = position;
    Changed(false);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (Vector2(1.0f) - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - offsetMin();
    Absorb();
    const Vector2 newSize = sizeDelta_ - change;
    // Keeps offsetMax in place. With size 100, pivot 0.5 and position 0, moving offsetMin from -50
    // to -30 gives size 80 and position 10, so offsetMax stays 50.
    const Vector2 newPosition = anchoredPosition_ + change * (Vector2(1.0f) - pivot_);
    if (newSize == sizeDelta_ && newPosition == anchoredPosition_) return;
    sizeDelta_ = newSize;
    anchoredPosition_ = newPosition;
    Changed(true);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - offsetMax();
    Absorb();
    const Vector2 newSize = sizeDelta_ + change;
    // The mirror case: weighting the change by the pivot leaves offsetMin in place.
    const Vector2 newPosition = anchoredPosition_ + change * pivot_;
    if (newSize == sizeDelta_ && newPosition == anchoredPosition_) return;
    sizeDelta_ = newSize;
    anchoredPosition_ = newPosition;
    Changed(true);
}

void RectTransform::Stretch() {
    // Needed although anchoredPosition_ is overwritten below: a pending Transform move would
    // otherwise be absorbed inside Apply and replace the zero.
    Absorb();
    anchorMin_ = Vector2(0.0f);
    anchorMax_ = Vector2(1.0f);
    sizeDelta_ = Vector2(0.0f);
    anchoredPosition_ = Vector2(0.0f);
    Changed(true);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.x, r.y, 0.0f), Vector3(r.x, r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.y, 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4& m = transform().localToWorldMatrix();
    for (Vector3& c : corners)
        c = Vector3(m * Vector4(c, 1.0f));
    return corners;
}

// For a turned rect this is the enclosing upright box, which is larger than the rect itself.
Rect RectTransform::screenRect() const {
    const auto corners = GetWorldCorners();
    Vector2 lo(corners[0]), hi(corners[0]);
    for (const Vector3& c : corners) {
        lo = glm::min(lo, Vector2(c));
        hi = glm::max(hi, Vector2(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    // Solves the size formula for sizeDelta: 300 wide in an 800-wide parent with anchors 0 to 1
    // needs -500.
    delta[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool fromMaxEdge = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = fromMaxEdge ? 1.0f : 0.0f;
    Absorb();
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // This places the pivot, not the edge: Right with inset 10, size 100 and pivot 0.5 gives -60,
    // so the right edge ends at -10. The other axis keeps its anchors and sizeDelta.
    anchoredPosition_[axis] =
        fromMaxEdge ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Changed(true);
}

bool RectTransform::ScreenToLocal(Vector2 screen, Vector2* local) const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    // The rect lies in the local z = 0 plane; solve for the point of that plane under the screen point.
    const glm::mat2 axes{Vector2(m[0]), Vector2(m[1])};
    const float det = glm::determinant(axes);
    // A zero scale on x or y, for instance, flattens the plane; local is then left unwritten.
    if (std::abs(det) < 1e-12f) return false;
    *local = glm::inverse(axes) * (screen - Vector2(m[3]));
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    if (!ScreenToLocal(screen, &local)) return false;
    // Testing in local space follows the rect's rotation and scale, unlike the bounds from
    // screenRect. Points on the edge count as inside.
    const Rect r = rect();
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

} // namespace engine
