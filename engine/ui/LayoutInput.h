#pragma once
// The two roles a component can play in layout (see LayoutRebuilder.h for when they run):
//   LayoutInput       offers sizes for its own rect: minimum, preferred and flexible, per axis. A value
//                     below 0 means "no say"; among the inputs on one object the highest layoutPriority
//                     with a say wins, ties take the largest value (LayoutUtility).
//   LayoutController  sets rects: a layout group sets its children's, a content size fitter its own.
// Both are extra bases of components (Image, Text, LayoutElement, the layout groups, ContentSizeFitter).

namespace engine {

class LayoutInput {
public:
    virtual ~LayoutInput() = default;

    // Called bottom-up before the sizes are read: the horizontal pass, then later the vertical one.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const { return 0; }
};

class LayoutController {
public:
    virtual ~LayoutController() = default;

    // Called top-down: widths first for the whole tree, heights after.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // A self controller (content size fitter) sizes its own rect, before the groups on the same object.
    virtual bool controlsSelf() const { return false; }
};

} // namespace engine
