#pragma once
// LayoutRebuilder: runs layout over a UI subtree. The UiSystem runs it on every canvas in the Render
// phase, before drawing; code that needs the result at once (to read a content size a layout group just
// changed) calls ForceRebuildLayoutImmediate on the subtree's root.
//
// One run, over the objects active in hierarchy:
//   1 CalculateLayoutInputHorizontal on every LayoutInput, children before parents
//   2 SetLayoutHorizontal on every LayoutController, parents before children (self controllers first)
//   3 CalculateLayoutInputVertical, children before parents
//   4 SetLayoutVertical, parents before children
// so a Text's preferred height is measured at the width its group has just given it.
// Stateless; nothing to make or destroy.

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

} // namespace engine
