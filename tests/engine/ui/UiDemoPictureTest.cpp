// The demo canvas rendered headless (EGL, no display): the panel, the labels and the button are on screen
// where the layout puts them.

#include "engine/input/Input.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/HeadlessContext.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "scenes/UiDemoScene.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <memory>

namespace engine::testing {
namespace {

// The GL context, the input's screen and the frame's viewport share this size, so a layout
// position is also a pixel position in the picture read back.
constexpr Vector2Int kScreen{375, 812};

// Every test gets its own context, renderer and world, and examines one picture taken in SetUp.
// Positions come from the layout and not from fixed numbers, so the tests check that the drawing
// agrees with it.
class UiDemoPicture : public ::testing::Test {
protected:
    // The order matters: the renderer needs the context, and the services and frame hooks are in
    // place before the scene is built and run. Without a context the test is skipped, while a
    // renderer that cannot be created is a failure.
    void SetUp() override {
        std::string why;
        context_ = HeadlessContext::TryCreate(kScreen, &why);
        if (!context_) GTEST_SKIP() << "no headless GL context: " << why;
        renderer_ = std::shared_ptr<GlRenderer>(GlRenderer::Create(*context_));
        ASSERT_TRUE(renderer_);
        auto input = std::make_shared<Input>();
        input->SetScreen(kScreen.x, kScreen.y, 160);
        world_ = std::make_unique<test::HeadlessWorld>();
        world_->SetService(input);
        // Registered under the base type, so that a lookup of Renderer finds it.
        world_->SetService<Renderer>(renderer_);
        // The priorities -1000 and 1000 put the start and end of the frame around Render hooks
        // with values between them. Both lambdas hold the fixture's pointer and use renderer_, so
        // the world must not run after either is gone.
        world_->AddFrameHook(
            FramePhase::Render, [this](World&) { renderer_->BeginFrame(kScreen); }, -1000);
        world_->AddFrameHook(
            FramePhase::Render, [this](World&) { renderer_->EndFrame(); }, 1000);
        plimmo::BuildUiDemoScene(*world_);
        world_->RunFrames(2);
        frame_ = renderer_->ReadFramePixels();
        ASSERT_TRUE(frame_.has_value());
    }

    // The world goes first, as it holds the renderer as a service and its hooks call it. The
    // renderer follows while context_ still exists. This also runs after a skip, when the pointers
    // are empty and resetting them does nothing.
    void TearDown() override {
        world_.reset();
        renderer_.reset();
    }

    Rect ScreenRectOf(const std::string& path) const {
        GameObject* o = world_->Find(std::string(plimmo::kUiDemoCanvas) + "/" + path);
        // The function returns a value, so a fatal assertion cannot be used here. A missing object
        // is recorded as a failure and an empty rect lets the test go on without a null access.
        EXPECT_NE(o, nullptr) << path;
        return o ? RectTransform::Of(*o)->screenRect() : Rect{};
    }

    // The fraction is cut off, so 14.8 reads pixel 14. Row 0 is the bottom one, as in screen
    // rects.
    Color32 At(float x, float y) const {
        return frame_->GetPixel32(static_cast<int>(x), static_cast<int>(y));
    }

    // The tolerance applies to each colour channel on its own, and alpha is not compared.
    static bool Near(Color32 a, Color32 b, int tolerance = 4) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }

    // When no pixel qualifies, the count is 0 and the bounds stay an empty rect, so check the
    // count before using them.
    struct Ink {
        int count = 0;
        Rect bounds{};
    };
    // The dark (text) pixels inside the area.
    Ink InkIn(const Rect& area) const {
        Ink ink;
        // The limits start inside out, so the first dark pixel replaces all four of them.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
                const Color32 p = frame_->GetPixel32(x, y);
                // One channel above 128 is enough to rule a pixel out. Pale edge pixels of the
                // glyphs therefore do not count, and neither does saturated colour.
                if (p.r > 128 || p.g > 128 || p.b > 128) continue;
                ++ink.count;
                x0 = std::min(x0, float(x)), y0 = std::min(y0, float(y));
                // The upper limits are one past the pixel, so a single dark pixel at x 10 gives
                // the range 10 to 11 and a width of 1.
                x1 = std::max(x1, float(x + 1)), y1 = std::max(y1, float(y + 1));
            }
        if (ink.count) ink.bounds = {x0, y0, x1 - x0, y1 - y0};
        return ink;
    }

