/*
 * Checks how the panel fits its scrolling content to the buttons and the screen, and what it
 * passes on to each button. Most tests set the grid, scroller or content width first, call Fill,
 * which builds the row and fits it at once, and then read the width or the buttons back. Later
 * ones cover the refit on showing, the highlight from TurnOn, and a missing template or scroll
 * view.
 */
#include "core/UISelectionPanel.h"

#include "engine/base/Log.h"
#include "tests/core/SelectionRowScene.h"

#include <gtest/gtest.h>

namespace plimmo {
namespace {

using test::SelectionRowScene;

// The screen is 1080 x 1920 pixels: on a 2436-high canvas that is 1370.25 units wide.
constexpr float kScreenWidthInCanvasUnits = 2436.0f / 1920.0f * 1080.0f;

class UISelectionPanelTest : public ::testing::Test {
protected:
    // Reads the laid-out rectangle, not the size that was set, so it is the real width in canvas
    // units.
    float ContentWidth() { return scene.content().rect().width; }

    engine::test::HeadlessWorld world;
    SelectionRowScene scene{world};
};

TEST_F(UISelectionPanelTest, AnEmptyListLeavesAnEmptyRowAsWideAsTheScreen) {
    scene.Fill({});
    EXPECT_EQ(scene.buttonCount(), 0);
    EXPECT_FLOAT_EQ(ContentWidth(), kScreenWidthInCanvasUnits);
}

TEST_F(UISelectionPanelTest, RefillingTheRowCountsOnlyTheNewButtonsInTheSameFrame) {
    // Twelve buttons make the row 2560 wide, well above the screen's 1370.25, so a leftover from
    // them would show in the empty row.
    scene.Fill(SelectionRowScene::Names(12));
    world.RunFrames(1);
    // The twelve old buttons are still being destroyed in this frame; they must not widen the row.
    scene.Fill({});
    EXPECT_EQ(scene.buttonCount(), 0);
    EXPECT_FLOAT_EQ(ContentWidth(), kScreenWidthInCanvasUnits);
    scene.Fill(SelectionRowScene::Names(12));
    // After three fills the highlight must land on the first of the newest buttons, not on one
    // that is on its way out.
    scene.panel().TurnOn();
    world.RunFrames(1);
    EXPECT_EQ(scene.buttonCount(), 12);
    EXPECT_TRUE(SelectionRowScene::HighlightShown(scene.button(0)));
}

TEST_F(UISelectionPanelTest, TheRowIsAsWideAsItsButtonsAndNeverNarrowerThanTheScreenWhileItScrolls) {
    struct Case {
        const char* what;
        int buttons;
        bool scale;
        bool scrollerEnabled;
        float width;
    };
    // Padding 20 on each side, cells of 200 with 10 between: 40 + 210 per button. The content starts
    // 300 wide.
    const Case cases[] = {
        {"many buttons", 12, true, true, 40 + 210 * 12},
        {"few buttons", 3, true, true, kScreenWidthInCanvasUnits},
        {"few buttons, no scrolling", 3, true, false, 40 + 210 * 3},
        {"no scaling keeps the width, but not below the screen", 12, false, true, kScreenWidthInCanvasUnits},
        {"no scaling and no scrolling keeps the width", 12, false, false, 300},
    };
    // Twelve buttons need 40 + 2520 = 2560 and beat the screen's 1370.25. Three need 670, so the
    // screen width wins while the scroller is enabled, and 670 stays once it is not. The sum
    // counts one spacing per button, the last one included.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back the starting width, since the cases without scaling depend on the width they
        // find.
        scene.content().SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, 300);
        scene.panel().scale = c.scale;
        // Both switches are set before Fill, because the fitting happens inside it.
        scene.scroller().SetEnabled(c.scrollerEnabled);
        scene.Fill(SelectionRowScene::Names(c.buttons));
        EXPECT_FLOAT_EQ(ContentWidth(), c.width);
        EXPECT_EQ(scene.buttonCount(), c.buttons);
    }
}

TEST_F(UISelectionPanelTest, ANegativePaddingNeverGivesANegativeWidth) {
    // One button gives -500 + 210 = -290, which has to end up as 0.
    scene.grid().SetPadding({-500, 0, 0, 0});
    // With the scroller enabled the screen width would be the lower limit and would hide the case.
    scene.scroller().SetEnabled(false);
    scene.Fill(SelectionRowScene::Names(1));
    EXPECT_FLOAT_EQ(ContentWidth(), 0.0f);
}

