// Draws with the real OpenGL renderer on a headless EGL context and checks the pixels read back.

#include "engine/render/GlRenderer.h"

#include "engine/render/HeadlessContext.h"
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

// The suite's context and the fixture camera both use this size, so PixelOf and the read-back
// frame agree. The test that changes the frame size must set the camera again.
constexpr Vector2Int kSize{160, 120};
const Color kClear(0.1f, 0.2f, 0.3f, 1.0f);

// Run with and without multisampling: the two paths resolve and read back differently.
class GlRendererTest : public ::testing::TestWithParam<int> {
protected:
    // One context serves the whole suite, both sample counts included. The raw pointer owns it
    // from here until TearDownTestSuite. On failure the pointer stays null and the reason is kept,
    // because a skip has to be issued per test in SetUp.
    static void SetUpTestSuite() {
        std::string why;
        context_ = HeadlessContext::TryCreate(kSize, &why).release();
        if (!context_) skipReason_ = "no headless EGL context (" + why + ")";
    }
    static void TearDownTestSuite() {
        delete context_;
        context_ = nullptr;
    }
    // Each test gets a fresh renderer on the shared context, so no cached mesh, texture or
    // lighting carries over. A skip or a failed assertion here also keeps the test body from
    // running, so the bodies may use renderer_ without a null check.
    void SetUp() override {
        if (!context_) GTEST_SKIP() << skipReason_;
        renderer_ = GlRenderer::Create(*context_, {.samples = GetParam()});
        ASSERT_NE(renderer_, nullptr);
        camera_.position = {0, 0, -10};
        camera_.backgroundColor = kClear;
        camera_.SetTargetSize(kSize.x, kSize.y);
        // A 2 x 2 texture with a different colour in each corner shows both uv axes.
        texture_ = std::make_shared<Texture2D>(2, 2, false);
        // Point filtering keeps each quarter of the quad one flat colour. Smoothing would mix
        // neighbouring corners, and the exact colour checks would fail.
        texture_->SetFilterMode(FilterMode::Point);
        texture_->SetWrapMode(WrapMode::Clamp);
        texture_->SetPixel32(0, 0, {0, 255, 0});   // bottom-left green
        texture_->SetPixel32(1, 0, {0, 0, 255});   // bottom-right blue
        texture_->SetPixel32(0, 1, {255, 255, 0}); // top-left yellow
        texture_->SetPixel32(1, 1, {255, 0, 255}); // top-right magenta
        lit_.SetColor(Color::Red());
        // A highlight would add green and blue to the red sphere, which the colour limits in the
        // first test do not allow for.
        lit_.SetFloat(Material::kSpecular, 0.0f);
        unlit_.SetMainTexture(texture_);
    }

    Matrix4x4 At(const Vector3& p) const { return glm::translate(Matrix4x4(1.0f), p); }

    // A lit red sphere on the left, an unlit textured quad on the right.
    void DrawScene(const std::vector<QuadVertex>& quads = {}) {
        renderer_->BeginFrame(kSize);
        renderer_->BeginCamera(camera_);
        renderer_->DrawMesh(*sphere_, lit_, At({-2, 0, 0}));
        renderer_->DrawMesh(*quad_, unlit_, At({2, 0, 0}));
        renderer_->EndCamera();
        // Quads go in after the camera pass has ended and before the frame does. That places them
        // over the 3D image yet outside the part ReadScenePixels returns.
        if (!quads.empty()) renderer_->DrawQuads(nullptr, quads);
        renderer_->EndFrame();
    }

    // Projects a world point and truncates it to a pixel index. The result fits the frame only
    // while camera_ has the target size the frame was drawn with. The world origin lands near the
    // middle, about (80, 60) at the default size.
    Vector2Int PixelOf(const Vector3& world) const {
        Vector3 s = camera_.WorldToScreenPoint(world);
        return {static_cast<int>(s.x), static_cast<int>(s.y)};
    }

    static Color32 At(const Texture2D& frame, Vector2Int p) { return frame.GetPixel32(p.x, p.y); }

    // Compares red, green and blue but not alpha; a test that cares about alpha has to check it
    // separately.
    static void ExpectColor(Color32 got, Color32 want, int tolerance, const char* where) {
        EXPECT_NEAR(got.r, want.r, tolerance) << where;
        EXPECT_NEAR(got.g, want.g, tolerance) << where;
        EXPECT_NEAR(got.b, want.b, tolerance) << where;
    }

    static inline HeadlessContext* context_ = nullptr;
    static inline std::string skipReason_;
    std::unique_ptr<GlRenderer> renderer_;
    Camera camera_;
    std::shared_ptr<Mesh> sphere_ = MeshBuilder::Sphere(1.0f, 32, 16);
    // Two units wide around its centre: drawn at x = 2 it covers x from 1 to 3 and y from -1 to 1.
    // The sample points at 1.5 and 2.5 are therefore the middles of the texture's quarters, well
    // away from any edge.
    std::shared_ptr<Mesh> quad_ = MeshBuilder::Quad(2.0f, 2.0f);
    std::shared_ptr<Texture2D> texture_;
    Material lit_{ShaderKind::Lit};
    Material unlit_{ShaderKind::Unlit};
};

