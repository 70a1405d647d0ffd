#pragma once
// Text after bidi analysis and shaping, before it is broken into lines: the part of a layout that does
// not depend on size or width, so TextLayout keeps it and breaks it again for every size it tries.
// All lengths are in em; multiply by a pixel size to get pixels.

#include "engine/ui/text/Font.h"

#include <cstdint>
#include <vector>

namespace engine::detail {

struct ShapedGlyph {
    const Font* font;
    uint32_t glyph;
    float advance;
    float xOffset;
    float yOffset;
};

// The smallest unit a line may be broken around: the glyphs of one shaping cluster (a letter with its
// marks, a ligature such as lam-alef), held in the order they are drawn.
struct ShapedCluster {
    int firstGlyph;
    int glyphCount;
    int firstChar; // index into the text's code points
    int charCount;
    float advance;
    uint8_t level; // bidi embedding level: odd is right to left
    bool isSpace;  // a line may break after it; it hangs past the line's end
};

struct ShapedParagraph {
    std::vector<ShapedGlyph> glyphs;
    std::vector<ShapedCluster> clusters; // logical order
    int firstChar = 0;                   // where the paragraph starts, also when it is empty
    uint8_t baseLevel = 0;
};

struct ShapedText {
    std::vector<ShapedParagraph> paragraphs;
    std::vector<int> byteOffsets; // code point index -> byte offset in the UTF-8 text, plus its length
    bool visual = false;          // taken as already shaped and in display order
    float ascent = 0;             // of the text's own font, not of the fallback fonts it may use
    float descent = 0;
    float lineGap = 0;
};

} // namespace engine::detail
