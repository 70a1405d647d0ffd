// The slimes as a person sees them, drawn headless: a plain or liquid sheet at rest reads as glossy
// slime, not as one flat colour; and, when PLIMMO_SLIME_STRIPS names a folder, strips of pictures of a
// body and two sheets through a drag and a pinch are written there to be looked at. Skipped without EGL.

#include "engine/base/Environment.h"
#include "tests/feel/SlimePictures.h"
#include "tests/feel/SlimePlay.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace plimmo::test {
namespace {

using engine::Vector2;

// The brightest and darkest tenth of a resting sheet differ by at least this much luminance; drawn flat,
// a plain sheet gives about 0.01 and a liquid one, with its stronger rim light, about 0.03.
constexpr float kRestingSpread = 0.045f;

class SlimePicture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!pictures_.Available()) GTEST_SKIP() << pictures_.SkipReason();
        play_ = std::make_unique<SlimePlay>([this](ScreensWorld& s) { pictures_.Attach(s); });
    }

    SlimePictures pictures_;
    std::unique_ptr<SlimePlay> play_;
};

TEST_F(SlimePicture, APlainOrLiquidSheetAtRestShowsSoftFoldsUnderItsGloss) {
    for (const char* shape : {"Slimy1", "Liquid1"}) {
        ASSERT_TRUE(play_->Open(shape, 60));
        const float spread = SlimePictures::LuminanceSpread(pictures_.Scene());
        std::printf("%s at rest: luminance spread %.3f\n", shape, spread);
        EXPECT_GT(spread, kRestingSpread) << shape << " looks like one flat colour";
    }
}

TEST_F(SlimePicture, StripsThroughADragAndAPinch) {
    const auto folder = engine::Environment::Process().Get("PLIMMO_SLIME_STRIPS");
    if (!folder || folder->empty()) GTEST_SKIP() << "set PLIMMO_SLIME_STRIPS to a folder to get the strips";
    std::filesystem::create_directories(*folder);
    for (const char* shape : {"Heart", "Slimy1", "Flowy1"}) {
        ASSERT_TRUE(play_->Open(shape, 60));
        auto save = [&](const char* moment) {
            const auto file = std::filesystem::path(*folder) / (std::string(shape) + "-" + moment + ".png");
            EXPECT_TRUE(SlimePictures::SavePng(pictures_.Scene(), file)) << file;
            std::printf("picture: %s\n", file.string().c_str());
        };
        const Vector2 centre(0.0f, 0.0f), to(1.2f, 0.9f);
        save("1-before");
        play_->Down(0, centre);
        play_->Frame();
        play_->MoveTogether({0}, {centre}, {(centre + to) * 0.5f}, 15);
        save("2-mid-drag");
        play_->MoveTogether({0}, {(centre + to) * 0.5f}, {to}, 15);
        play_->Up(0, to);
        play_->Frames(6);
        save("3-100ms-after");
        play_->Frames(54);
        save("4-1s-after");
        play_->Frames(60);
        const Vector2 apart(0.9f, 0.0f), close(0.2f, 0.0f);
        play_->Down(0, centre - apart);
        play_->Down(1, centre + apart);
        play_->Frame();
        play_->MoveTogether({0, 1}, {centre - apart, centre + apart}, {centre - close, centre + close}, 15);
        save("5-mid-pinch");
        play_->Up(0, centre - close);
        play_->Up(1, centre + close);
        play_->Frames(60);
    }
}

} // namespace
} // namespace plimmo::test
