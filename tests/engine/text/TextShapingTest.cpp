// Right-to-left text, Arabic joining and text that arrives already shaped.

#include "TextFixture.h"

namespace engine::testing {
namespace {

// The word as typed, and the same word as a right-to-left fix stores it: presentation forms, left to right.
const std::string kArabic = "العربية";
// It begins with the final form of the word's last letter and ends with the isolated alef that
// starts the word. Both spellings have seven code points, but these take three bytes each in UTF-8
// against two in kArabic, so byte offsets into the two strings don't match.
const std::string kArabicShaped = "ﺔﻴﺑﺮﻌﻟﺍ";
// The letters of kArabic in reading order.
const char* const kLetters[] = {"ا", "ل", "ع", "ر", "ب", "ي", "ة"};

class TextShapingTest : public TextFixture {
protected:
    // GTEST_SKIP returns from SetUp and the test body is then not run, so on a machine without
    // these fonts the tests count as skipped instead of failing on glyphs of some other font.
    void SetUp() override {
        if (Missing("Noto Sans") || Missing("Noto Sans Arabic"))
            GTEST_SKIP() << "needs Noto Sans and Noto Sans Arabic (package fonts-noto-core)";
    }

    // Lays the letter out with no neighbours, so nothing can join it and the glyph is its isolated
    // form. The size check has to be a non-fatal EXPECT because the method returns a value, and
    // the 0 keeps an empty result from being indexed after that check fails.
    uint32_t IsolatedGlyph(const std::string& letter) {
        auto result = Lay(Settings(letter));
        EXPECT_EQ(result->quads.size(), 1u) << letter;
        return result->quads.empty() ? 0 : result->quads[0].glyph;
    }

