// What a person sees: the landing screen and an opened slime, drawn headless with the real renderer
// and saved as PNG files beside the test program (landing.png, slime.png). Skipped without EGL.

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "screens/AppUIManager.h"
#include "tests/screens/ScreensPictureTest.h"

#include <gtest/gtest.h>

namespace plimmo::test {
namespace {

class PictureTest : public ScreensPictureTest<PictureTest> {
protected:
    // A point given in fractions of the frame (0, 0 bottom-left).
    static engine::Color32 At(const engine::Texture2D& frame, float x, float y) {
        return frame.GetPixel32(static_cast<int>(x * (frame.width() - 1)),
                                static_cast<int>(y * (frame.height() - 1)));
    }
    static bool Purplish(engine::Color32 c) { return c.b > 150 && c.r > 100 && c.g < c.b - 40; }
    // The share of bright blue pixels in a band across the frame around height y (a fraction).
    static float ShareOfOcean(const engine::Texture2D& frame, float y) {
        int blue = 0, all = 0;
        for (float fy = y - 0.08f; fy <= y + 0.08f; fy += 0.01f)
            for (float fx = 0.3f; fx <= 0.7f; fx += 0.01f, ++all) {
                const engine::Color32 c = At(frame, fx, fy);
                blue += c.b > 150 && c.b > c.r + 60;
            }
        return static_cast<float>(blue) / static_cast<float>(all);
    }
};

TEST_F(PictureTest, TheLandingScreenShowsTheHeaderTheCategoryRowsAndTheTabBar) {
    s_.store->SetInt("accepted-terms", 1);
    s_.store->SetInt("FBMulti", 0); // lands on home without the welcome slime
    s_.Start();
    s_.RunFrames(60); // the tab bar's slide ends
    const engine::Texture2D frame = Frame("landing.png");
    ASSERT_EQ(frame.width(), kSize.x);
    EXPECT_TRUE(Purplish(At(frame, 0.5f, 0.97f))) << "the header";
    const engine::Color32 bar = At(frame, 0.02f, 0.02f);
    EXPECT_GT(bar.r + bar.g + bar.b, 600) << "the light tab bar";
    // The first row's first card: a light card around a coloured ball, left of the middle.
    const engine::Color32 card = At(frame, 0.06f, 0.78f);
    EXPECT_GT(card.r + card.g + card.b, 650) << "a card's light face";
}

TEST_F(PictureTest, TheWelcomeSlimeSitsInTheMiddleOfTheScreenUnderTheInGameHeader) {
    s_.store->SetInt("accepted-terms", 1); // the welcome slime opens at start-up
    s_.Start();
    ASSERT_TRUE(s_.RunUntil([&] { return s_.ui().inGame() && !s_.ui()._fadeImage->enabled(); }));
    s_.RunFrames(30);
    const engine::Texture2D frame = Frame("slime.png");
    // The planet's oceans fill much of the middle and nothing of the space near the bottom.
    EXPECT_GT(ShareOfOcean(frame, 0.5f), 0.15f) << "the planet in the middle";
    EXPECT_LT(ShareOfOcean(frame, 0.12f), 0.05f) << "space below it";
    EXPECT_FALSE(Purplish(At(frame, 0.5f, 0.97f))) << "the in-game header has no bar";
}

} // namespace
} // namespace plimmo::test
