#pragma once
// ContentSizeFitter: sizes its own rect, per axis, to the minimum or preferred size its object's layout
// inputs offer (a layout group's children, a Text's content). Typical use: the content of a scroll view
// with a VerticalLayoutGroup and verticalFit PreferredSize grows with its rows. The size is set with the
// current anchors (sizeDelta), so use anchors that do not stretch along a fitted axis.
// Owned by its object.

#include "engine/scene/Component.h"
#include "engine/ui/LayoutInput.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component, public LayoutController {
public:
    ContentSizeFitter() = default;

    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode mode) { fit_[0] = mode; }
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode mode) { fit_[1] = mode; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool controlsSelf() const override { return true; }

private:
    void Fit(int axis);

    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace engine
