// Labels: best fit, the sizes layout reads, truncation, and what a change of colour costs.

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/FontLibrary.h"

namespace engine::testing {
namespace {

// The labels share one canvas at a third scale. It is made while the fixture is constructed,
// before SetUp decides whether the test is skipped.
class TextLabels : public UiFixture {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so a machine without the font
        // reports skipped tests and not failed ones.
        if (!UiSystem::Of(world).fonts().IsInstalled(Text::kDefaultFont))
            GTEST_SKIP() << "needs the font Noto Sans (package fonts-noto-core)";
    }

    Text& MakeLabel(const std::string& text, Vector2 size) {
        Text& label = MakeUi("Label", canvas, size).AddComponent<Text>();
        label.SetText(text);
        return label;
    }

    // The base class is built before this member, so the world is ready for MakeCanvas. The world
    // owns the object; this is a reference to it.
    GameObject& canvas = MakeCanvas();
};

// No exact size is expected, as that depends on the font's metrics. The test checks relations:
// within the bounds, below the maximum because the rect is the limit, and larger in a larger rect.
TEST_F(TextLabels, BestFitChoosesTheLargestSizeThatFitsWithinItsBounds) {
    Text& label = MakeLabel("A fairly long line of slime text", {600, 100});
    label.SetBestFit(true);
    label.SetBestFitMinSize(10);
    label.SetBestFitMaxSize(200);
    const int chosen = label.fontSizeUsed();
    EXPECT_GE(chosen, 10);
    EXPECT_LT(chosen, 200);
    const auto layout = label.Layout();
    // Glyph positions count from the rect's left edge in canvas units. Half a unit of slack is
    // allowed on either side of the 600.
    for (const GlyphQuad& g : layout->quads) {
        EXPECT_GE(g.min.x, -0.5f);
        EXPECT_LE(g.max.x, 600.5f);
    }
    // A rect twice as wide fits a larger size; the minimum holds however small the rect.
    RectOf(label.gameObject()).SetSizeDelta({1200, 200});
    // The size is asked for again without a rebuild or a frame, so a changed rect must be noticed
    // by the query itself.
    EXPECT_GT(label.fontSizeUsed(), chosen);
    RectOf(label.gameObject()).SetSizeDelta({10, 10});
    EXPECT_EQ(label.fontSizeUsed(), 10);
    label.SetBestFit(false);
    EXPECT_EQ(label.fontSizeUsed(), label.fontSize());
}

TEST_F(TextLabels, AFitterSizesALabelToItsText) {
    Text& label = MakeLabel("Slime", {10, 10});
    label.SetFontSize(60);
    // Without wrapping, the preferred width is that of the one line, however narrow the rect is at
    // the start.
    label.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    auto& fitter = label.gameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(FitMode::PreferredSize);
    fitter.SetVerticalFit(FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(label.gameObject()));
    const Vector2 shortSize = RectOf(label.gameObject()).size();
    EXPECT_GT(shortSize.x, 60.0f);
    EXPECT_GT(shortSize.y, 50.0f);
    label.SetText("Slime slime slime");
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(label.gameObject()));
    // Three words and two spaces are wider than 2.5 times one word, while the height stays that of
    // one line.
    EXPECT_GT(RectOf(label.gameObject()).size().x, shortSize.x * 2.5f);
    EXPECT_NEAR(RectOf(label.gameObject()).size().y, shortSize.y, 0.5f);
}

// At 80 units a line cannot fit in 40, and with the default vertical mode no glyphs are left at
// all, not even clipped ones.
TEST_F(TextLabels, ALineTallerThanTheRectIsDroppedUnlessOverflowIsAllowed) {
    Text& label = MakeLabel("Hello", {600, 40});
    label.SetFontSize(80);
    EXPECT_TRUE(label.Layout()->quads.empty());
    label.SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_FALSE(label.Layout()->quads.empty());
}

TEST_F(TextLabels, ATitleThatFitsItsRectInLatinLettersFitsItInArabicToo) {
    // A row title: 64 units, bold, in a rect just taller than one line of the label's font. The Arabic
    // letters come from a fallback font that reserves far more room above and below its glyphs.
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"latin", "Space"},
        {"arabic as typed", "الفضاء"},
        {"arabic in presentation forms", "ﺀﺎﻀﻔﻟﺍ"},
        {"arabic with a number", "شراء 150 عملة"},
    };
    // Zero marks that no height has been taken yet. The first case sets the measure for the
    // others, so the Latin one must stay at the top of the table.
    float latinHeight = 0;
    for (const Case& c : cases) {
        Text& label = MakeLabel(c.text, {640, 90});
        label.SetFontSize(64);
        label.SetFontStyle(FontStyle::Bold);
        const auto layout = label.Layout();
        EXPECT_EQ(layout->LineCount(), 1) << c.what;
        // Five is the number of letters in the shortest text. A line dropped for want of height
        // would leave no glyphs and fail here.
        EXPECT_GE(layout->quads.size(), 5u) << c.what;
        if (latinHeight == 0) latinHeight = layout->preferredHeight;
        EXPECT_FLOAT_EQ(layout->preferredHeight, latinHeight) << c.what;
    }
}

// What is compared is the layout object handed out, not its contents. The same object after a new
// colour means the cached one was kept; a new text must give another.
TEST_F(TextLabels, RecolouringALabelDoesNotLayItOutAgain) {
    Text& label = MakeLabel("Hello, slime!", {600, 200});
    const auto before = label.Layout();
    label.SetColor(Color::Red());
    EXPECT_EQ(label.Layout(), before);
    label.SetText("Hello, blob!");
    EXPECT_NE(label.Layout(), before);
}

TEST_F(TextLabels, GlyphsAreRasterisedAtTheScreenSizeOfTheCanvas) {
    Text& label = MakeLabel("Sharp", {600, 200});
    label.SetFontSize(90);
    EXPECT_EQ(label.Layout()->pixelSize, 30); // 90 units on a canvas at a third
}

} // namespace
} // namespace engine::testing
