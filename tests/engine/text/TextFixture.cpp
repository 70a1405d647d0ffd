/*
 * Turns a finished layout back into strings and glyph ids that tests can compare, using byte
 * offsets into the same UTF-8 text the layout was made from.
 */
#include "TextFixture.h"

namespace engine::testing {

namespace {
// Expects the first byte of a valid sequence: 0xD8 gives 2, 0xE2 gives 3.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    return 2;
}
} // namespace

std::string TextFixture::Drawn(const TextLayoutResult& result, const std::string& text, int line) {
    std::string drawn;
    int previous = -1;
    for (const GlyphQuad& quad : result.quads) {
        if (line >= 0 && quad.line != line) continue;
        // Compares with the previous quad alone, so the quads of one cluster must be neighbours.
        if (quad.cluster == previous) continue; // marks and ligature parts of the same cluster
        previous = quad.cluster;
        drawn += text.substr(quad.cluster, SequenceLength(static_cast<unsigned char>(text[quad.cluster])));
    }
    return drawn;
}

std::string TextFixture::Reversed(const std::string& text) {
    std::string reversed;
    for (std::size_t at = 0; at < text.size();) {
        int length = SequenceLength(static_cast<unsigned char>(text[at]));
        // Each code point goes in front of the earlier ones with its bytes kept in order.
        reversed.insert(0, text.substr(at, length));
        at += length;
    }
    return reversed;
}

std::vector<uint32_t> TextFixture::Glyphs(const TextLayoutResult& result) {
    std::vector<uint32_t> glyphs;
    for (const GlyphQuad& quad : result.quads)
        glyphs.push_back(quad.glyph);
    return glyphs;
}

std::vector<std::string> TextFixture::LineTexts(const TextLayoutResult& result, const std::string& text) {
    std::vector<std::string> lines;
    for (const TextLine& line : result.lines)
        lines.push_back(text.substr(line.firstByte, line.endByte - line.firstByte));
    return lines;
}

} // namespace engine::testing