TEST_P(GlRendererTest, ObjectsAppearWhereTheCameraPutsThemOverTheClearColour) {
    DrawScene();
    auto frame = renderer_->ReadFramePixels();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width(), kSize.x);

    Color32 sphere = At(*frame, PixelOf({-2, 0, 0}));
    EXPECT_GT(sphere.r, 200) << "the lit side of the sphere faces the camera";
    EXPECT_LT(sphere.g, 30);
    EXPECT_LT(sphere.b, 30);

    ExpectColor(At(*frame, PixelOf({1.5f, -0.5f, 0})), {0, 255, 0}, 2, "quad bottom-left");
    ExpectColor(At(*frame, PixelOf({2.5f, -0.5f, 0})), {0, 0, 255}, 2, "quad bottom-right");
    ExpectColor(At(*frame, PixelOf({1.5f, 0.5f, 0})), {255, 255, 0}, 2, "quad top-left");
    ExpectColor(At(*frame, PixelOf({2.5f, 0.5f, 0})), {255, 0, 255}, 2, "quad top-right");

    // The background tolerance of 1 covers rounding: 0.1 * 255 is 25.5, which may be stored as 25
    // or 26.
    Color32 clear = Color32::From(kClear);
    // Two opposite corners, plus points above and below the gap between sphere and quad.
    for (Vector2Int p : {Vector2Int{2, 2}, {157, 117}, {80, 110}, {80, 5}})
        ExpectColor(At(*frame, p), clear, 1, "background");
}

TEST_P(GlRendererTest, SphereIsLitFromTheLightsSide) {
    SceneLighting light;
    light.direction = {1, 0, 0}; // travelling to +X: the sphere's -X side is lit
    renderer_->SetLighting(light);
    DrawScene();
    auto frame = renderer_->ReadFramePixels();
    ASSERT_TRUE(frame);
    // Both points lie inside the sphere, 0.7 to either side of its centre at x = -2, so their
    // pixels show its surface and not the background. The margin of 60 asks for a clear difference
    // in light without fixing exact shades.
    Color32 litSide = At(*frame, PixelOf({-2.7f, 0, -0.5f}));
    Color32 darkSide = At(*frame, PixelOf({-1.3f, 0, -0.5f}));
    EXPECT_GT(litSide.r, darkSide.r + 60);
}

TEST_P(GlRendererTest, SceneReadBackLeavesOutTheQuadsDrawnOverIt) {
    const Color32 white(255, 255, 255, 255);
    // Positions are frame pixels: the quad covers 10 to 30 on both axes, so (20, 20) is inside and
    // (35, 20) is outside.
    std::vector<QuadVertex> quad = {{{10, 10}, {0, 0}, white},
                                    {{10, 30}, {0, 1}, white},
                                    {{30, 30}, {1, 1}, white},
                                    {{30, 10}, {1, 0}, white}};
    DrawScene(quad);
    auto frame = renderer_->ReadFramePixels();
    ASSERT_TRUE(frame);
    ExpectColor(frame->GetPixel32(20, 20), white, 0, "the quad is in the frame");
    ExpectColor(frame->GetPixel32(35, 20), Color32::From(kClear), 1, "only where it was drawn");

    Texture2D shot(40, 40, false);
    // The block starts at the frame's origin, so (20, 20) means the same pixel here as in the full
    // frame. White there would mean the quads had leaked into the scene image.
    ASSERT_TRUE(renderer_->ReadScenePixels({0, 0, 40, 40}, shot));
    ExpectColor(shot.GetPixel32(20, 20), Color32::From(kClear), 1, "the 3D pass alone");
    EXPECT_EQ(shot.GetPixel32(20, 20).a, 255);
}

TEST_P(GlRendererTest, SceneReadBackOutsideTheFrameIsBlackAndLandsAtTheOffset) {
    DrawScene();
    Texture2D shot(30, 30, false);
    // The block covers frame columns 150 to 169, but the frame ends at 159. With the offset of 5,
    // shot columns 5 to 14 hold frame pixels and 15 to 24 are past the edge and must be black. The
    // call still succeeds although half the block is outside.
    ASSERT_TRUE(renderer_->ReadScenePixels({kSize.x - 10, 0, 20, 20}, shot, 5, 5));
    ExpectColor(shot.GetPixel32(5, 5), Color32::From(kClear), 1, "inside the frame");
    ExpectColor(shot.GetPixel32(20, 5), {0, 0, 0}, 0, "past the right edge");
    EXPECT_EQ(shot.GetPixel32(2, 2), Color32()) << "outside the copied block nothing changes";
}

