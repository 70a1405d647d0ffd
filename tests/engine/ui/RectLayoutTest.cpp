// Rects under the canvas scaler: anchors, pivots, stretching with offsets, and the Transform as the truth
// for where a rect is drawn.

#include "UiFixture.h"
#include "engine/scene/Transform.h"

namespace engine::testing {
namespace {

using RectLayout = UiFixture;

// Screen rects have y growing upwards, so y is the bottom edge and yMax the top one. That is the
// opposite of the top-left rects used for layout groups.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

// 375 / 1125 and 812 / 2436 are both a third, so on this screen the scale does not depend on the
// match setting. The other tests rely on it: 3 canvas units are one pixel.
TEST_F(RectLayout, ACanvas2436HighOnAn812PixelScreenHasAThirdScaleAndCoversTheScreen) {
    GameObject& canvas = MakeCanvas();
    EXPECT_NEAR(canvas.GetComponent<Canvas>()->scaleFactor(), 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(RectOf(canvas).size().x, 1125.0f, 0.01f);
    EXPECT_NEAR(RectOf(canvas).size().y, 2436.0f, 0.01f);
    ExpectRect(RectOf(canvas).screenRect(), {0, 0, 375, 812}, "canvas on screen");
}

// At match 0.5 the width ratio 1125 / 1125 = 1 and the height ratio 4872 / 2436 = 2 are blended in
// logarithms, giving 2 to the power 0.5, about 1.414, where a plain mean would give 1.5.
TEST_F(RectLayout, TheScaleFactorFollowsTheMatchBetweenWidthAndHeight) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{375, 812}, 1.0f, 812.0f / 2436.0f},
        {{750, 812}, 1.0f, 812.0f / 2436.0f}, // a wide screen matched by height: same scale, wider canvas
        {{750, 812}, 0.0f, 750.0f / 1125.0f}, // matched by width
        {{1125, 4872}, 0.5f, std::sqrt(1.0f * 2.0f)}, // log blend of 1 and 2
    };
    GameObject& canvas = MakeCanvas();
    for (const Case& c : cases) {
        // The match has to be set before UpdateForScreen, which works out scale and canvas size.
        // The screen is passed in here, so the one held by the input service plays no part.
        canvas.GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
        canvas.GetComponent<Canvas>()->UpdateForScreen(c.screen);
        EXPECT_NEAR(canvas.GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y;
        // Whatever the scale, the canvas spans the screen: 750 pixels matched by height give a
        // canvas 2250 units wide.
        EXPECT_NEAR(RectOf(canvas).size().x * c.scale, c.screen.x, 0.01f);
    }
}

// Sizes and positions are in canvas units, the expected rects in pixels. For the top right case
// the pivot lands at (375 - 10, 812 - 20) = (365, 792), and the 50 x 100 rect hangs left and down
// from it, at (315, 692). Where the anchors are apart, sizeDelta is added to the distance between
// them: 1125 - 60 = 1065 units, or 355 pixels.
TEST_F(RectLayout, AnchorsAndPivotsPlaceRectsOnTheScreen) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect screen; // pixels, the canvas at a third
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 600}, {0, 0}, {137.5f, 306, 100, 200}},
        {"top right corner, pivot on it",
         {1, 1},
         {1, 1},
         {1, 1},
         {150, 300},
         {-30, -60},
         {315, 692, 50, 100}},
        {"bottom left, pivot centred", {0, 0}, {0, 0}, {0.5f, 0.5f}, {90, 90}, {45, 45}, {0, 0, 30, 30}},
        {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {-60, 300}, {0, 0}, {10, 712, 355, 100}},
        {"stretched over all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 375, 812}},
    };
    GameObject& canvas = MakeCanvas();
    for (const Case& c : cases) {
        GameObject& o = MakeUi(c.what, canvas, {0, 0});
        RectTransform& rect = RectOf(o);
        // Size and position come last, so the table's values stand whatever the anchors and pivot
        // did to the rect before.
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(rect.screenRect(), c.screen, c.what);
    }
}

// Offsets are distances of the rect's corners from the matching anchors, so a positive minimum and
// a negative maximum both move inwards. The width is 1125 - 30 - 90 = 1005 units, 335 pixels, and
// the left edge is at 30 / 3 = 10.
TEST_F(RectLayout, OffsetsStretchARectInsideItsAnchors) {
    GameObject& canvas = MakeCanvas();
    GameObject& panel = MakeUi("Panel", canvas, {0, 0});
    RectTransform& rect = RectOf(panel);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({30, 60});
    rect.SetOffsetMax({-90, -120});
    EXPECT_EQ(rect.offsetMin(), Vector2(30, 60));
    EXPECT_EQ(rect.offsetMax(), Vector2(-90, -120));
    EXPECT_NEAR(rect.size().x, 1125 - 120, 0.01f);
    EXPECT_NEAR(rect.size().y, 2436 - 180, 0.01f);
    ExpectRect(rect.screenRect(), {10, 20, 335, 752}, "inset panel");

    // A child stretched inside it follows when the panel's offsets change.
    GameObject& child = MakeUi("Child", panel, {0, 0});
    // The child has no offsets of its own, so its rect equals the panel's. With the lower offset
    // gone, the panel is 1125 - 90 = 1035 units wide, or 345 pixels, and 2436 - 120 = 2316 high,
    // or 772.
    RectOf(child).Stretch();
    rect.SetOffsetMin({0, 0});
    ExpectRect(RectOf(child).screenRect(), {0, 0, 345, 772}, "child of the moved panel");
}

