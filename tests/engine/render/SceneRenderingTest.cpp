// The scene components drawn through the frame loop into a recording renderer.

#include "engine/render/CameraComponent.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystemComponent.h"
#include "engine/render/PostRenderListener.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailComponent.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Call = NullRenderer::DrawCall;
using Kind = NullRenderer::CallKind;

// Connects a headless world to a NullRenderer, which records draw calls instead of drawing. Tests
// create objects, run frames and then inspect the recorded calls and cameras. The record covers
// the latest frame, as later tests rely on when they run several.
class SceneRenderingTest : public ::testing::Test {
protected:
    void SetUp() override {
        world_.SetService<Renderer>(renderer_);
        // Something has to open and close the frame around the scene's drawing. The orders -1000
        // and 1000 put these hooks before and after the other work in the render phase. Both use
        // renderer_ directly, so they keep running even if the service is replaced.
        world_.AddFrameHook(
            FramePhase::Render,
            [this](World&) {
                renderer_->BeginFrame({400, 800});
            },
            -1000);
        world_.AddFrameHook(
            FramePhase::Render, [this](World&) { renderer_->EndFrame(); }, 1000);
    }

    // The default tag makes the camera a candidate for CameraComponent::Main; tests pass another
    // tag for additional cameras. Depth decides the drawing order between cameras.
    CameraComponent& AddCamera(const char* name, Vector3 position, float depth = 0,
                               const char* tag = "MainCamera") {
        GameObject& object = world_.CreateObject(name);
        object.SetTag(tag);
        object.transform().SetPosition(position);
        auto& camera = object.AddComponent<CameraComponent>();
        camera.settings().depth = depth;
        return camera;
    }

    // All objects share cube_, so draws are told apart by material name and not by mesh. The
    // object's own name does not appear in the results.
    MeshRenderer& AddMesh(const char* name, Vector3 position, std::shared_ptr<Material> material) {
        GameObject& object = world_.CreateObject(name);
        object.transform().SetPosition(position);
        object.AddComponent<MeshFilter>(cube_);
        return object.AddComponent<MeshRenderer>(std::move(material));
    }

    static std::shared_ptr<Material> Named(const char* name, BlendMode blend = BlendMode::Opaque) {
        auto m = std::make_shared<Material>(ShaderKind::Lit, name);
        m->SetBlendMode(blend);
        return m;
    }

    // Material names in the order the calls were recorded, which lets a test compare the draw
    // order with a plain list.
    std::vector<std::string> DrawnNames() const {
        std::vector<std::string> names;
        for (const Call& c : renderer_->calls())
            names.push_back(c.materialName);
        return names;
    }

    test::HeadlessWorld world_;
    std::shared_ptr<NullRenderer> renderer_ = std::make_shared<NullRenderer>();
    std::shared_ptr<Mesh> cube_ = MeshBuilder::Cube();
};

TEST_F(SceneRenderingTest, OpaqueDrawFirstThenTransparentFromFarToNear) {
    AddCamera("Camera", {0, 0, -10});
    // Added in an order that matches neither distance nor the expected result. Seen from z = -10
    // the transparent cubes are 13, 10 and 8 away, so they draw far, mid, near. Additive and alpha
    // materials are sorted together.
    AddMesh("near glass", {0, 0, -2}, Named("near", BlendMode::Alpha));
    AddMesh("wall", {0, 0, 5}, Named("wall"));
    AddMesh("far glass", {0, 0, 3}, Named("far", BlendMode::Alpha));
    AddMesh("mid glass", {0, 0, 0}, Named("mid", BlendMode::Additive));
    world_.RunFrames(1);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"wall", "far", "mid", "near"}));
}

TEST_F(SceneRenderingTest, SortingOrderComesBeforeDistance) {
    AddCamera("Camera", {0, 0, -10});
    // At 5 units this one is nearer than the other at 15 and by distance would be drawn last; the
    // lower sorting order moves it to the front of the list.
    AddMesh("front", {0, 0, -5}, Named("front", BlendMode::Alpha)).sortingOrder = -1;
    AddMesh("back", {0, 0, 5}, Named("back", BlendMode::Alpha));
    world_.RunFrames(1);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"front", "back"}));
}

