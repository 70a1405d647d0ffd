/*
 * Checks the bitmap that glyphs are rasterised into: packing, growing, emptying and the two pixel
 * formats. Glyph() returns a rect inside the bitmap, and the helpers read that rect back pixel by
 * pixel. Version() shows whether the bitmap changed, while Generation() shows whether it was
 * emptied, which makes older rects stale. Each test builds its own atlas, often with a start size
 * and a largest size chosen to force one behaviour.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/base/Log.h"
#include "engine/ui/text/FontLibrary.h"

#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

class GlyphAtlasTest : public ::testing::Test {
protected:
    // Skipping or failing here keeps the test body from running, so the bodies may dereference
    // font without checking it.
    void SetUp() override {
        if (!fonts.IsInstalled("Noto Sans"))
            GTEST_SKIP() << "needs the font Noto Sans (package fonts-noto-core)";
        font = fonts.Find("Noto Sans");
        ASSERT_NE(font, nullptr);
    }

    // The atlas is asked for glyph ids, not characters, and ids belong to one font. Use this just
    // for the shared font.
    uint32_t G(char32_t cp) const { return font->GlyphFor(cp); }

    static int CoverageSum(const GlyphAtlas& atlas, const AtlasGlyph& glyph) {
        int sum = 0;
        for (int y = glyph.y; y < glyph.y + glyph.height; ++y)
            for (int x = glyph.x; x < glyph.x + glyph.width; ++x)
                sum += atlas.CoverageAt(x, y);
        return sum;
    }

    // Values are collected row by row from the glyph's own corner, so two copies of a glyph
    // compare equal wherever they lie in their atlases.
    static std::vector<uint8_t> Coverage(const GlyphAtlas& atlas, const AtlasGlyph& glyph) {
        std::vector<uint8_t> values;
        for (int y = glyph.y; y < glyph.y + glyph.height; ++y)
            for (int x = glyph.x; x < glyph.x + glyph.width; ++x)
                values.push_back(atlas.CoverageAt(x, y));
        return values;
    }

    FontLibrary fonts;
    const Font* font = nullptr;
};

TEST_F(GlyphAtlasTest, RasterisesAGlyphIntoItsRectOnceAndBumpsTheVersion) {
    GlyphAtlas atlas;
    uint64_t before = atlas.Version();
    auto glyph = atlas.Glyph(*font, G(U'A'), 32);
    ASSERT_TRUE(glyph);
    EXPECT_GT(glyph->width, 10);
    EXPECT_GT(glyph->height, 15);
    EXPECT_GT(glyph->top, 15); // a capital stands on the baseline
    // The sum must exceed one fully covered row: for a width of 20, more than 5100.
    EXPECT_GT(CoverageSum(atlas, *glyph), 255 * glyph->width);
    // The padding ring around the glyph stays empty.
    for (int x = glyph->x - 1; x <= glyph->x + glyph->width; ++x) {
        EXPECT_EQ(atlas.CoverageAt(x, glyph->y - 1), 0);
        EXPECT_EQ(atlas.CoverageAt(x, glyph->y + glyph->height), 0);
    }
    uint64_t after = atlas.Version();
    EXPECT_GT(after, before);

    auto again = atlas.Glyph(*font, G(U'A'), 32);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->x, glyph->x);
    EXPECT_EQ(again->y, glyph->y);
    // An unchanged version shows that the second request was answered without touching the bitmap.
    EXPECT_EQ(atlas.Version(), after);
}

TEST_F(GlyphAtlasTest, ASpaceTakesNoRoomAndChangesNothing) {
    GlyphAtlas atlas;
    uint64_t before = atlas.Version();
    auto space = atlas.Glyph(*font, G(U' '), 32);
    // An empty glyph still counts as a success, unlike one that is too large, which gives a false
    // result.
    ASSERT_TRUE(space);
    EXPECT_EQ(space->width, 0);
    EXPECT_EQ(space->height, 0);
    EXPECT_EQ(atlas.Version(), before);
}

TEST_F(GlyphAtlasTest, PacksManyGlyphsWithoutOverlapInsideTheBitmap) {
    // Three sizes of 94 characters make 282 requests, far more than the 128 pixel start is meant
    // to hold, with room to grow up to 2048.
    GlyphAtlas atlas(AtlasFormat::Alpha8, 128, 2048);
    std::vector<AtlasGlyph> placed;
    for (int size : {12, 24, 40})
        for (char32_t cp = U'!'; cp <= U'~'; ++cp) {
            auto glyph = atlas.Glyph(*font, G(cp), size);
            ASSERT_TRUE(glyph);
            if (glyph->width > 0) placed.push_back(*glyph);
        }
    // Rects from before an emptying could share pixels with later ones, so the overlap check below
    // needs a single generation.
    ASSERT_EQ(atlas.Generation(), 1u) << "the atlas should have grown, not emptied";
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const AtlasGlyph& a = placed[i];
        // Starting at 1 leaves space for the padding pixel at the left and top edges.
        EXPECT_GE(a.x, 1);
        EXPECT_GE(a.y, 1);
        EXPECT_LE(a.x + a.width, atlas.Width());
        EXPECT_LE(a.y + a.height, atlas.Height());
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const AtlasGlyph& b = placed[j];
            // One free axis is enough: two glyphs may share columns if their rows are separate.
            // Starting j at i + 1 tests each pair once.
            bool apart = a.x + a.width < b.x + 1 || b.x + b.width < a.x + 1 || a.y + a.height < b.y + 1 ||
                         b.y + b.height < a.y + 1;
            EXPECT_TRUE(apart) << "glyphs " << i << " and " << j << " touch";
        }
    }
}

TEST_F(GlyphAtlasTest, GrowsWhenFullAndKeepsEveryEarlierGlyphWhereItWas) {
    GlyphAtlas atlas(AtlasFormat::Alpha8, 32, 1024);
    auto first = atlas.Glyph(*font, G(U'Q'), 20);
    ASSERT_TRUE(first);
    // The pixels are copied now because growing changes the bitmap that they are compared with
    // later.
    std::vector<uint8_t> pixels = Coverage(atlas, *first);
    for (char32_t cp = U'a'; cp <= U'z'; ++cp)
        ASSERT_TRUE(atlas.Glyph(*font, G(cp), 20));

    EXPECT_GT(atlas.Width(), 32);
    EXPECT_EQ(atlas.Width(), atlas.Height());
    // Alpha8 uses one byte per pixel, so the byte count equals the area.
    EXPECT_EQ(atlas.Pixels().size(), static_cast<std::size_t>(atlas.Width() * atlas.Height()));
    EXPECT_EQ(atlas.Generation(), 1u);
    auto same = atlas.Glyph(*font, G(U'Q'), 20);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->x, first->x);
    EXPECT_EQ(same->y, first->y);
    EXPECT_EQ(Coverage(atlas, *same), pixels);
}

TEST_F(GlyphAtlasTest, EmptiesItselfWhenFullAtTheLargestSizeAndRasterisesAgain) {
    // The start size is also the largest size, so a full atlas can't grow and has to empty itself.
    GlyphAtlas atlas(AtlasFormat::Alpha8, 64, 64);
    auto first = atlas.Glyph(*font, G(U'W'), 24);
    ASSERT_TRUE(first);
    std::vector<uint8_t> pixels = Coverage(atlas, *first);
    // The loop stops at the first emptying. Going on might cause another one, and the check for
    // generation 2 would fail.
    for (char32_t cp = U'a'; cp <= U'z' && atlas.Generation() == 1; ++cp)
        ASSERT_TRUE(atlas.Glyph(*font, G(cp), 24));
    ASSERT_EQ(atlas.Generation(), 2u);
    EXPECT_EQ(atlas.Width(), 64);

    auto again = atlas.Glyph(*font, G(U'W'), 24);
    ASSERT_TRUE(again);
    // After an emptying the glyph may land elsewhere, so its pixels are compared and its position
    // is not.
    EXPECT_EQ(Coverage(atlas, *again), pixels);
}

TEST_F(GlyphAtlasTest, RefusesAGlyphLargerThanTheLargestAtlasAndSaysSoOnce) {
    GlyphAtlas atlas(AtlasFormat::Alpha8, 64, 64);
    LogCapture capture;
    EXPECT_FALSE(atlas.Glyph(*font, G(U'M'), 200));
    EXPECT_FALSE(atlas.Glyph(*font, G(U'W'), 200));
    EXPECT_EQ(capture.Count("larger than the largest glyph atlas"), 1);
    EXPECT_EQ(atlas.Generation(), 1u) << "a glyph that can never fit must not empty the atlas";
}

TEST_F(GlyphAtlasTest, RgbaAtlasHoldsWhiteWithTheSameCoverageInAlpha) {
    GlyphAtlas alpha(AtlasFormat::Alpha8);
    GlyphAtlas rgba(AtlasFormat::Rgba32);
    auto a = alpha.Glyph(*font, G(U'g'), 30);
    auto b = rgba.Glyph(*font, G(U'g'), 30);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(rgba.BytesPerPixel(), 4);
    EXPECT_EQ(rgba.Pixels().size(), static_cast<std::size_t>(rgba.Width() * rgba.Height() * 4));
    EXPECT_EQ(Coverage(rgba, *b), Coverage(alpha, *a));
    const std::vector<uint8_t>& pixels = rgba.Pixels();
    // Byte index of the rect's middle pixel, at four bytes a pixel. A 10 by 20 glyph at (1, 1) in
    // an atlas 256 wide gives (11 * 256 + 6) * 4 = 11288.
    std::size_t at =
        (static_cast<std::size_t>(b->y + b->height / 2) * rgba.Width() + b->x + b->width / 2) * 4;
    // The colour bytes are white whatever the coverage, so it doesn't matter whether the middle
    // pixel lies on ink.
    EXPECT_EQ(pixels[at], 255);
    EXPECT_EQ(pixels[at + 1], 255);
    EXPECT_EQ(pixels[at + 2], 255);
}

TEST_F(GlyphAtlasTest, SyntheticItalicSlantsTheOutlines) {
    if (!fonts.IsInstalled("Noto Sans Arabic")) GTEST_SKIP() << "needs the font Noto Sans Arabic";
    const Font* regular = fonts.Find("Noto Sans Arabic", FontStyle::Normal);
    const Font* slanted = fonts.Find("Noto Sans Arabic", FontStyle::Italic);
    ASSERT_TRUE(slanted->SyntheticItalic());
    GlyphAtlas atlas;
    // One id serves both fonts, which relies on the slanted one being made from the regular face.
    // The atlas must still keep their bitmaps apart.
    uint32_t glyph = regular->GlyphFor(U'\u0644');
    auto upright = atlas.Glyph(*regular, glyph, 40);
    auto italic = atlas.Glyph(*slanted, glyph, 40);
    ASSERT_TRUE(upright && italic);
    // The tall lam leans right when slanted, so its bitmap gets wider.
    EXPECT_GT(italic->width, upright->width);
}

} // namespace
} // namespace engine
