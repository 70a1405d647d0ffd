/*
 * Gathers the children a group places and gives derived groups the arithmetic for placing them.
 * The horizontal input pass rebuilds the child list, so it must run before that list is used.
 * Sizes stored per axis (0 width, 1 height) feed the LayoutInput getters.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <cassert>

namespace engine {

RectTransform& LayoutGroup::rectTransform() const {
    RectTransform* rect = RectTransform::Of(gameObject());
    assert(rect && "a layout group sits on a UI object");
    return *rect;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    const GameObject& object = gameObject();
    for (int i = 0; i < object.childCount(); ++i) {
        GameObject& child = object.GetChild(i);
        if (!child.activeInHierarchy()) continue;
        RectTransform* rect = RectTransform::Of(child);
        if (rect && !LayoutUtility::IgnoresLayout(*rect)) children_.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Integer division and remainder split the anchor into row and column: value 5 gives 1 on x
    // and 0.5 on y.
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
    const float padding = axis == 0 ? padding_.horizontal() : padding_.vertical();
    const float available = rectTransform().size()[axis];
    // Width 300, padding 10 on each side and a block of 200 leave 80; centred, the block starts at
    // 10 + 40 = 50. A negative surplus shifts it back past the padding.
    const float surplus = available - (requiredSpace + padding);
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Children hang from the parent's upper-left corner: x grows right, y grows down from the top.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    Vector2 delta = child.sizeDelta();
    if (size >= 0) delta[axis] = size;
    child.SetSizeDelta(delta);
    const float extent = delta[axis];
    Vector2 position = child.anchoredPosition();
    const float pivot = child.pivot()[axis];
    // Converts an edge distance to a pivot position: pos 10, extent 50 and pivot 0.5 give x = 35
    // or y = -35.
    position[axis] = axis == 0 ? pos + extent * pivot : -pos - extent * (1.0f - pivot);
    child.SetAnchoredPosition(position);
}

} // namespace engine
