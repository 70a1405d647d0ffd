#pragma once
// Line breaking of shaped text at one pixel size. Lines break after a run of spaces; the spaces at a
// break are left out of both lines. A word wider than the whole line is cut between clusters (a forced
// break), which best fit counts as not fitting.

#include "engine/ui/text/detail/ShapedText.h"

#include <vector>

namespace engine::detail {

struct LineSpan {
    int paragraph;
    int begin; // clusters [begin, end) of the paragraph, logical order
    int end;
    float width; // pixels, trailing break spaces excluded
    bool forced; // ends inside a word
};

// pixelSize: pixels per em. Without wrap, lines end only at paragraph ends and maxWidth is ignored.
std::vector<LineSpan> BreakLines(const ShapedText& text, float pixelSize, float maxWidth, bool wrap);

} // namespace engine::detail