TEST_F(SceneRenderingTest, HiddenLayersInactiveObjectsAndDisabledRenderersAreNotDrawn) {
    CameraComponent& camera = AddCamera("Camera", {0, 0, -10});
    // Clears bit 5 and leaves every other layer visible.
    camera.settings().cullingMask = ~(1 << 5);
    AddMesh("shown", {0, 0, 0}, Named("shown"));
    // All four cubes stand at the same place, so a missing one cannot be explained by its
    // position.
    AddMesh("layer 5", {0, 0, 0}, Named("layer 5")).gameObject().SetLayer(5);
    AddMesh("inactive", {0, 0, 0}, Named("inactive")).gameObject().SetActive(false);
    AddMesh("disabled", {0, 0, 0}, Named("disabled")).SetEnabled(false);
    world_.RunFrames(1);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"shown"}));
}

TEST_F(SceneRenderingTest, CamerasDrawInDepthOrderEachWithItsPlacement) {
    AddCamera("Front", {0, 0, -10}, 1);
    // Created second but with the lower depth, so it must draw first. Being untagged does not stop
    // a camera from drawing.
    AddCamera("Back", {0, 3, -20}, -1, "Untagged");
    AddMesh("cube", {0, 0, 0}, Named("cube"));
    world_.RunFrames(1);
    ASSERT_EQ(renderer_->cameras().size(), 2u);
    EXPECT_EQ(renderer_->cameras()[0].position, Vector3(0, 3, -20));
    EXPECT_EQ(renderer_->cameras()[1].position, Vector3(0, 0, -10));
    ASSERT_EQ(renderer_->calls().size(), 2u);
    // The cube is drawn once per camera, and the second call belongs to the second pass.
    EXPECT_EQ(renderer_->calls()[1].cameraIndex, 1);
}

TEST_F(SceneRenderingTest, MainCameraIsTheFirstEnabledOneTaggedSo) {
    // Each earlier camera fails one condition: this one has the wrong tag, the next is disabled.
    // Both come before the right one, so taking the first camera found would fail.
    CameraComponent& untagged = AddCamera("Plain", {0, 0, 0}, 0, "Untagged");
    CameraComponent& disabled = AddCamera("Off", {0, 0, 0});
    disabled.SetEnabled(false);
    CameraComponent& main = AddCamera("Main", {0, 0, 0});
    EXPECT_EQ(CameraComponent::Main(world_), &main);
    // Deactivating the object rules the camera out as well, although the component itself is still
    // enabled. With no candidate left the result is null.
    main.gameObject().SetActive(false);
    EXPECT_EQ(CameraComponent::Main(world_), nullptr);
    (void)untagged;
}

TEST_F(SceneRenderingTest, CameraMathUsesTheTransformAndTheFrameSize) {
    CameraComponent& camera = AddCamera("Camera", {0, 0, -10});
    // Running a frame gives the camera its target size of 400 x 800.
    world_.RunFrames(1);
    // Moved after the frame, so the projection has to read the current transform and not the
    // placement last drawn. The point is then straight ahead and lands in the middle, (200, 400).
    camera.transform().SetPosition({2, 0, -10});
    Vector3 screen = camera.WorldToScreenPoint({2, 0, 0});
    EXPECT_NEAR(screen.x, 200.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 400.0f, 1e-3f);
}

// Records how many draw calls the frame had when its camera finished.
class ShotRecorder : public Component, public PostRenderListener {
public:
    // Not owned; the test must set it before the first frame, since OnPostRender uses it
    // unchecked.
    NullRenderer* renderer = nullptr;
    std::vector<size_t> callsSeen;
    void OnPostRender(CameraComponent&) override { callsSeen.push_back(renderer->calls().size()); }
};