TEST_P(GlRendererTest, ChangedTexturePixelsShowInTheNextFrame) {
    // This first draw makes the renderer use the texture once with its old pixels. Without it the
    // test would pass even if later changes were ignored.
    DrawScene();
    texture_->SetPixel32(0, 0, {255, 0, 0});
    DrawScene();
    auto frame = renderer_->ReadFramePixels();
    ASSERT_TRUE(frame);
    ExpectColor(At(*frame, PixelOf({1.5f, -0.5f, 0})), {255, 0, 0}, 2, "re-uploaded texture");
}

TEST_P(GlRendererTest, DeformedMeshShowsInTheNextFrame) {
    DrawScene();
    // This is a copy; the mesh changes when SetVertices hands it back.
    auto vertices = quad_->vertices();
    for (Vector3& v : vertices)
        v.y += 3.0f; // lift the quad out of the middle row
    quad_->SetVertices(vertices);
    DrawScene();
    auto frame = renderer_->ReadFramePixels();
    ASSERT_TRUE(frame);
    ExpectColor(At(*frame, PixelOf({1.5f, -0.5f, 0})), Color32::From(kClear), 1, "where the quad was");
    // The quad now spans y from 2 to 4, so 2.5 is in its lower half and still shows the green
    // texel.
    ExpectColor(At(*frame, PixelOf({1.5f, 2.5f, 0})), {0, 255, 0}, 2, "where it went");
    // Sphere and quad: the deformed mesh must reuse its cache entry instead of adding a third.
    EXPECT_EQ(renderer_->CachedMeshCount(), 2);
}

TEST_P(GlRendererTest, TransparentMaterialBlendsOverWhatIsBehind) {
    Material glass(ShaderKind::Unlit);
    glass.SetBlendMode(BlendMode::Alpha);
    glass.SetColor(Color(1, 1, 1, 0.5f));
    renderer_->BeginFrame(kSize);
    renderer_->BeginCamera(camera_);
    renderer_->DrawMesh(*quad_, unlit_, At({2, 0, 0}));
    // Nearer to the camera than the textured quad, large enough to cover it, and drawn after it so
    // there is something to blend with. Red and blue become 0.5 * 255 + 0.5 * 0, about 128, while
    // green stays at 255.
    renderer_->DrawMesh(*MeshBuilder::Quad(4, 4), glass, At({2, 0, -1}));
    renderer_->EndCamera();
    renderer_->EndFrame();
    auto frame = renderer_->ReadFramePixels();
    ASSERT_TRUE(frame);
    // Green (0, 255, 0) under half-transparent white.
    ExpectColor(At(*frame, PixelOf({1.5f, -0.5f, 0})), {128, 255, 128}, 3, "blended");
}

TEST_P(GlRendererTest, BillboardsAreDrawnFacingTheCameraAtTheirSize) {
    Material particles(ShaderKind::Particle);
    // Size 1 reaches half a unit from the centre, so the sample 0.8 to the right must miss it.
    std::vector<Billboard> billboards = {{{0, 2, 0}, 1.0f, 0.0f, Color(1, 1, 0, 1)}};
    renderer_->BeginFrame(kSize);
    renderer_->BeginCamera(camera_);
    renderer_->DrawBillboards(billboards, particles);
    renderer_->EndCamera();
    renderer_->EndFrame();
    auto frame = renderer_->ReadFramePixels();
    ASSERT_TRUE(frame);
    ExpectColor(At(*frame, PixelOf({0, 2, 0})), {255, 255, 0}, 1, "billboard centre");
    ExpectColor(At(*frame, PixelOf({0.8f, 2, 0})), Color32::From(kClear), 1, "beyond its half size");
}

TEST_P(GlRendererTest, FrameFollowsTheSizeGivenEachFrame) {
    for (Vector2Int size : {Vector2Int{64, 48}, Vector2Int{33, 90}}) {
        // Camera and frame have to change together, or the sphere would be projected for the old
        // shape. The second size is narrower and taller than the first, so targets kept from the
        // earlier frame would show up in the read-back dimensions.
        camera_.SetTargetSize(size.x, size.y);
        renderer_->BeginFrame(size);
        renderer_->BeginCamera(camera_);
        renderer_->DrawMesh(*sphere_, lit_, At({0, 0, 0}));
        renderer_->EndCamera();
        renderer_->EndFrame();
        auto frame = renderer_->ReadFramePixels();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->width(), size.x);
        EXPECT_EQ(frame->height(), size.y);
        EXPECT_GT(frame->GetPixel32(size.x / 2, size.y / 2).r, 200) << "the sphere stays in the middle";
    }
}

TEST_P(GlRendererTest, ReadBackBeforeAnyFrameFails) {
    // SetUp creates the renderer but draws nothing, so there is no frame to return.
    EXPECT_FALSE(renderer_->ReadFramePixels());
}

// The sample count becomes the renderer's option through GetParam. gtest needs a distinct name for
// each value, so a third count would need its own name in the lambda.
INSTANTIATE_TEST_SUITE_P(Samples, GlRendererTest, ::testing::Values(1, 4),
                         [](const auto& info) { return info.param == 1 ? "Single" : "Multisampled"; });

} // namespace
} // namespace engine
