/*
 * Lays children out in a line for both the row and the column group, with vertical_ deciding which
 * axis runs along the line. CalcAlongAxis gathers the group's minimum, preferred and flexible
 * totals, and SetChildrenAlongAxis later shares out the rect's real size using those totals. It
 * therefore needs CalcAlongAxis to have run for the same axis with the same children and settings.
 * Both take their figures for a child from ChildSizes, which keeps measuring and placing in
 * agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, float* min,
                                                 float* preferred, float* flexible) const {
    if (!control_[axis]) {
        *min = *preferred = child.sizeDelta()[axis];
        *flexible = 0;
    } else {
        *min = LayoutUtility::GetMinSize(child, axis);
        *preferred = LayoutUtility::GetPreferredSize(child, axis);
        *flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their slot grows while they keep their own size and
    // are aligned inside it.
    if (forceExpand_[axis]) *flexible = std::max(*flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
    // True when the axis is at right angles to the line: axis 1 for a row, axis 0 for a column.
    const bool across = vertical_ != (axis == 1);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    const auto& children = rectChildren();
    for (const RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, &min, &preferred, &flexible);
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after each child, one too many. Three children of 100 with spacing
    // 10 and padding 20 give 350, then 340.
    if (!across && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Preferred is never reported below minimum, so the range between them, used as a divisor when
    // placing, is not negative.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = rectTransform().size()[axis];
    const float padding = axis == 0 ? this->padding().horizontal() : this->padding().vertical();
    const float alignment = AlignmentOnAxis(axis);
    const bool across = vertical_ != (axis == 1);
    const auto& children = rectChildren();

    if (across) {
        const float inner = size - padding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, &min, &preferred, &flexible);
            // With an inner size of 80, minimum 20 and preferred 50, a rigid child gets 50 and a
            // flexible one 80. The inner max keeps the upper bound from falling below the lower,
            // which std::clamp requires.
            const float space = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = GetStartOffset(axis, space);
            if (control_[axis])
                SetChildAlongAxis(*child, axis, start, space);
            else
                SetChildAlongAxis(*child, axis, start + (space - child->sizeDelta()[axis]) * alignment);
        }
        return;
    }

    float pos = axis == 0 ? this->padding().left : this->padding().top;
    float flexibleMultiplier = 0;
    // Extra room either moves the whole block, when no child is flexible, or is shared by flexible
    // size: 60 over three children of flexible 1 adds 20 to each.
    const float surplus = size - totalPreferred(axis);
    if (surplus > 0) {
        if (totalFlexible(axis) == 0)
            pos = GetStartOffset(axis, totalPreferred(axis) - padding);
        else
            flexibleMultiplier = surplus / totalFlexible(axis);
    }
    float minToPreferred = 0;
    // Fraction of the way from minimum to preferred: totals of 220 and 340 in a size of 280 give
    // 0.5. Equal totals would divide by zero, so the fraction stays 0. Below the minimum it is
    // clamped to 0 and the children run past the end.
    if (totalMin(axis) != totalPreferred(axis))
        minToPreferred =
            std::clamp((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, &min, &preferred, &flexible);
        const float childSize = min + (preferred - min) * minToPreferred + flexible * flexibleMultiplier;
        if (control_[axis])
            SetChildAlongAxis(*child, axis, pos, childSize);
        else
            SetChildAlongAxis(*child, axis, pos + (childSize - child->sizeDelta()[axis]) * alignment);
        // Advances by the slot, not by the child's own size, so uncontrolled children stay in step
        // with the totals.
        pos += childSize + spacing_;
    }
}

} // namespace engine
