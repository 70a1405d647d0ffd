#pragma once
// SlimePictures: draws a SlimePlay's world headless with the real renderer and reads back the 3D pass
// (the slime view without the screens over it). The EGL context is made once per test program; without
// one, Available() is false and says why.
//
//   SlimePictures pictures;
//   if (!pictures.Available()) GTEST_SKIP() << pictures.SkipReason();
//   SlimePlay play([&](ScreensWorld& s) { pictures.Attach(s); });
//   engine::Texture2D frame = pictures.Scene();

#include "engine/base/Math.h"
#include "engine/render/Texture2D.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class GlRenderer;
}

namespace plimmo::test {

class ScreensWorld;

class SlimePictures {
public:
    // The frame: the scripted input's screen size, so touches and pictures share their pixels.
    static constexpr engine::Vector2Int kSize{375, 812};

    bool Available() const;
    const std::string& SkipReason() const;
    // Puts the renderer on the world and sets the input's screen to the frame size.
    void Attach(ScreensWorld& screens);
    // The 3D pass of the last finished frame.
    engine::Texture2D Scene() const;
    static bool SavePng(const engine::Texture2D& picture, const std::filesystem::path& file);
    // How far apart the brightest and the darkest tenth of the picture's pixels are, 0 to 1: 0 for one
    // flat colour.
    static float LuminanceSpread(const engine::Texture2D& picture);

private:
    std::shared_ptr<engine::GlRenderer> renderer_;
};

} // namespace plimmo::test
