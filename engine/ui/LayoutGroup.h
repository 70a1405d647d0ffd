#pragma once
// LayoutGroup: the base of the components that place their children's rects (horizontal, vertical,
// grid). The children it places are the active child objects with a RectTransform that do not ignore
// layout, in sibling order. It is also a LayoutInput: its sizes are what its children need.
// Owned by its object; it drives the children's anchors, positions and (when it controls them) sizes,
// so values set on those by hand are overwritten at the next layout.
//
// childAlignment places the children as a block when they do not fill the rect: the upper-left corner
// by default.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/text/TextSettings.h"

#include <vector>

namespace engine {

class RectTransform;

class LayoutGroup : public Component, public LayoutInput, public LayoutController {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& padding) { padding_ = padding; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

    // Collects the children it places (call before the sizes are read).
    void CalculateLayoutInputHorizontal() override;

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

protected:
    LayoutGroup() = default;
    RectTransform& rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return children_; }

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float totalMin(int axis) const { return totalMin_[axis]; }
    float totalPreferred(int axis) const { return totalPreferred_[axis]; }
    float totalFlexible(int axis) const { return totalFlexible_[axis]; }
    // 0 at the left / top, 0.5 in the middle, 1 at the right / bottom.
    float AlignmentOnAxis(int axis) const;
    // Where a block of `requiredSpace` (padding excluded) starts along the axis: from the left edge for
    // x, down from the top edge for y.
    float GetStartOffset(int axis, float requiredSpace) const;
    // Places a child `pos` from the left (x) or down from the top (y) edge, anchored to the upper-left
    // corner; with size >= 0 it also sets the child's size along the axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.0f);

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    // Raw pointers live only from the horizontal input pass to the end of that layout run.
    std::vector<RectTransform*> children_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

} // namespace engine
