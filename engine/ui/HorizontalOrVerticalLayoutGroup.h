#pragma once
// The shared part of HorizontalLayoutGroup and VerticalLayoutGroup: children in one row (or column)
// with `spacing` between them, inside the padding.
//
// Along the row each child gets its preferred size when there is room; with less room the children
// shrink from preferred towards their minimum sizes together; extra room goes to the children's
// flexible sizes in proportion (childForceExpand gives each child a flexible size of at least 1), and
// when nobody is flexible the block is placed by childAlignment. Across the row each child takes the
// inner size, clamped between its minimum and (if it is not flexible) its preferred size.
// Sizes are set on the children only along the axes whose childControl flag is set; otherwise a
// child keeps its own size and is only positioned.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool on) { forceExpand_[0] = on; }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool on) { forceExpand_[1] = on; }
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool on) { control_[0] = on; }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool on) { control_[1] = on; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

private:
    void ChildSizes(const RectTransform& child, int axis, float* min, float* preferred,
                    float* flexible) const;

    bool vertical_;
    float spacing_ = 0.0f;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
};

} // namespace engine
