// Every shape template drawn as the slime view shows it, headless: a full-screen sheet fills the
// screen, a body or a clay blob takes a fair share of it, and the background plane fills what the
// body leaves. Skipped where no GL context can be made.

#include "GeneratedFiles.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/MeshBuilder.h"
#include "scenes/content/BackgroundCatalogue.h"
#include "scenes/content/ShapeCatalogue.h"
#include "scenes/content/SlimeView.h"
#include "tests/support/HeadlessGl.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace plimmo {
namespace {

// The reference canvas, a fifth of its size.
constexpr engine::Vector2Int kFrame{225, 487};
const engine::Color kClear(1.0f, 0.0f, 1.0f, 1.0f);

class ContentPicture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { context_ = engine::test::HeadlessGl::MakeContext(kFrame, skipReason_); }
    static void TearDownTestSuite() { context_.reset(); }
    void SetUp() override {
        if (!context_) GTEST_SKIP() << skipReason_;
        renderer_ = engine::GlRenderer::Create(*context_, {.samples = 1}); // drawn by hand, not by a world
        ASSERT_NE(renderer_, nullptr);
        camera_.position = {0.0f, 0.0f, -10.0f};
        camera_.orthographic = true;
        camera_.orthographicSize = SlimeView::kViewHeight * 0.5f;
        camera_.backgroundColor = kClear;
        camera_.SetTargetSize(kFrame.x, kFrame.y);
    }

    struct Drawn {
        std::shared_ptr<engine::Mesh> mesh;
        std::shared_ptr<engine::Material> material;
        engine::Matrix4x4 placement{1.0f};
    };

    static Drawn Slime(const ShapeEntry& entry) {
        Drawn drawn{entry.makeMesh(),
                    ShapeCatalogue::MakeMaterial(entry, test::LoadGenerated(entry.texture))};
        if (entry.body == SlimeBody::ShapeBody)
            drawn.placement = glm::scale(engine::Matrix4x4(1.0f), engine::Vector3(SlimeView::kBodyScale));
        return drawn;
    }

    static Drawn Background(std::string_view name) {
        auto material = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
        material->SetMainTexture(
            test::LoadGenerated(std::string(BackgroundCatalogue::kFolder) + "/" + std::string(name)));
        return {engine::MeshBuilder::Quad(SlimeView::kBackgroundWidth, SlimeView::kBackgroundHeight),
                material,
                glm::translate(engine::Matrix4x4(1.0f), engine::Vector3(0, 0, SlimeView::kBackgroundDepth))};
    }

    // The share of the frame that is not the clear colour.
    double Covered(const std::vector<Drawn>& scene) {
        renderer_->BeginFrame(kFrame);
        renderer_->BeginCamera(camera_);
        for (const Drawn& d : scene)
            renderer_->DrawMesh(*d.mesh, *d.material, d.placement);
        renderer_->EndCamera();
        renderer_->EndFrame();
        frame_ = renderer_->ReadFramePixels();
        if (!frame_) return 0.0;
        int covered = 0;
        for (engine::Color32 c : frame_->GetPixels32())
            covered += !(c.r > 250 && c.g < 5 && c.b > 250);
        return static_cast<double>(covered) / (kFrame.x * kFrame.y);
    }

    static inline std::unique_ptr<engine::HeadlessContext> context_;
    static inline std::string skipReason_;
    std::unique_ptr<engine::GlRenderer> renderer_;
    engine::Camera camera_;
    std::optional<engine::Texture2D> frame_;
};

TEST_F(ContentPicture, ShowsEveryFullScreenSlimeOverTheWholeScreen) {
    for (const ShapeEntry& entry : ShapeCatalogue::Entries())
        if (entry.body == SlimeBody::FullScreenSheet) {
            EXPECT_EQ(Covered({Slime(entry)}), 1.0) << entry.name;
        }
}

TEST_F(ContentPicture, ShowsEveryBodyAndClayAtAFairShareOfTheScreen) {
    for (const ShapeEntry& entry : ShapeCatalogue::Entries()) {
        if (entry.body == SlimeBody::FullScreenSheet) continue;
        const double share = Covered({Slime(entry)});
        // Thin shapes (a candy cane) cover least, a square most.
        EXPECT_GT(share, 0.04) << entry.name;
        EXPECT_LT(share, 0.6) << entry.name;
    }
}

TEST_F(ContentPicture, FillsTheScreenBehindABodyWithEveryBackground) {
    const Drawn heart = Slime(*ShapeCatalogue::Find("Heart"));
    for (std::string_view name : BackgroundCatalogue::Names())
        EXPECT_EQ(Covered({heart, Background(name)}), 1.0) << name;
}

TEST_F(ContentPicture, DrawsABodyInItsOwnColours) {
    // The watermelon's flesh is red in the middle of its slice, its rind green at the bottom.
    const Drawn melon = Slime(*ShapeCatalogue::Find("WaterMelon"));
    Covered({melon});
    ASSERT_TRUE(frame_);
    const engine::Bounds& b = melon.mesh->bounds();
    const auto world = [&](float share) {
        return engine::Vector3(melon.placement *
                               engine::Vector4(0.0f, b.center.y + share * b.extents.y, 0.0f, 1.0f));
    };
    const engine::Vector3 flesh = camera_.WorldToScreenPoint(world(0.5f));
    const engine::Vector3 rind = camera_.WorldToScreenPoint(world(-0.95f));
    const engine::Color32 red = frame_->GetPixel32(static_cast<int>(flesh.x), static_cast<int>(flesh.y));
    const engine::Color32 green = frame_->GetPixel32(static_cast<int>(rind.x), static_cast<int>(rind.y));
    EXPECT_GT(red.r, red.g + 60) << "flesh";
    EXPECT_GT(green.g, green.r + 20) << "rind";
}

} // namespace
} // namespace plimmo
