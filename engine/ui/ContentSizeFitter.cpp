/*
 * Sets the rect's size on one axis (0 horizontal, 1 vertical) to the minimum or preferred size
 * LayoutUtility reports, and leaves an Unconstrained axis untouched.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rect = RectTransform::Of(gameObject());
    if (!rect || fit_[axis] == FitMode::Unconstrained) return;
    const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                      : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(static_cast<RectAxis>(axis), size);
}

} // namespace engine
