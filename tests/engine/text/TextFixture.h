#pragma once
// Shared set-up of the text tests: the installed fonts, an atlas and a layout, and readers that turn a
// layout back into what a person would see.

#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

class TextFixture : public ::testing::Test {
protected:
    FontLibrary fonts;
    GlyphAtlas atlas;
    TextLayout layout{fonts, atlas};

    // True when a family a test draws with is not installed (fonts-noto-core provides them).
    bool Missing(const std::string& family) { return !fonts.IsInstalled(family); }

    static TextSettings Settings(const std::string& text, float width = 1000, float height = 200) {
        TextSettings settings;
        settings.text = text;
        settings.fontSize = 32;
        settings.rectSize = {width, height};
        return settings;
    }

    std::shared_ptr<const TextLayoutResult> Lay(const TextSettings& settings) {
        return layout.Layout(settings);
    }

    // The characters the quads draw, left to right, one per cluster (a ligature shows its first one).
    static std::string Drawn(const TextLayoutResult& result, const std::string& text, int line = -1);
    // The glyph ids of the quads, left to right.
    static std::vector<uint32_t> Glyphs(const TextLayoutResult& result);
    // The text with its code points in reverse order.
    static std::string Reversed(const std::string& text);
    // The text of each line, from the lines' byte ranges.
    static std::vector<std::string> LineTexts(const TextLayoutResult& result, const std::string& text);
};

} // namespace engine::testing

#define REQUIRE_FONT(family)                                                                                 \
    do {                                                                                                     \
        if (Missing(family)) GTEST_SKIP() << "needs the font " family " (package fonts-noto-core)";          \
    } while (0)
