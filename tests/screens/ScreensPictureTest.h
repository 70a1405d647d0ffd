#pragma once
// ScreensPictureTest: the fixture of the picture tests of the main scene. One headless GL context for
// the suite (the suite is skipped when this machine cannot make one), a renderer on the test's
// ScreensWorld drawing kSize frames with 4 samples, and the input's screen of the same size at 160 dpi.
//
//   class MyPictures : public ScreensPictureTest<MyPictures> {};
//   TEST_F(MyPictures, ...) { s_.Start(); const engine::Texture2D frame = Frame("home.png"); ... }
//
// The template parameter gives each suite its own context.

#include "engine/render/GlRenderer.h"
#include "engine/render/HeadlessContext.h"
#include "engine/render/Screenshot.h"
#include "tests/screens/ScreensWorld.h"
#include "tests/support/HeadlessGl.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace plimmo::test {

template <class Suite> class ScreensPictureTest : public ::testing::Test {
protected:
    static constexpr engine::Vector2Int kSize{562, 1218};

    static void SetUpTestSuite() { context_ = engine::test::HeadlessGl::MakeContext(kSize, skipReason_); }
    static void TearDownTestSuite() { context_.reset(); }

    void SetUp() override {
        if (!context_) GTEST_SKIP() << skipReason_;
        Attach(s_);
    }

    // Draws the frames of another world (a second launch) from now on; Frame reads that world's.
    void Attach(ScreensWorld& s) {
        renderer_ = engine::test::HeadlessGl::AttachRenderer(s.world, *context_, kSize, 4);
        ASSERT_NE(renderer_, nullptr);
        s.input->SetScreen(kSize.x, kSize.y, 160);
    }

    // The last frame drawn, also saved as a PNG file of that name beside the test program.
    engine::Texture2D Frame(const char* name) {
        const auto file = std::filesystem::current_path() / name;
        EXPECT_TRUE(engine::Screenshot::SaveFramePng(*renderer_, file));
        std::printf("picture: %s\n", file.string().c_str());
        auto frame = renderer_->ReadFramePixels();
        EXPECT_TRUE(frame.has_value());
        return frame ? *frame : engine::Texture2D();
    }

    static inline std::unique_ptr<engine::HeadlessContext> context_;
    static inline std::string skipReason_;
    std::shared_ptr<engine::GlRenderer> renderer_;
    ScreensWorld s_;
};

} // namespace plimmo::test