    // Coverage of the atlas under a quad, row by row.
    std::vector<uint8_t> PixelsOf(const GlyphQuad& quad) {
        std::vector<uint8_t> pixels;
        // The uv corners are fractions of the atlas size. Adding 0.5 before the cast rounds to the
        // nearest texel, where plain truncation would turn a product such as 12.9999 into 12 and
        // shift the rectangle by one. The right and bottom edges are exclusive in the loops below.
        int x0 = static_cast<int>(quad.uvTopLeft.x * atlas.Width() + 0.5f);
        int y0 = static_cast<int>(quad.uvTopLeft.y * atlas.Height() + 0.5f);
        int x1 = static_cast<int>(quad.uvBottomRight.x * atlas.Width() + 0.5f);
        int y1 = static_cast<int>(quad.uvBottomRight.y * atlas.Height() + 0.5f);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                pixels.push_back(atlas.CoverageAt(x, y));
        return pixels;
    }
};

TEST_F(TextShapingTest, LogicalArabicWordRunsRightToLeft) {
    auto result = Lay(Settings(kArabic));
    EXPECT_FALSE(result->visualOrder);
    EXPECT_EQ(Drawn(*result, kArabic), "ةيبرعلا");
    ASSERT_EQ(result->quads.size(), 7u);
    // A cluster is a byte offset into the source text. Quads are stored left to right, so for a
    // right-to-left word the offsets must fall: 12, 10 and so on to 0, at two bytes a letter. The
    // strict comparison also rules out two quads for one letter.
    for (std::size_t i = 1; i < result->quads.size(); ++i)
        EXPECT_LT(result->quads[i].cluster, result->quads[i - 1].cluster) << "quad " << i;
}

TEST_F(TextShapingTest, LogicalArabicWordTakesJoinedFormsExceptItsLoneAlef) {
    auto result = Lay(Settings(kArabic));
    ASSERT_EQ(result->quads.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        // quads run left to right, the letters right to left
        uint32_t inWord = result->quads[6 - i].glyph;
        // Joining breaks after the fourth letter, which doesn't connect forward, so the fifth
        // starts a new group with its initial form. That still differs from the isolated form,
        // which is why only index 0 is expected to match.
        uint32_t alone = IsolatedGlyph(kLetters[i]);
        if (i == 0)
            EXPECT_EQ(inWord, alone) << "alef joins nothing on its right, so it stays isolated";
        else
            EXPECT_NE(inWord, alone) << "letter " << kLetters[i] << " kept its isolated form";
    }
}

TEST_F(TextShapingTest, LogicalWordAndItsPresentationFormsDrawTheSamePicture) {
    auto logical = Lay(Settings(kArabic));
    auto shaped = Lay(Settings(kArabicShaped));
    // Fatal on purpose, since the loop indexes both lists with one counter.
    ASSERT_EQ(logical->quads.size(), shaped->quads.size());
    for (std::size_t i = 0; i < logical->quads.size(); ++i) {
        const GlyphQuad& a = logical->quads[i];
        const GlyphQuad& b = shaped->quads[i];
        EXPECT_EQ(a.min, b.min) << "quad " << i;
        EXPECT_EQ(a.max, b.max) << "quad " << i;
        // Compares the drawn pixels and not clusters, which point into two differently ordered
        // strings. The pixel list carries no width of its own; the equal min and max checked above
        // cover the shape.
        EXPECT_EQ(PixelsOf(a), PixelsOf(b)) << "quad " << i;
    }
}

TEST_F(TextShapingTest, TextInPresentationFormsIsNotReorderedUnlessCalledLogical) {
    struct Case {
        TextOrder order;
        bool visual;
        std::string drawn;
    };
    // Auto recognises presentation forms as text already in display order and leaves it alone, as
    // Visual does. Logical forces the right-to-left reordering on it, so the same string comes out
    // reversed.
    const Case cases[] = {
        {TextOrder::Auto, true, kArabicShaped},
        {TextOrder::Visual, true, kArabicShaped},
        {TextOrder::Logical, false, Reversed(kArabicShaped)},
    };
    for (const Case& c : cases) {
        TextSettings settings = Settings(kArabicShaped);
        settings.order = c.order;
        settings.direction = TextDirection::RightToLeft; // ignored for text in display order
        auto result = Lay(settings);
        EXPECT_EQ(result->visualOrder, c.visual) << static_cast<int>(c.order);
        EXPECT_EQ(Drawn(*result, kArabicShaped), c.drawn) << static_cast<int>(c.order);
    }
}

TEST_F(TextShapingTest, WrappedPresentationFormTextWithNegativeSpacingReadsDownInLogicalOrder) {
    // Logically "العربية لا": stored for display the second word comes first, on the left. Wrapped, the
    // left word is the first line; a negative spacing puts that line below, so the first word reads on top.
    const std::string second = "ﻻ";
    const std::string text = second + " " + kArabicShaped;
    // The width is that of the longer word alone, so both words together can't fit and the line
    // must break at the space between them.
    TextSettings settings = Settings(text, Lay(Settings(kArabicShaped))->preferredWidth, 300);
    settings.lineSpacing = -1.0f;
    auto result = Lay(settings);
    ASSERT_EQ(result->LineCount(), 2);
    EXPECT_EQ(LineTexts(*result, text), (std::vector<std::string>{second, kArabicShaped}));
    EXPECT_EQ(Drawn(*result, text, 1), kArabicShaped);
    EXPECT_GT(result->lines[1].baseline, result->lines[0].baseline);
}

TEST_F(TextShapingTest, LamAlefBecomesOneLigatureGlyph) {
    auto result = Lay(Settings("لا"));
    ASSERT_EQ(result->quads.size(), 1u);
    EXPECT_NE(result->quads[0].glyph, IsolatedGlyph("ل"));
    EXPECT_NE(result->quads[0].glyph, IsolatedGlyph("ا"));
    ASSERT_EQ(result->LineCount(), 1);
    // One quad stands for two letters and carries a single cluster, yet the text range of the line
    // must still cover both.
    EXPECT_EQ(LineTexts(*result, "لا")[0], "لا");
}

TEST_F(TextShapingTest, DigitsStayLeftToRightInsideArabic) {
    const std::string text = "عدد 123";
    auto result = Lay(Settings(text));
    EXPECT_EQ(Drawn(*result, text), "123ددع");
    float rightmostDigit = -1e9f;
    float leftmostLetter = 1e9f;
    for (const GlyphQuad& quad : result->quads) {
        // Looking at one byte is enough: every byte of a multi-byte UTF-8 character is 0x80 or
        // above, so no part of an Arabic letter can pass for a digit.
        if (text[quad.cluster] >= '0' && text[quad.cluster] <= '9')
            rightmostDigit = std::max(rightmostDigit, quad.max.x);
        else
            leftmostLetter = std::min(leftmostLetter, quad.min.x);
    }
    // Compares the digits' right edge with the letters' left edge, so overlap fails too. The
    // extreme starting values would let this pass if one group were absent, but the Drawn check
    // above already requires both.
    EXPECT_LT(rightmostDigit, leftmostLetter);
}

TEST_F(TextShapingTest, RunsAreOrderedByTheirParagraphDirection) {
    struct Case {
        std::string text;
        TextDirection direction;
        std::string drawn; // left to right, spaces draw nothing
    };
    // Auto takes the direction of the first strong letter, so "عربي 12 abc" is a right-to-left
    // paragraph: its runs are placed from the right as Arabic, 12, abc. In "123 abc" the digits
    // come before any Latin letter and form a run of their own, which right-to-left order puts on
    // the right.
    const Case cases[] = {
        {"abc", TextDirection::Auto, "abc"},
        {"abc", TextDirection::RightToLeft, "abc"},
        {"abc عربي def", TextDirection::Auto, "abcيبرعdef"},
        {"عربي abc", TextDirection::Auto, "abcيبرع"},
        {"عربي abc", TextDirection::LeftToRight, "يبرعabc"},
        {"abc 123", TextDirection::RightToLeft, "abc123"}, // digits after Latin count as Latin
        {"123 abc", TextDirection::RightToLeft, "abc123"},
        {"(عربي)", TextDirection::Auto, ")يبرع("},
        {"عربي 12 abc", TextDirection::Auto, "abc12يبرع"},
    };
    for (const Case& c : cases) {
        TextSettings settings = Settings(c.text);
        settings.direction = c.direction;
        EXPECT_EQ(Drawn(*Lay(settings), c.text), c.drawn)
            << c.text << " direction " << static_cast<int>(c.direction);
    }
}

TEST_F(TextShapingTest, EachParagraphFindsItsOwnDirection) {
    const std::string text = "abc def\nعربي abc";
    auto result = Lay(Settings(text));
    ASSERT_EQ(result->LineCount(), 2);
    EXPECT_EQ(Drawn(*result, text, 0), "abcdef");
    // Had the direction of the first paragraph carried over, the Arabic word would stand on the
    // left, as in the LeftToRight case of the previous test.
    EXPECT_EQ(Drawn(*result, text, 1), "abcيبرع");
}

TEST_F(TextShapingTest, ArabicInALatinFontIsDrawnWithAnArabicFont) {
    TextSettings settings = Settings("abc عربي");
    settings.font = "Noto Sans";
    auto result = Lay(settings);
    ASSERT_EQ(result->quads.size(), 7u);
    for (const GlyphQuad& quad : result->quads) {
        // The cast matters where char is signed, since bytes from 0x80 up would then be negative
        // and the comparison would never hold.
        bool arabic = static_cast<unsigned char>(settings.text[quad.cluster]) >= 0x80;
        if (arabic)
            EXPECT_NE(quad.font->Family().find("Arabic"), std::string::npos) << quad.font->Family();
        else
            EXPECT_EQ(quad.font->Family(), "Noto Sans");
    }
}

TEST_F(TextShapingTest, WrappedArabicKeepsReadingOrderFromLineToLine) {
    // Three words; the rect takes two of them. The first line holds the first words in reading order, and
    // on each line the first word is the rightmost.
    const std::string text = "عربي عدد كتاب";
    TextSettings wide = Settings("عربي عدد");
    float twoWords = Lay(wide)->preferredWidth;
    TextSettings settings = Settings(text, twoWords);
    auto result = Lay(settings);
    ASSERT_EQ(result->LineCount(), 2);
    // Lines have to be broken in reading order and reordered one by one afterwards. Breaking text
    // that was already reordered would put the last words on the first line. The space at the
    // break belongs to neither line's text.
    EXPECT_EQ(LineTexts(*result, text), (std::vector<std::string>{"عربي عدد", "كتاب"}));
    EXPECT_EQ(Drawn(*result, text, 0), "ددعيبرع");
}

TEST_F(TextShapingTest, InvalidUtf8IsDrawnAroundNotDropped) {
    // The literal is split because a hex escape takes in all hex digits that follow, and c and d
    // are hex digits. Neither 0xFF nor 0xC0 can occur in valid UTF-8.
    const std::string text = "ab\xFF\xC0"
                             "cd";
    auto result = Lay(Settings(text));
    ASSERT_EQ(result->LineCount(), 1);
    EXPECT_EQ(LineTexts(*result, text)[0], text);
    std::string drawn;
    // Collects only the letters, so the test leaves open what, if anything, is drawn for the two
    // bad bytes.
    for (const GlyphQuad& quad : result->quads)
        if (text[quad.cluster] >= 'a' && text[quad.cluster] <= 'z') drawn += text[quad.cluster];
    EXPECT_EQ(drawn, "abcd");
}

} // namespace
} // namespace engine::testing
