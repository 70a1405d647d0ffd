#pragma once
// What TextLayout makes of a TextSettings: one textured quad per visible glyph, the lines, and the sizes a
// layout group asks for. A plain value, shared read-only between the layout cache and the labels that
// draw it.
//
// Coordinates are rect units with the origin at the bottom-left corner of the text's rect, y up.
// Uvs address the GlyphAtlas the layout was made with, normalised by its size at that time; v = 0 is the
// atlas's first row in memory, so a quad's top edge (max.y) takes uvTopLeft.y.

#include "engine/base/Math.h"
#include "engine/ui/text/Font.h"

#include <cstdint>
#include <vector>

namespace engine {

struct GlyphQuad {
    Vector2 min; // bottom-left corner
    Vector2 max; // top-right corner
    Vector2 uvTopLeft;
    Vector2 uvBottomRight;
    Color color;
    const Font* font = nullptr;
    uint32_t glyph = 0; // glyph id in font
    int cluster = 0;    // byte offset in the text of the first character this glyph draws
    int line = 0;
};

struct TextLine {
    int firstByte = 0; // the line's characters are bytes [firstByte, endByte) of the text,
    int endByte = 0;   // the spaces at a wrap excluded
    float left = 0;    // x extent of the line's advances
    float right = 0;
    float baseline = 0;
};

struct TextLayoutResult {
    std::vector<GlyphQuad> quads; // line by line, left to right within a line
    std::vector<TextLine> lines;  // first line first; with a negative line spacing it is the lowest
    int fontSize = 0;             // the size used: the settings' size, or the one best fit chose
    int pixelSize = 0;            // pixels per em the glyphs were rasterised at
    // Size of the text at the settings' fontSize (best fit aside): the widest line without wrapping, and
    // the height of all lines wrapped at the rect's width, nothing truncated.
    float preferredWidth = 0;
    float preferredHeight = 0;
    bool visualOrder = false; // the text was taken as already shaped and drawn as it is
    // The atlas state the uvs belong to.
    uint64_t atlasGeneration = 0;
    int atlasWidth = 0;
    int atlasHeight = 0;

    int LineCount() const { return static_cast<int>(lines.size()); }
};

} // namespace engine
