/*
 * Checks how the font library turns a family name and style, a character or a file path into a
 * font, and what it reports when it can't. Each test gets its own fixture and so its own library.
 * Tests that depend on certain installed families skip before their first lookup. Tests that count
 * messages create their LogCapture ahead of the call expected to log.
 */
#include "TextFixture.h"
#include "engine/base/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine::testing {
namespace {

using FontLibraryTest = TextFixture;

TEST_F(FontLibraryTest, FindsTheRegularAndTheBoldFaceOfAFamily) {
    REQUIRE_FONT("Noto Sans");
    const Font* regular = fonts.Find("Noto Sans", FontStyle::Normal);
    // The lower-case name is deliberate: the lookup must ignore case, while Family() still gives
    // the font's own spelling.
    const Font* bold = fonts.Find("noto sans", FontStyle::Bold);
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(regular->Family(), "Noto Sans");
    EXPECT_EQ(bold->Family(), "Noto Sans");
    EXPECT_NE(regular->Path(), bold->Path());
    EXPECT_FALSE(bold->SyntheticBold());
    // Comparing pointers shows that the default style is Normal and that repeated lookups share
    // one Font object.
    EXPECT_EQ(fonts.Find("Noto Sans"), regular);
}

TEST_F(FontLibraryTest, MakesUpAStyleOnlyWhenTheFamilyHasNoFaceForIt) {
    REQUIRE_FONT("Noto Sans");
    REQUIRE_FONT("Noto Sans Arabic");
    struct Case {
        const char* family;
        FontStyle style;
        bool syntheticBold;
        bool syntheticItalic;
    };
    // The Arabic family is expected to have a bold face but no italic one, so just the last row
    // asks for a made-up slant.
    const Case cases[] = {
        {"Noto Sans", FontStyle::Italic, false, false},
        {"Noto Sans", FontStyle::BoldAndItalic, false, false},
        {"Noto Sans Arabic", FontStyle::Bold, false, false},
        {"Noto Sans Arabic", FontStyle::Italic, false, true},
    };
    for (const Case& c : cases) {
        const Font* font = fonts.Find(c.family, c.style);
        ASSERT_NE(font, nullptr) << c.family;
        EXPECT_EQ(font->SyntheticBold(), c.syntheticBold)
            << c.family << " style " << static_cast<int>(c.style);
        EXPECT_EQ(font->SyntheticItalic(), c.syntheticItalic)
            << c.family << " style " << static_cast<int>(c.style);
    }
}

TEST_F(FontLibraryTest, ReportsAMissingFamilyOnceNamingThePackageAndUsesASubstitute) {
    LogCapture capture;
    const Font* first = fonts.Find("Plimmo Missing Family", FontStyle::Normal);
    const Font* again = fonts.Find("Plimmo Missing Family", FontStyle::Normal);
    // A third lookup in another style must not log again: three misses, one message.
    fonts.Find("Plimmo Missing Family", FontStyle::Bold);

    EXPECT_NE(first, nullptr);
    EXPECT_EQ(again, first);
    EXPECT_EQ(capture.Count("Plimmo Missing Family"), 1);
    EXPECT_TRUE(capture.Contains("fonts-noto-core"));
    EXPECT_FALSE(fonts.IsInstalled("Plimmo Missing Family"));
}

TEST_F(FontLibraryTest, FallsBackToAnArabicFamilyForArabicLetters) {
    REQUIRE_FONT("Noto Sans");
    REQUIRE_FONT("Noto Sans Arabic");
    // Were the letter in Noto Sans itself, the test would say nothing about falling back.
    ASSERT_FALSE(fonts.Find("Noto Sans")->Has(U'\u0627'));
    for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
        const Font* fallback = fonts.FallbackFor(U'\u0627', style);
        ASSERT_NE(fallback, nullptr);
        EXPECT_TRUE(fallback->Family() == "Noto Sans Arabic" || fallback->Family() == "Noto Naskh Arabic")
            << fallback->Family();
        EXPECT_TRUE(fallback->Has(U'\u0627'));
        EXPECT_FALSE(fallback->SyntheticBold());
    }
    // Neither fallback has made-up boldness, so the two styles must come from two different fonts.
    EXPECT_NE(fonts.FallbackFor(U'\u0627', FontStyle::Normal), fonts.FallbackFor(U'\u0627', FontStyle::Bold));
}

TEST_F(FontLibraryTest, ReportsACharacterNoFontCoversOncePerScript) {
    LogCapture capture;
    // Plane 15 private use: no shipped font has glyphs there.
    EXPECT_EQ(fonts.FallbackFor(U'\U000F0001'), nullptr);
    // The same character again, then its neighbour: three misses but one message, so the report
    // can't be kept per character.
    EXPECT_EQ(fonts.FallbackFor(U'\U000F0001'), nullptr);
    EXPECT_EQ(fonts.FallbackFor(U'\U000F0002'), nullptr);
    EXPECT_EQ(capture.Count("no installed font"), 1);
    EXPECT_TRUE(capture.Contains("fonts-noto-core"));
}

TEST_F(FontLibraryTest, LoadOpensAFileOnceAndRefusesAFileThatIsNoFont) {
    REQUIRE_FONT("Noto Sans");
    const Font* found = fonts.Find("Noto Sans");
    EXPECT_EQ(fonts.Load(found->Path()), found);

    std::filesystem::path junk = std::filesystem::temp_directory_path() / "plimmo-not-a-font.ttf";
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(junk) << "this is not a font";
    LogCapture capture;
    EXPECT_EQ(fonts.Load(junk.string()), nullptr);
    EXPECT_EQ(fonts.Load(junk.string()), nullptr);
    EXPECT_EQ(capture.Count("plimmo-not-a-font.ttf"), 1);
    std::filesystem::remove(junk);
}

TEST_F(FontLibraryTest, MetricsAreInEmSoTheyScaleWithAnySize) {
    REQUIRE_FONT("Noto Sans");
    const Font* font = fonts.Find("Noto Sans");
    // The bounds are fractions of the font size: at size 32, an ascent of 0.5 to 1.5 em is 16 to
    // 48 units. Descent is positive too.
    EXPECT_GT(font->Ascent(), 0.5f);
    EXPECT_LT(font->Ascent(), 1.5f);
    EXPECT_GT(font->Descent(), 0.1f);
    EXPECT_LT(font->Descent(), 0.6f);
    float advance = font->Advance(font->GlyphFor(U'M'));
    EXPECT_GT(advance, 0.5f);
    EXPECT_LT(advance, 1.2f);
    EXPECT_EQ(font->GlyphFor(U'\U000F0001'), 0u);
}

} // namespace
} // namespace engine::testing
