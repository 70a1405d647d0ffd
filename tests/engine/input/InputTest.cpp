/*
 * Plays touch, mouse and key events into Input and checks what a game would read in each frame.
 * Feed calls only report events; NewFrame turns them into the state that the getters return, so
 * each check follows a NewFrame. A touch's phase and delta describe the step from the previous
 * frame to this one.
 */
#include "engine/input/Input.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace engine {
namespace {

TEST(Input, AFingerGoesThroughBeganMovedStationaryEndedThenDisappears) {
    Input in;
    in.FeedTouchDown(3, {10, 20});
    in.NewFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.GetTouch(0).fingerId, 3);

    in.FeedTouchMove(3, {15, 20});
    in.NewFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2(5, 0));

    // With nothing fed in between, the finger stays but its delta returns to zero instead of
    // repeating (5, 0).
    in.NewFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2(0, 0));

    in.FeedTouchUp(3, {15, 20});
    in.NewFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);

    // An ended touch can be read for one frame and is dropped by the next NewFrame.
    in.NewFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

// The release is held over to the second frame; otherwise a quick tap would be lost or would never
// show Began.
TEST(Input, APressAndReleaseBetweenTwoFramesShowsBeganThenEnded) {
    Input in;
    in.FeedTouchDown(0, {1, 1});
    in.FeedTouchUp(0, {1, 1});
    in.NewFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.NewFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.NewFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, TheMouseButtonsActAsFingersZeroAndOne) {
    Input in;
    in.FeedMouseButton(0, true, {5, 5});
    in.FeedMouseButton(1, true, {50, 50});
    in.NewFrame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).fingerId, 0);
    EXPECT_EQ(in.GetTouch(1).fingerId, 1);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));

    // One mouse move carries both held buttons, so finger 1, pressed at (50, 50), reports Moved as
    // well.
    in.FeedMouseMove({7, 5});
    in.NewFrame();
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Moved);

    in.FeedMouseButton(0, false, {7, 5});
    in.NewFrame();
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_FALSE(in.GetMouseButton(0));
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
}

TEST(Input, AKeyPressCountsAsDownForExactlyOneFrame) {
    Input in;
    in.FeedKey(Key::Escape, true);
    in.NewFrame();
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    EXPECT_TRUE(in.GetKey(Key::Escape));
    in.NewFrame();
    EXPECT_FALSE(in.GetKeyDown(Key::Escape));
    EXPECT_TRUE(in.GetKey(Key::Escape));
    in.FeedKey(Key::Escape, false);
    in.NewFrame();
    EXPECT_FALSE(in.GetKey(Key::Escape));
}

TEST(Input, AZeroDpiReadsAs160AndTheSafeAreaDefaultsToTheScreen) {
    Input in;
    in.SetScreen(400, 800, 0);
    EXPECT_FLOAT_EQ(in.dpi(), 160.0f);
    EXPECT_EQ(in.safeArea(), (Rect{0, 0, 400, 800}));
}

TEST(Input, TouchesOffTheScreenReadAsItsEdgeAndNonNumbersKeepTheFingerWhereItWas) {
    Input in;
    in.SetScreen(400, 800, 160);
    in.FeedTouchDown(0, {1e7f, -1e7f});
    // Each axis is treated by itself: x is not a number and becomes 400 / 2 = 200, while y keeps
    // its 300.
    in.FeedTouchDown(1, {std::nanf(""), 300});
    in.NewFrame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).position, Vector2(400, 0));
    EXPECT_EQ(in.GetTouch(1).position, Vector2(200, 300)) << "a new finger without a number takes the centre";

    // Infinity counts as off the screen, not as a non-number, so y becomes 800. The delta is taken
    // between the clamped positions: (0, 800) - (400, 0) = (-400, 800).
    in.FeedTouchMove(0, {-5, std::numeric_limits<float>::infinity()});
    in.FeedTouchMove(1, {std::nanf(""), -1e30f});
    in.NewFrame();
    EXPECT_EQ(in.GetTouch(0).position, Vector2(0, 800));
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2(-400, 800));
    EXPECT_EQ(in.GetTouch(1).position, Vector2(200, 0));

    // Releases the finger that FeedTouchDown started, since mouse button 0 and finger 0 are the
    // same touch.
    in.FeedMouseButton(0, false, {9e9f, 10});
    in.NewFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(0).position, Vector2(400, 10)) << "the mouse's touch is kept on the screen too";
}

} // namespace
} // namespace engine