TEST_F(SceneRenderingTest, PostRenderRunsRightAfterItsOwnCameraPass) {
    CameraComponent& first = AddCamera("First", {0, 0, -10}, 0);
    AddCamera("Second", {0, 0, -10}, 1, "Untagged");
    auto& recorder = first.gameObject().AddComponent<ShotRecorder>();
    recorder.renderer = renderer_.get();
    AddMesh("cube", {0, 0, 0}, Named("cube"));
    world_.RunFrames(2);
    // Each frame draws the cube twice, once per camera. Seeing 1 shows the recorder ran before the
    // second pass, and one entry per frame shows it was not called for the other camera.
    EXPECT_EQ(recorder.callsSeen, (std::vector<size_t>{1, 1}));
    recorder.SetEnabled(false);
    world_.RunFrames(1);
    // A disabled listener gets no call, so the list keeps its two entries.
    EXPECT_EQ(recorder.callsSeen.size(), 2u);
}

TEST_F(SceneRenderingTest, OwnMaterialIsCopiedOnFirstUseAndLeavesTheSharedOneAlone) {
    AddCamera("Camera", {0, 0, -10});
    auto shared = Named("slime");
    MeshRenderer& recoloured = AddMesh("a", {0, 0, 0}, shared);
    AddMesh("b", {0, 0, 1}, shared);
    // Asking for material() gives this renderer its own copy, so the red does not reach the shared
    // material or the other cube.
    recoloured.material()->SetColor(Color::Red());
    EXPECT_EQ(shared->color(), Color::White());
    EXPECT_EQ(recoloured.material(), recoloured.material()) << "one copy, not one per call";
    world_.RunFrames(1);
    ASSERT_EQ(renderer_->calls().size(), 2u);
    // Cube "a" was added first and is also nearer, so it is the first call.
    EXPECT_EQ(renderer_->calls()[0].color, Color::Red());
    EXPECT_EQ(renderer_->calls()[1].color, Color::White());
}

TEST_F(SceneRenderingTest, OwnMeshIsCopiedOnFirstUseAndDrawnInsteadOfTheShared) {
    AddCamera("Camera", {0, 0, -10});
    MeshRenderer& renderer = AddMesh("clay", {0, 0, 0}, Named("clay"));
    MeshFilter& filter = *renderer.gameObject().GetComponent<MeshFilter>();
    // The first mesh() call swaps in a private copy. The later call returns that same copy, so the
    // edit lands on it and cube_ keeps its shape.
    auto vertices = filter.mesh()->vertices();
    vertices[0].x += 1;
    filter.mesh()->SetVertices(vertices);
    EXPECT_NE(cube_->vertices()[0], filter.sharedMesh()->vertices()[0]);
    world_.RunFrames(1);
    ASSERT_EQ(renderer_->calls().size(), 1u);
    // After the copy, sharedMesh() is the private mesh, and its id is what the renderer must have
    // been given.
    EXPECT_EQ(renderer_->calls()[0].meshId, filter.sharedMesh()->id());
    EXPECT_NE(renderer_->calls()[0].meshId, cube_->id());
}

TEST_F(SceneRenderingTest, SpriteIsDrawnWithItsTextureTintedAndSizedByPixelsPerUnit) {
    AddCamera("Camera", {0, 0, -10});
    auto texture = std::make_shared<Texture2D>(200, 100);
    GameObject& object = world_.CreateObject("Sprite");
    auto& sprite =
        object.AddComponent<SpriteRenderer>(Sprite::Create(texture, {0, 0, 200, 100}, {0, 0}, 100));
    sprite.color = Color(1, 0.5f, 1, 1);
    world_.RunFrames(1);
    ASSERT_EQ(renderer_->calls().size(), 1u);
    EXPECT_EQ(renderer_->calls()[0].texture, texture.get());
    EXPECT_EQ(renderer_->calls()[0].shader, ShaderKind::Sprite);
    EXPECT_FLOAT_EQ(renderer_->calls()[0].color.g, 0.5f);
    Bounds b = sprite.WorldBounds();
    EXPECT_NEAR(b.min().x, 0.0f, 1e-5f) << "pivot at the bottom-left corner";
    EXPECT_NEAR(b.max().x, 2.0f, 1e-5f);
    EXPECT_NEAR(b.max().y, 1.0f, 1e-5f);
}

