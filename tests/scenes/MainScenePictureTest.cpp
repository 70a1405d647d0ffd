// The slime view of the main scene drawn headless after opening slimes the way the catalogue does
// (through the bus): a full-screen sheet fills the frame with its colour, a shape slime sits over its
// background texture, a liquid gets rising bubbles. The 3D pass is read, without the screens over it.
// Skipped when no headless GL context exists.

#include "core/PlimmoApp.h"
#include "engine/platform/Application.h"
#include "engine/render/Color32.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "play/BubbleMove.h"
#include "scenes/Scenes.h"
#include "scenes/content/ShapeCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

namespace plimmo {
namespace {

float Hue(float r, float g, float b) {
    const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (hi - lo < 1e-4f) return 0;
    float h = hi == r ? (g - b) / (hi - lo) : hi == g ? 2 + (b - r) / (hi - lo) : 4 + (r - g) / (hi - lo);
    return std::fmod(h * 60 + 360, 360);
}

float Saturation(float r, float g, float b) {
    const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
    return hi <= 0 ? 0 : (hi - lo) / hi;
}

// A pixel of the slime's colour: the same hue, lit or shaded.
bool OfColour(engine::Color32 p, const engine::Color& base) {
    const float r = p.r / 255.0f, g = p.g / 255.0f, b = p.b / 255.0f;
    if (Saturation(base.r, base.g, base.b) < 0.15f) return false;
    const float d = std::abs(Hue(r, g, b) - Hue(base.r, base.g, base.b));
    return std::min(d, 360 - d) < 18 && Saturation(r, g, b) > 0.25f;
}

float ShareOfColour(const engine::Texture2D& frame, const engine::Color& base) {
    int hits = 0;
    for (int y = 0; y < frame.height(); y += 2)
        for (int x = 0; x < frame.width(); x += 2) hits += OfColour(frame.GetPixel32(x, y), base);
    return hits / static_cast<float>((frame.width() / 2) * (frame.height() / 2));
}

engine::Color BaseColour(const char* shape) {
    const ShapeEntry* entry = ShapeCatalogue::Find(shape);
    return entry ? entry->baseColor : engine::Color::Black();
}

class MainScenePicture : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = std::filesystem::temp_directory_path() / ("plimmo-picture-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir_); }

    // Runs the main scene; `steps` run before the frame of their number.
    void Run(int frames, std::map<int, std::function<void(engine::Application&)>> steps) {
        engine::LaunchOptions o;
        o.headless = true;
        o.renderHeadless = true;
        o.frames = frames;
        o.dataDir = dataDir_;
        engine::Application app(o);
        if (!app.world().Service<engine::Renderer>()) GTEST_SKIP() << "no headless GL context";
        RegisterScenes(app.world());
        app.SetBeforeFrame([&](int frame) {
            if (auto step = steps.find(frame); step != steps.end()) step->second(app);
        });
        ASSERT_EQ(app.Run(), 0);
    }

    static void Open(engine::Application& app, const char* shape) {
        PlimmoApp* root = app.world().FindObjectOfType<PlimmoApp>();
        ASSERT_NE(root, nullptr);
        ASSERT_GT(root->initingAppCompletions(), 0) << "start-up has not finished";
        root->Notify(shape);
    }

    // The slime view as drawn: the 3D pass, without the screens over it.
    static engine::Texture2D Frame(engine::Application& app) {
        auto* renderer = app.world().Service<engine::Renderer>();
        const engine::Vector2Int size = renderer->FrameSize();
        engine::Texture2D frame(size.x, size.y, false);
        EXPECT_TRUE(renderer->ReadScenePixels({0, 0, size.x, size.y}, frame));
        return frame;
    }

    std::filesystem::path dataDir_;
};

TEST_F(MainScenePicture, SlimesOfThreeKindsLookAsAPersonExpects) {
    std::optional<engine::Texture2D> sheet, heart, liquid;
    int bubbles = 0;
    Run(300, {
                 {40, [](auto& app) { Open(app, "Slimy1"); }},
                 {100, [&](auto& app) { sheet = Frame(app); }},
                 {101, [](auto& app) { Open(app, "Heart"); }},
                 {160, [&](auto& app) { heart = Frame(app); }},
                 {161, [](auto& app) { Open(app, "Liquid1"); }},
                 {280, [&](auto& app) {
                      liquid = Frame(app);
                      bubbles = static_cast<int>(app.world().template FindObjectsOfType<BubbleMove>().size());
                  }},
             });
    if (IsSkipped()) return;
    ASSERT_TRUE(sheet && heart && liquid);

    EXPECT_GT(ShareOfColour(*sheet, BaseColour("Slimy1")), 0.6f) << "a full-screen slime fills the frame";

    const float heartShare = ShareOfColour(*heart, BaseColour("Heart"));
    EXPECT_GT(heartShare, 0.08f) << "the heart is on screen";
    EXPECT_LT(heartShare, 0.6f) << "and does not fill it";
    const engine::Color32 centre = heart->GetPixel32(heart->width() / 2, heart->height() / 2);
    EXPECT_TRUE(OfColour(centre, BaseColour("Heart"))) << "the heart sits in the middle";
    // Behind a shape slime the background texture shows, not the camera's plain clear colour.
    const engine::Color32 corner = heart->GetPixel32(4, 4);
    EXPECT_FALSE(corner.r == 250 && corner.g == 228 && corner.b == 240) << "the background plane is shown";

    EXPECT_GT(ShareOfColour(*liquid, BaseColour("Liquid1")), 0.5f);
    EXPECT_GE(bubbles, 1) << "a liquid slime gets rising bubbles";
}

} // namespace
} // namespace plimmo