    // Members are destroyed in reverse order, so the context, declared first, outlives the
    // renderer and the world.
    std::unique_ptr<HeadlessContext> context_;
    std::shared_ptr<GlRenderer> renderer_;
    std::unique_ptr<test::HeadlessWorld> world_;
    std::optional<Texture2D> frame_;
};

// A width of 333.3 pixels leaves (375 - 333.3) / 2 = 20.8 on each side. The samples lie 6 pixels
// inside and 4 outside the edges, clear of pixels where the two colours blend.
TEST_F(UiDemoPicture, ThePanelIsWhiteInsideItsRectAndTheBackgroundShowsAroundIt) {
    const Rect panel = ScreenRectOf(plimmo::kUiDemoPanel);
    // 1000 x 2100 units at a third, centred.
    EXPECT_NEAR(panel.width, 1000.0f / 3, 0.5f);
    EXPECT_NEAR(panel.x, (375 - 1000.0f / 3) / 2, 0.5f);
    const float midY = panel.y + panel.height * 0.5f;
    EXPECT_TRUE(Near(At(panel.x + 6, midY), {255, 255, 255})) << "inside the panel's left edge";
    EXPECT_TRUE(Near(At(panel.xMax() - 6, midY), {255, 255, 255})) << "inside the panel's right edge";
    EXPECT_TRUE(Near(At(panel.x - 4, midY), {196, 222, 240})) << "the background left of the panel";
    EXPECT_TRUE(Near(At(panel.x + panel.width / 2, panel.yMax() + 4), {196, 222, 240})) << "above the panel";
}

TEST_F(UiDemoPicture, TheEnglishAndArabicLabelsAreDrawnCentredInTheirRects) {
    for (const char* path : {plimmo::kUiDemoEnglish, plimmo::kUiDemoArabic}) {
        const Rect label = ScreenRectOf(path);
        const Ink ink = InkIn(label);
        // This stops the test when there is too little text, since the centre and proportions
        // below would mean nothing.
        ASSERT_GT(ink.count, 150) << path;
        const float inkCentreX = ink.bounds.x + ink.bounds.width / 2;
        const float inkCentreY = ink.bounds.y + ink.bounds.height / 2;
        EXPECT_NEAR(inkCentreX, label.x + label.width / 2, 4.0f) << path;
        // The vertical tolerance is the wider one, because the ink's height depends on which
        // letters rise above the line or hang below it.
        EXPECT_NEAR(inkCentreY, label.y + label.height / 2, 8.0f) << path;
        // A line of text at 80 units: wider than high, and about 27 px of glyph height.
        EXPECT_GT(ink.bounds.width, ink.bounds.height * 3) << path;
        EXPECT_GT(ink.bounds.height, 12.0f) << path;
    }
    // Nothing is written in the panel above the first label.
    const Rect panel = ScreenRectOf(plimmo::kUiDemoPanel);
    const Rect english = ScreenRectOf(plimmo::kUiDemoEnglish);
    // The strip runs from the top of the label to 10 pixels under the panel's top, and stays 10
    // pixels in from its sides, so the dark pixels counted can come from neither the label nor the
    // edges.
    EXPECT_EQ(
        InkIn({panel.x + 10, english.yMax(), panel.width - 20, panel.yMax() - english.yMax() - 10}).count, 0);
}

TEST_F(UiDemoPicture, TheButtonShowsItsColourAndItsWhiteLabel) {
    const Rect button = ScreenRectOf(plimmo::kUiDemoButton);
    const float midY = button.y + button.height / 2;
    // Eight pixels in from the left edge is clear of both the edge and the label, so the plain
    // button colour is expected.
    EXPECT_TRUE(Near(At(button.x + 8, midY), {92, 190, 120}));
    int white = 0;
    // The scan covers the middle half of one row of pixels. The tolerance of 40 lets slightly
    // blended glyph pixels count as white.
    for (int x = static_cast<int>(button.x + button.width * 0.25f); x < button.x + button.width * 0.75f; ++x)
        white += Near(At(static_cast<float>(x), midY), {255, 255, 255}, 40) ? 1 : 0;
    EXPECT_GT(white, 3) << "the label crosses the button's middle row";
}

} // namespace
} // namespace engine::testing