TEST_F(RectLayout, EdgeInsetsAnchorARectToOneSideOfItsParent) {
    GameObject& canvas = MakeCanvas();
    GameObject& bar = MakeUi("Bar", canvas, {1125, 100});
    // Each call settles one axis, so both are needed to place the bar. The inset of 30 units is 10
    // pixels and the size of 300 is 100, which puts the bottom edge at 702.
    RectOf(bar).SetInsetAndSizeFromParentEdge(RectEdge::Top, 30, 300);
    RectOf(bar).SetInsetAndSizeFromParentEdge(RectEdge::Left, 0, 1125);
    ExpectRect(RectOf(bar).screenRect(), {0, 812 - 10 - 100, 375, 100}, "top bar");
    // This changes the size along one axis without touching the inset calls' anchors; 600 units
    // are 200 pixels.
    RectOf(bar).SetSizeWithCurrentAnchors(RectAxis::Vertical, 600);
    EXPECT_NEAR(RectOf(bar).screenRect().height, 200, 0.01f);
}

TEST_F(RectLayout, MovingTheTransformMovesTheRectAndItsAnchoredPosition) {
    GameObject& canvas = MakeCanvas();
    GameObject& panel = MakeUi("Panel", canvas, {300, 300}, {0, 0});
    // A slide animation sets the world position (screen pixels).
    panel.transform().SetPosition({187.5f + 50.0f, 406.0f, 0.0f});
    EXPECT_NEAR(RectOf(panel).anchoredPosition().x, 150.0f, 0.01f); // 50 px = 150 canvas units
    EXPECT_NEAR(CentreOf(panel).x, 237.5f, 0.01f);

    // The anchored position is kept when the parent changes size: the screen grows, the panel stays centred.
    input->SetScreen(750, 812, 160);
    // A frame has to run for the canvas to take up the new screen. The scale stays a third because
    // the height is unchanged, while the centre moves from 187.5 to 375.
    world.RunFrames(1);
    EXPECT_NEAR(RectOf(panel).anchoredPosition().x, 150.0f, 0.01f);
    EXPECT_NEAR(CentreOf(panel).x, 375.0f + 50.0f, 0.01f);
}

TEST_F(RectLayout, TheTransformScaleShrinksTheDrawnRectAroundThePivot) {
    GameObject& canvas = MakeCanvas();
    GameObject& panel = MakeUi("Panel", canvas, {300, 600});
    // Setting the pivot moves the rect, so it is done before the first measurement. With the pivot
    // in the lower left corner that corner stays put; around the middle, the left edge would move
    // in by 25 pixels.
    RectOf(panel).SetPivot({0, 0});
    const Rect before = RectOf(panel).screenRect();
    panel.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    const Rect after = RectOf(panel).screenRect();
    EXPECT_NEAR(after.x, before.x, 0.01f);
    EXPECT_NEAR(after.y, before.y, 0.01f);
    EXPECT_NEAR(after.width, before.width / 2, 0.01f);
    EXPECT_NEAR(after.height, before.height / 2, 0.01f);
    // The rect itself (layout's view) is unchanged.
    EXPECT_EQ(RectOf(panel).size(), Vector2(300, 600));
}

TEST_F(RectLayout, AChildMovedToAnotherParentKeepsItsPlaceOnScreen) {
    GameObject& canvas = MakeCanvas();
    GameObject& left = MakeUi("Left", canvas, {300, 300}, {-300, 0});
    GameObject& right = MakeUi("Right", canvas, {300, 300}, {300, 0});
    GameObject& item = MakeUi("Item", left, {90, 90}, {30, 30});
    const Vector2 before = CentreOf(item);
    // The second argument asks for the place on screen to be kept, so the anchored position has to
    // change instead. The item is at -300 + 30 = -270 from the canvas centre, which is -570 from a
    // parent at 300.
    item.SetParent(&right, true);
    EXPECT_NEAR(CentreOf(item).x, before.x, 0.01f);
    EXPECT_NEAR(CentreOf(item).y, before.y, 0.01f);
    EXPECT_NEAR(RectOf(item).anchoredPosition().x, 30 - 600, 0.01f);
    // Put back at local zero, it sits on its new parent's anchor.
    item.transform().SetLocalPosition({0, 0, 0});
    EXPECT_NEAR(CentreOf(item).x, CentreOf(right).x, 0.01f);
}

} // namespace
} // namespace engine::testing