TEST_F(SceneRenderingTest, ParticleSystemPlaysOnAwakeAndClearsWhenDeactivated) {
    AddCamera("Camera", {0, 0, -10});
    GameObject& object = world_.CreateObject("Sparkles");
    auto& particles = object.AddComponent<ParticleSystemComponent>();
    particles.effect.settings.rateOverTime = 60;
    world_.RunFrames(30);
    EXPECT_TRUE(particles.IsPlaying());
    EXPECT_GT(particles.effect.particleCount(), 20);
    // One call covers the whole system, however many particles it holds.
    ASSERT_EQ(renderer_->CountOf(Kind::Billboards), 1);
    object.SetActive(false);
    // Checked without running another frame: deactivation itself must clear the particles.
    EXPECT_EQ(particles.effect.particleCount(), 0);
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(SceneRenderingTest, ParticleSystemWithoutPlayOnAwakeWaitsForPlay) {
    AddCamera("Camera", {0, 0, -10});
    GameObject& object = world_.CreateObject("Effect");
    // The object is inactive while the component is added, so playOnAwake can be changed before
    // activation wakes it. On an active object the default would already have taken effect.
    object.SetActive(false);
    auto& particles = object.AddComponent<ParticleSystemComponent>();
    particles.playOnAwake = false;
    object.SetActive(true);
    world_.RunFrames(10);
    EXPECT_EQ(particles.effect.particleCount(), 0);
    particles.Play();
    world_.RunFrames(10);
    EXPECT_GT(particles.effect.particleCount(), 0);
}

TEST_F(SceneRenderingTest, TrailFollowsItsObjectAndStartsAfreshWhenSwitchedOn) {
    AddCamera("Camera", {0, 0, -10});
    GameObject& finger = world_.CreateObject("Finger");
    auto& trail = finger.AddComponent<TrailComponent>();
    // One position per frame, from x = 0 to 4.5, leaves one trail point each: ten in all, drawn as
    // a single strip.
    for (int i = 0; i < 10; ++i) {
        finger.transform().SetPosition({i * 0.5f, 0, 0});
        world_.RunFrames(1);
    }
    EXPECT_EQ(trail.trail.pointCount(), 10);
    EXPECT_EQ(renderer_->CountOf(Kind::Strip), 1);
    trail.SetEnabled(false);
    // Moves far away while the trail is off. If old points survived, switching it on again would
    // draw a line from 4.5 to 20; a count of 1 shows it began anew at the new place.
    finger.transform().SetPosition({20, 0, 0});
    world_.RunFrames(1);
    EXPECT_EQ(renderer_->CountOf(Kind::Strip), 0);
    trail.SetEnabled(true);
    world_.RunFrames(1);
    EXPECT_EQ(trail.trail.pointCount(), 1);
}

TEST_F(SceneRenderingTest, RecordingRendererReadsBackTheMainCameraBackground) {
    CameraComponent& camera = AddCamera("Camera", {0, 0, -10});
    camera.settings().backgroundColor = Color(0, 1, 0, 0.5f);
    world_.RunFrames(1);
    Texture2D shot(10, 10, false);
    // The frame is 400 wide, so columns 0 to 4 of the shot lie inside it and 5 to 9 beyond.
    // Inside, the result is the background colour with full alpha, although the camera's own alpha
    // is 0.5.
    ASSERT_TRUE(renderer_->ReadScenePixels({395, 0, 10, 10}, shot));
    EXPECT_EQ(shot.GetPixel32(0, 0), Color32(0, 255, 0, 255));
    EXPECT_EQ(shot.GetPixel32(9, 0), Color32(0, 0, 0, 255)) << "past the frame's right edge";
}

TEST_F(SceneRenderingTest, NothingIsDrawnWithoutARendererService) {
    // Replaces the service that SetUp registered with an empty pointer. The scene has a camera and
    // a cube ready, so the missing renderer is the reason nothing is drawn, and the frame must
    // still run through.
    world_.SetService<Renderer>(std::shared_ptr<Renderer>());
    AddCamera("Camera", {0, 0, -10});
    AddMesh("cube", {0, 0, 0}, Named("cube"));
    world_.RunFrames(1);
    EXPECT_EQ(world_.Service<SceneRenderer>()->drawnLastFrame(), 0);
}

} // namespace
} // namespace engine