TEST_F(UISelectionPanelTest, FixingTheScrollerMovesTheRowBackToItsStart) {
    scene.Fill(SelectionRowScene::Names(12));
    world.RunFrames(1);
    scene.scroller().SetHorizontalNormalizedPosition(1.0f);
    // Makes sure the row really moved; otherwise the check at the end would pass without
    // FixScroller doing anything.
    ASSERT_GT(scene.scroller().horizontalNormalizedPosition(), 0.5f);
    scene.panel().FixScroller();
    EXPECT_NEAR(scene.scroller().horizontalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(UISelectionPanelTest, BeforeItsSetUpThePanelLeavesTheScrollerAlone) {
    scene.content().SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, 300);
    // No Fill has run, so neither showing the panel nor FixScroller may fit anything yet, and the
    // 300 must survive both.
    scene.panel().gameObject().SetActive(false);
    scene.panel().gameObject().SetActive(true);
    scene.panel().FixScroller();
    EXPECT_FLOAT_EQ(ContentWidth(), 300.0f);
}

TEST_F(UISelectionPanelTest, ShowingThePanelAgainRefitsTheRow) {
    scene.Fill(SelectionRowScene::Names(12));
    // Spoils the fitted width by hand, so that only the refit on activation can bring back the
    // 2560.
    scene.content().SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, 300);
    scene.panel().gameObject().SetActive(false);
    scene.panel().gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(ContentWidth(), 40 + 210 * 12);
}

TEST_F(UISelectionPanelTest, ButtonsFollowTheListWithTheRowsFlagsAndLockScreen) {
    std::vector<ButtonInfo> records = {{"Temp.BG", nullptr, "Beach", false},
                                       {"Temp.BG", nullptr, "Moon", false}};
    scene.Fill(records, /*removeBackground*/ true);
    ASSERT_EQ(scene.buttonCount(), 2);
    for (int i = 0; i < 2; ++i) {
        UIClickButton& b = scene.button(i);
        EXPECT_EQ(b._notification, "Temp.BG");
        EXPECT_EQ(b.buttonInfo, records[static_cast<size_t>(i)].notification);
        EXPECT_EQ(b._sound, "Click");
        EXPECT_EQ(b._lockedScreen.get(), &scene.lockedScreen());
        EXPECT_EQ(b._canvas.get(), &scene.screen().root());
        // The background is hidden by disabling its Image component, the lock by deactivating its
        // whole object, hence the two kinds of check.
        EXPECT_FALSE(b.gameObject().Find("Inactive")->GetComponent<engine::Image>()->enabled());
        EXPECT_FALSE(b.gameObject().Find("Locked")->activeSelf());
    }
    EXPECT_EQ(scene.panel()._lockedScreen.get(), &scene.lockedScreen());
}

TEST_F(UISelectionPanelTest, TurnOnHighlightsTheFirstButtonOnly) {
    scene.Fill(SelectionRowScene::Names(4));
    // Lights another button first, so that TurnOn has to clear it as well as light button 0.
    scene.button(2).Highlight(true);
    scene.panel().TurnOn();
    const bool expected[] = {true, false, false, false};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(SelectionRowScene::HighlightShown(scene.button(i)), expected[i]) << "button " << i;
}

TEST_F(UISelectionPanelTest, AMissingTemplateOrScrollViewSaysSoOnceAndBuildsNothing) {
    {
        // The inner scope ends this capture before the second one starts, so each count covers its
        // own failure only.
        engine::LogCapture log;
        // Called directly because Fill always passes the template that exists. Five records still
        // give one line, so the failure is reported per call and not per button.
        scene.panel().CustomInit(&scene.screen().canvas(), SelectionRowScene::Names(5), "NoSuchButton",
                                 nullptr, 0, false, false, false, "Click");
        EXPECT_EQ(log.Count("UI/NoSuchButton"), 1);
        EXPECT_EQ(scene.buttonCount(), 0);
    }
    // The panel finds the view by name, so renaming is enough to hide it; the scene's own pointer
    // still works, and buttonCount can go on reading the content.
    scene.scroller().gameObject().SetName("Renamed");
    engine::LogCapture log;
    scene.Fill(SelectionRowScene::Names(5));
    EXPECT_EQ(log.Count("Scroll View"), 1);
    EXPECT_EQ(scene.buttonCount(), 0);
}

} // namespace
} // namespace plimmo
