#include "engine/ui/text/detail/BreakLines.h"

namespace engine::detail {

namespace {
// Widths are sums of floats; a line measured at exactly the rect's width must still fit it.
constexpr float kWidthTolerance = 0.01f;

void BreakParagraph(const ShapedParagraph& paragraph, int index, float pixelSize, float maxWidth, bool wrap,
                    std::vector<LineSpan>& lines) {
    const std::vector<ShapedCluster>& clusters = paragraph.clusters;
    int count = static_cast<int>(clusters.size());
    if (count == 0) {
        lines.push_back({index, 0, 0, 0.0f, false});
        return;
    }
    int start = 0;
    while (start < count) {
        float width = 0;
        int spaceStart = -1; // first space of the run of spaces the scan is in
        float widthBeforeSpaces = 0;
        int breakEnd = -1; // the last place the line may end, and where the next one then starts
        int breakNext = -1;
        float breakWidth = 0;
        int at = start;
        for (; at < count; ++at) {
            float advance = clusters[at].advance * pixelSize;
            if (clusters[at].isSpace) {
                if (spaceStart < 0) {
                    spaceStart = at;
                    widthBeforeSpaces = width;
                }
                width += advance;
                continue;
            }
            if (spaceStart >= 0) {
                if (spaceStart > start) { // leading spaces are content, not a break
                    breakEnd = spaceStart;
                    breakNext = at;
                    breakWidth = widthBeforeSpaces;
                }
                spaceStart = -1;
            }
            if (wrap && at > start && width + advance > maxWidth + kWidthTolerance) break;
            width += advance;
        }
        if (at == count) {
            lines.push_back({index, start, count, width, false});
            return;
        }
        if (breakEnd > start) {
            lines.push_back({index, start, breakEnd, breakWidth, false});
            start = breakNext;
        } else {
            lines.push_back({index, start, at, width, true});
            start = at;
        }
    }
}
} // namespace

std::vector<LineSpan> BreakLines(const ShapedText& text, float pixelSize, float maxWidth, bool wrap) {
    std::vector<LineSpan> lines;
    for (int p = 0; p < static_cast<int>(text.paragraphs.size()); ++p)
        BreakParagraph(text.paragraphs[p], p, pixelSize, maxWidth, wrap, lines);
    return lines;
}

} // namespace engine::detail
