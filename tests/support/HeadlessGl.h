#pragma once
// For picture tests: a headless GL context (made once per test suite; the suite is skipped when this
// machine cannot make one) and a renderer put on a World as its Renderer service, with each frame begun
// and ended in the Render phase around the scene and UI drawing. Header-only, so only the tests that
// draw link the renderer.
//
//   static void SetUpTestSuite() { context_ = engine::test::HeadlessGl::MakeContext(kSize, skipReason_); }
//   void SetUp() override {
//       if (!context_) GTEST_SKIP() << skipReason_;
//       renderer_ = engine::test::HeadlessGl::AttachRenderer(world, *context_, kSize);
//   }

#include "engine/render/GlRenderer.h"
#include "engine/render/HeadlessContext.h"
#include "engine/scene/World.h"

#include <memory>
#include <string>

namespace engine::test {

class HeadlessGl {
public:
    // The context, or null with `skipReason` (out) saying why none could be made.
    static std::unique_ptr<HeadlessContext> MakeContext(Vector2Int size, std::string& skipReason) {
        std::string why;
        auto context = HeadlessContext::TryCreate(size, &why);
        if (!context) skipReason = "no headless EGL context (" + why + ")";
        return context;
    }

    // A renderer drawing `size` frames into the context, registered on the world; null when the
    // context cannot render.
    static std::shared_ptr<GlRenderer> AttachRenderer(World& world, GlContext& context, Vector2Int size,
                                                      int samples = 1) {
        std::shared_ptr<GlRenderer> renderer = GlRenderer::Create(context, {.samples = samples});
        if (!renderer) return nullptr;
        world.SetService<Renderer>(renderer);
        GlRenderer* r = renderer.get();
        world.AddFrameHook(
            FramePhase::Render, [r, size](World&) { r->BeginFrame(size); }, -1000);
        world.AddFrameHook(
            FramePhase::Render, [r](World&) { r->EndFrame(); }, 1000);
        return renderer;
    }
};

} // namespace engine::test
