// Where lines and glyphs go: wrapping, alignment, best fit, spacing, truncation, and the cache.

#include "TextFixture.h"

#include <cmath>
#include <map>

namespace engine::testing {
namespace {

// Reference widths and heights are measured with the same layout instead of being written down as
// numbers, so the tests check relations that don't hang on exact font metrics.
class TextPlacementTest : public TextFixture {
protected:
    void SetUp() override {
        if (Missing("Noto Sans")) GTEST_SKIP() << "needs Noto Sans (package fonts-noto-core)";
    }

    // Width of the text on one line, at the fixture's size.
    float WidthOf(const std::string& text) { return Lay(Settings(text, 10000))->preferredWidth; }
};

TEST_F(TextPlacementTest, WrapsLatinAtSpacesWithinTheWidth) {
    const std::string text = "hello world foo bar";
    float helloWorld = WidthOf("hello world");
    struct Case {
        float width;
        std::vector<std::string> lines;
    };
    // The first two widths match a line exactly, so the limit is inclusive. One unit less than
    // "hello world" moves "world" down, where it joins "foo". The space at a break belongs to
    // neither line.
    const Case cases[] = {
        {WidthOf(text), {"hello world foo bar"}},
        {helloWorld, {"hello world", "foo bar"}},
        {helloWorld - 1, {"hello", "world foo", "bar"}},
    };
    for (const Case& c : cases) {
        auto result = Lay(Settings(text, c.width));
        EXPECT_EQ(LineTexts(*result, text), c.lines) << "width " << c.width;
        for (const TextLine& line : result->lines)
            EXPECT_LE(line.right - line.left, c.width + 0.01f);
    }
}

TEST_F(TextPlacementTest, CutsAWordWiderThanTheLineAndKeepsLongLinesWhenNotWrapping) {
    const std::string text = "abcdefghij";
    // There is no space to break at, and exactly five letters fit, so the cut must fall after "e".
    float half = WidthOf("abcde");
    auto cut = Lay(Settings(text, half));
    EXPECT_EQ(LineTexts(*cut, text), (std::vector<std::string>{"abcde", "fghij"}));

    TextSettings unwrapped = Settings("hello world", WidthOf("hello"));
    unwrapped.wrap = false;
    auto result = Lay(unwrapped);
    ASSERT_EQ(result->LineCount(), 1);
    // The rect is as wide as "hello" alone, so the unwrapped line has to run past its right edge.
    EXPECT_GT(result->lines[0].right, unwrapped.rectSize.x);
}

TEST_F(TextPlacementTest, LinesOfAParagraphAndEmptyParagraphsAllCount) {
    struct Case {
        std::string text;
        int lines;
    };
    // A line break starts a new line even if nothing follows, so "a\n" has two. "\r\n" is a single
    // break, and the empty text is the exception with no lines at all.
    const Case cases[] = {{"", 0}, {"a", 1}, {"a\n", 2}, {"a\n\nb", 3}, {"a\r\nb", 2}};
    for (const Case& c : cases) {
        auto result = Lay(Settings(c.text));
        EXPECT_EQ(result->LineCount(), c.lines) << "text \"" << c.text << "\"";
    }
    auto empty = Lay(Settings(""));
    EXPECT_TRUE(empty->quads.empty());
    EXPECT_EQ(empty->preferredWidth, 0.0f);
    EXPECT_EQ(empty->preferredHeight, 0.0f);
}

TEST_F(TextPlacementTest, AlignmentPlacesTheBlockAndEachLineInTheRect) {
    const std::string text = "a wide first line\nshort";
    const float width = 600, height = 300;
    // Holding the shared pointers keeps all nine results alive, which the reference to the
    // upper-left one below depends on.
    std::map<TextAnchor, std::shared_ptr<const TextLayoutResult>> results;
    for (int anchor = 0; anchor < 9; ++anchor) {
        TextSettings settings = Settings(text, width, height);
        settings.alignment = static_cast<TextAnchor>(anchor);
        results[settings.alignment] = Lay(settings);
    }
    const TextLayoutResult& upper = *results[TextAnchor::UpperLeft];
    float block = upper.preferredHeight;
    ASSERT_GT(block, 0.0f);
    ASSERT_EQ(upper.LineCount(), 2);

    for (auto& [anchor, result] : results) {
        // Anchors count row by row, three to a row: anchor 5 is row 1, column 2, which is half-way
        // down and against the right edge.
        int row = static_cast<int>(anchor) / 3, column = static_cast<int>(anchor) % 3;
        // The block moves down by the free height: none, half of it, all of it.
        float drop = (height - block) * row / 2.0f;
        for (int i = 0; i < 2; ++i) {
            const TextLine& line = result->lines[i];
            // Heights grow upwards, so moving the block down lowers the baseline. With a rect of
            // 300 and a block of 80, row 1 lowers it by 110. The tolerance of one unit leaves room
            // for rounding.
            EXPECT_NEAR(line.baseline, upper.lines[i].baseline - drop, 1.0f)
                << "anchor " << static_cast<int>(anchor);
            float lineWidth = line.right - line.left;
            float expectedLeft = (width - lineWidth) * column / 2.0f;
            EXPECT_NEAR(line.left, expectedLeft, 0.01f)
                << "anchor " << static_cast<int>(anchor) << " line " << i;
        }
    }
    // The first line's glyphs reach up to the rect's top but not past it.
    float top = -1e9f;
    for (const GlyphQuad& quad : upper.quads)
        top = std::max(top, quad.max.y);
    EXPECT_LE(top, height);
    // 32 is the fixture's font size, so the highest glyph must lie within one font size of the
    // top.
    EXPECT_GT(top, height - 32);
    float bottom = 1e9f;
    for (const GlyphQuad& quad : results[TextAnchor::LowerLeft]->quads)
        bottom = std::min(bottom, quad.min.y);
    EXPECT_GE(bottom, -1.0f);
}

TEST_F(TextPlacementTest, BestFitPicksTheLargestSizeThatFitsAndSmallerForLongerText) {
    // Best fit chooses between 8 and 40 and overrides the fixed size of 32 that Settings fills in,
    // as the result of 40 for "Hi" shows.
    auto fit = [&](const std::string& text) {
        TextSettings settings = Settings(text, 300, 80);
        settings.bestFit = true;
        settings.minSize = 8;
        settings.maxSize = 40;
        return Lay(settings);
    };
    // Lays the text out in the same box at a fixed size, to check the choice of best fit
    // independently.
    auto heightAt = [&](const std::string& text, int size) {
        TextSettings settings = Settings(text, 300, 80);
        settings.fontSize = size;
        return Lay(settings)->preferredHeight;
    };

    EXPECT_EQ(fit("Hi")->fontSize, 40);
    const std::string longText = "a few words that need several lines in a small box";
    int chosen = fit(longText)->fontSize;
    EXPECT_LT(chosen, 40);
    EXPECT_GT(chosen, 8);
    EXPECT_LE(heightAt(longText, chosen), 80.0f);
    // The chosen size fits and the next one doesn't, which together show that it is the largest
    // that fits.
    EXPECT_GT(heightAt(longText, chosen + 1), 80.0f);
    // Twenty-one copies in all overflow the box even at size 8. The search must then settle on the
    // minimum instead of going below it.
    std::string endless = longText;
    for (int i = 0; i < 20; ++i)
        endless += " " + longText;
    EXPECT_EQ(fit(endless)->fontSize, 8) << "nothing fits: the smallest size";
}

TEST_F(TextPlacementTest, BestFitWithoutWrappingShrinksToTheWidth) {
    TextSettings settings = Settings("Hello world", 120, 200);
    // Without wrapping the text stays on one line, so the width of 120 is the limit that matters
    // here, not the height of 200.
    settings.wrap = false;
    settings.bestFit = true;
    settings.minSize = 4;
    settings.maxSize = 60;
    auto result = Lay(settings);
    ASSERT_EQ(result->LineCount(), 1);
    EXPECT_LE(result->lines[0].right - result->lines[0].left, 120.0f);
    TextSettings larger = settings;
    larger.bestFit = false;
    larger.fontSize = result->fontSize + 1;
    // The preferred width is not held to the rect, so it shows that one size more would overflow.
    EXPECT_GT(Lay(larger)->preferredWidth, 120.0f);
}

TEST_F(TextPlacementTest, NegativeLineSpacingStacksLinesUpwards) {
    TextSettings down = Settings("one\ntwo\nthree", 400, 300);
    TextSettings up = down;
    up.lineSpacing = -1.0f;
    auto a = Lay(down);
    auto b = Lay(up);
    ASSERT_EQ(a->LineCount(), 3);
    ASSERT_EQ(b->LineCount(), 3);
    // The first line lies higher, so this difference is positive for normal spacing. The flipped
    // layout is measured the other way round, from the second line to the first.
    float step = a->lines[0].baseline - a->lines[1].baseline;
    EXPECT_GT(step, 0.0f);
    EXPECT_NEAR(b->lines[1].baseline - b->lines[0].baseline, step, 1.0f);
    // The block itself stays where it was: the first line takes the last line's place.
    EXPECT_NEAR(b->lines[0].baseline, a->lines[2].baseline, 0.5f);
    EXPECT_NEAR(b->lines[2].baseline, a->lines[0].baseline, 0.5f);
    // The sign turns the order of the lines around but must not change the height of the block.
    EXPECT_EQ(b->preferredHeight, a->preferredHeight);
}

TEST_F(TextPlacementTest, LineSpacingScalesTheDistanceBetweenBaselines) {
    TextSettings single = Settings("one\ntwo", 400, 300);
    TextSettings doubled = single;
    doubled.lineSpacing = 2.0f;
    auto a = Lay(single);
    auto b = Lay(doubled);
    float stepA = a->lines[0].baseline - a->lines[1].baseline;
    float stepB = b->lines[0].baseline - b->lines[1].baseline;
    EXPECT_NEAR(stepB, 2 * stepA, 1.0f);
    // Two lines have one gap between them, so doubling the spacing adds one step to the height.
    // With a step of 40, the baselines are 80 apart and the block is 40 taller.
    EXPECT_NEAR(b->preferredHeight - a->preferredHeight, stepA, 1.0f);
}

TEST_F(TextPlacementTest, TruncateDropsTheLinesBelowTheRect) {
    const std::string text = "1\n2\n3\n4\n5";
    float oneLine = Lay(Settings("1"))->preferredHeight;
    float twoLines = Lay(Settings("1\n2"))->preferredHeight;
    TextSettings settings = Settings(text, 200, (twoLines + oneLine * 2) / 2); // room for two and a bit
    // Without truncation the lines that don't fit are still laid out, so the rect's height alone
    // removes nothing.
    EXPECT_EQ(Lay(settings)->LineCount(), 5);
    settings.truncate = true;
    auto result = Lay(settings);
    EXPECT_EQ(LineTexts(*result, text), (std::vector<std::string>{"1", "2"}));
    // The quads of dropped lines must go too, or text would still be drawn below the last line
    // that was kept.
    for (const GlyphQuad& quad : result->quads)
        EXPECT_LT(quad.line, 2);
}

TEST_F(TextPlacementTest, PreferredSizeIsTheUnwrappedWidthAndTheWrappedHeight) {
    float oneLineWidth = WidthOf("hello world");
    // Wide enough for either word but not for both, which forces exactly one break.
    auto narrow = Lay(Settings("hello world", std::max(WidthOf("hello"), WidthOf("world")) + 1));
    ASSERT_EQ(narrow->LineCount(), 2);
    EXPECT_FLOAT_EQ(narrow->preferredWidth, oneLineWidth);
    // A written line break gives the same two lines, so wrapping must lead to the same height.
    EXPECT_FLOAT_EQ(narrow->preferredHeight, Lay(Settings("hello\nworld"))->preferredHeight);
}

TEST_F(TextPlacementTest, QuadsMatchTheirGlyphPixelsAtAnyPixelDensity) {
    // Density changes the size at which glyphs are rasterised, 32 or 64 pixels, while the quads
    // stay in layout units.
    for (float density : {1.0f, 2.0f}) {
        TextSettings settings = Settings("Hg", 400, 100);
        settings.pixelsPerUnit = density;
        settings.color = Color(0.2f, 0.4f, 0.6f, 1.0f);
        auto result = Lay(settings);
        ASSERT_EQ(result->quads.size(), 2u);
        EXPECT_EQ(result->pixelSize, static_cast<int>(32 * density));
        for (const GlyphQuad& quad : result->quads) {
            // Uvs are fractions of the atlas, so multiplying by its size gives pixels. At density
            // 2, a quad 10 units wide must cover 20 of them.
            float pixelsWide = (quad.uvBottomRight.x - quad.uvTopLeft.x) * atlas.Width();
            float pixelsHigh = (quad.uvBottomRight.y - quad.uvTopLeft.y) * atlas.Height();
            EXPECT_NEAR((quad.max.x - quad.min.x) * density, pixelsWide, 0.01f);
            EXPECT_NEAR((quad.max.y - quad.min.y) * density, pixelsHigh, 0.01f);
            int ink = 0;
            // Rounding matters because the product may come out just below a whole number: 11.9999
            // would be cut to 11 and the scan would start one pixel off.
            int x0 = static_cast<int>(std::lround(quad.uvTopLeft.x * atlas.Width()));
            int y0 = static_cast<int>(std::lround(quad.uvTopLeft.y * atlas.Height()));
            for (int y = y0; y < y0 + static_cast<int>(pixelsHigh); ++y)
                for (int x = x0; x < x0 + static_cast<int>(pixelsWide); ++x)
                    ink += atlas.CoverageAt(x, y) > 128;
            // Counts pixels that are more than half covered, so uvs pointing at an empty part of
            // the atlas fail here even if their size is right.
            EXPECT_GT(ink, 4) << "the uvs point at empty atlas pixels";
            EXPECT_EQ(quad.color, settings.color);
        }
        // 'g' descends below the baseline, 'H' does not.
        EXPECT_LT(result->quads[1].min.y, result->lines[0].baseline);
        // The first quad is 'H', whose lower edge should lie on the baseline, give or take one
        // unit.
        EXPECT_NEAR(result->quads[0].min.y, result->lines[0].baseline, 1.0f);
    }
}

TEST_F(TextPlacementTest, BoldTextUsesTheBoldFace) {
    TextSettings settings = Settings("Bold");
    settings.style = FontStyle::Bold;
    auto result = Lay(settings);
    ASSERT_FALSE(result->quads.empty());
    // Comparing the font pointer shows that the quads use the very face that Find returns, not a
    // thickened regular one.
    EXPECT_EQ(result->quads[0].font, fonts.Find("Noto Sans", FontStyle::Bold));
    EXPECT_GT(result->preferredWidth, Lay(Settings("Bold"))->preferredWidth);
}

TEST_F(TextPlacementTest, UnchangedSettingsReuseTheLayoutUntilTheAtlasIsEmptied) {
    TextSettings settings = Settings("cached label");
    auto first = Lay(settings);
    uint64_t version = atlas.Version();
    // Pointer equality shows that the stored result itself came back, and the unchanged version
    // that nothing was rasterised for it.
    EXPECT_EQ(Lay(settings), first);
    EXPECT_EQ(atlas.Version(), version);

    TextSettings other = settings;
    // Each quad carries its colour, so a change of colour alone needs a result of its own.
    other.color = Color::Red();
    auto recoloured = Lay(other);
    EXPECT_NE(recoloured, first);
    EXPECT_EQ(recoloured->quads[0].color, Color::Red());

    // The stored uvs point into pixels that are now gone. The layout has to notice the new
    // generation and rebuild, although the settings are the same.
    atlas.Clear();
    auto rebuilt = Lay(settings);
    EXPECT_NE(rebuilt, first);
    EXPECT_EQ(rebuilt->atlasGeneration, atlas.Generation());
    // Allows one step for the clearing itself, so a larger number means that glyphs were
    // rasterised again.
    EXPECT_GT(atlas.Version(), version + 1) << "the glyphs went back into the emptied atlas";
}

TEST_F(TextPlacementTest, AGrownAtlasGivesFreshUvsForTheSameGlyphs) {
    // A separate atlas starts at a known small size, so the long sentence below can force it to
    // grow. It is declared before the layout that uses it.
    GlyphAtlas small(AtlasFormat::Alpha8, 64, 2048);
    TextLayout local(fonts, small);
    TextSettings settings = Settings("Ag");
    auto before = local.Layout(settings);
    // The old uvs are fractions of this width, so it must be read before the atlas grows.
    int widthBefore = small.Width();
    local.Layout(Settings("the quick brown fox jumps over the lazy dog 0123456789"));
    ASSERT_GT(small.Width(), widthBefore);

    auto after = local.Layout(settings);
    // Growing keeps the glyphs in place but makes the old fractions wrong, so the stored layout
    // can't be reused. A glyph at pixel 16 has u = 0.25 in a width of 64 and 0.125 in a width of
    // 128.
    EXPECT_NE(after, before);
    ASSERT_EQ(after->quads.size(), before->quads.size());
    for (std::size_t i = 0; i < after->quads.size(); ++i) {
        // Same atlas pixels, new normalisation.
        EXPECT_NEAR(after->quads[i].uvTopLeft.x * small.Width(), before->quads[i].uvTopLeft.x * widthBefore,
                    0.01f);
        // The place of a quad in the rect doesn't depend on the size of the atlas, so it must
        // match exactly.
        EXPECT_EQ(after->quads[i].min, before->quads[i].min);
    }
}

} // namespace
} // namespace engine::testing
