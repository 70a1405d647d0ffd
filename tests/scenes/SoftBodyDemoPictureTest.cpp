// The soft-body demo drawn headless with the OpenGL renderer and dragged with two fingers, judged on
// the pictures a person would see: the shape body's silhouette changes under the drag and stays
// changed, and the springy sheet looks as it did before once a second has passed after the release.
// Skipped when no headless GL context can be made.

#include "engine/input/Input.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/HeadlessContext.h"
#include "scenes/SoftBodyDemoScene.h"
#include "tests/support/HeadlessGl.h"
#include "tests/support/HeadlessWorld.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace plimmo {
namespace {

using engine::Texture2D;
using engine::Vector2;

constexpr engine::Vector2Int kScreen{375, 812};
// The camera shows 10 units from the bottom of the screen to its top.
constexpr float kPixelsPerUnit = kScreen.y / 10.0f;

Vector2 ScreenOf(Vector2 world) {
    return {kScreen.x * 0.5f + world.x * kPixelsPerUnit, kScreen.y * 0.5f + world.y * kPixelsPerUnit};
}

bool IsBody(engine::Color32 c) {
    return c.g > c.r + 50 && c.b > c.r + 40;
}

// Pixels of the body's colour in `now` where `before` has none: how far the silhouette grew.
int GrownBodyPixels(const Texture2D& before, const Texture2D& now) {
    int grown = 0;
    for (int y = 0; y < kScreen.y / 2; ++y)
        for (int x = 0; x < kScreen.x; ++x)
            grown += IsBody(now.GetPixel32(x, y)) && !IsBody(before.GetPixel32(x, y));
    return grown;
}

int BodyPixels(const Texture2D& picture) {
    int count = 0;
    for (int y = 0; y < kScreen.y / 2; ++y)
        for (int x = 0; x < kScreen.x; ++x)
            count += IsBody(picture.GetPixel32(x, y));
    return count;
}

// Mean difference per channel (0..255) over the upper half, where the sheet is.
double SheetDifference(const Texture2D& a, const Texture2D& b) {
    double sum = 0.0;
    int count = 0;
    for (int y = kScreen.y / 2; y < kScreen.y; ++y)
        for (int x = 0; x < kScreen.x; ++x, ++count) {
            const engine::Color32 p = a.GetPixel32(x, y), q = b.GetPixel32(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return sum / (3.0 * count);
}

class SoftBodyDemoPicture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { context_ = engine::test::HeadlessGl::MakeContext(kScreen, skipReason_); }
    static void TearDownTestSuite() { context_.reset(); }

    void SetUp() override {
        if (!context_) GTEST_SKIP() << skipReason_;
        auto renderer = engine::test::HeadlessGl::AttachRenderer(world, *context_, kScreen);
        ASSERT_NE(renderer, nullptr);
        renderer_ = renderer.get();
        input->SetScreen(kScreen.x, kScreen.y, 160.0f);
        world.SetService(input);
        world.AddFrameHook(
            engine::FramePhase::Input, [in = input](engine::World&) { in->NewFrame(); }, -1000);
        BuildSoftBodyDemoScene(world);
        world.RunFrames(10);
    }

    // The last frame, kept beside the test's other output for a person to look at.
    Texture2D Shot(const std::string& name) {
        std::optional<Texture2D> frame = renderer_->ReadFramePixels();
        EXPECT_TRUE(frame.has_value());
        if (!frame) return Texture2D(kScreen.x, kScreen.y);
        const auto png = frame->EncodeToPNG();
        std::ofstream(std::filesystem::path(::testing::TempDir()) / ("softbody-demo-" + name + ".png"),
                      std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        return *frame;
    }

    // Finger down at `from`, moved to `to` over `frames` frames, held for `hold` more.
    void DragAndHold(int finger, Vector2 from, Vector2 to, int frames, int hold) {
        input->FeedTouchDown(finger, ScreenOf(from));
        world.RunFrames(1);
        for (int f = 1; f <= frames; ++f) {
            input->FeedTouchMove(finger, ScreenOf(from + (to - from) * (static_cast<float>(f) / frames)));
            world.RunFrames(1);
        }
        world.RunFrames(hold);
    }
    void Lift(int finger, Vector2 at) {
        input->FeedTouchUp(finger, ScreenOf(at));
        world.RunFrames(1);
    }

    static std::unique_ptr<engine::HeadlessContext> context_;
    static std::string skipReason_;
    engine::test::HeadlessWorld world;
    engine::Renderer* renderer_ = nullptr;
    std::shared_ptr<engine::Input> input = std::make_shared<engine::Input>();
};

std::unique_ptr<engine::HeadlessContext> SoftBodyDemoPicture::context_;
std::string SoftBodyDemoPicture::skipReason_;

TEST_F(SoftBodyDemoPicture, TheShapeBodyChangesItsSilhouetteUnderADragAndKeepsIt) {
    const Texture2D before = Shot("body-before");
    const int bodyArea = BodyPixels(before);
    ASSERT_GT(bodyArea, 20000) << "the body is on screen in its colour";

    // Its right end pulled out and up.
    const Vector2 grip = kSoftBodyDemoBodyCentre + Vector2(1.3f, 0.0f);
    DragAndHold(0, grip, grip + Vector2(0.7f, 0.8f), 12, 6);
    const Texture2D during = Shot("body-during");
    EXPECT_GT(GrownBodyPixels(before, during), bodyArea / 20);

    Lift(0, grip + Vector2(0.7f, 0.8f));
    world.AdvanceSeconds(1.0f);
    const Texture2D after = Shot("body-after");
    EXPECT_GT(GrownBodyPixels(before, after), bodyArea / 20);
}

TEST_F(SoftBodyDemoPicture, TheSpringySheetIsBackNearRestASecondAfterRelease) {
    const Texture2D before = Shot("sheet-before");
    const Vector2 grip = kSoftBodyDemoSheetCentre;
    DragAndHold(1, grip, grip + Vector2(0.9f, 0.6f), 12, 6);
    const Texture2D during = Shot("sheet-during");
    const double pulled = SheetDifference(before, during);
    EXPECT_GT(pulled, 8.0);

    Lift(1, grip + Vector2(0.9f, 0.6f));
    world.AdvanceSeconds(1.0f);
    const Texture2D after = Shot("sheet-after");
    EXPECT_LT(SheetDifference(before, after), pulled / 4.0);
}

} // namespace
} // namespace plimmo
