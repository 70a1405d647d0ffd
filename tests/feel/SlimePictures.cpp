/*
 * Connects a scripted world to a headless renderer, reads its 3D pass back as a texture, and
 * measures or saves that texture. One GL context serves every instance, while each instance keeps
 * the renderer it attached. Attach has to come before Scene, which otherwise returns an empty
 * texture.
 */
#include "tests/feel/SlimePictures.h"

#include "engine/render/Color32.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/HeadlessContext.h"
#include "tests/screens/ScreensWorld.h"
#include "tests/support/HeadlessGl.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace plimmo::test {

namespace {

struct Context {
    std::unique_ptr<engine::HeadlessContext> context;
    std::string skipReason;
};

Context& Shared() {
    // Made on first use and kept, failure included: a null context is not tried again, and its
    // reason stays readable.
    static Context shared = [] {
        Context made;
        made.context = engine::test::HeadlessGl::MakeContext(SlimePictures::kSize, made.skipReason);
        return made;
    }();
    return shared;
}

} // namespace

bool SlimePictures::Available() const {
    return Shared().context != nullptr;
}

const std::string& SlimePictures::SkipReason() const {
    return Shared().skipReason;
}

void SlimePictures::Attach(ScreensWorld& screens) {
    if (!Available()) return;
    renderer_ = engine::test::HeadlessGl::AttachRenderer(screens.world, *Shared().context, kSize, 4);
    screens.input->SetScreen(kSize.x, kSize.y, 160);
}

engine::Texture2D SlimePictures::Scene() const {
    engine::Texture2D frame(kSize.x, kSize.y, false);
    if (!renderer_ || !renderer_->ReadScenePixels({0, 0, kSize.x, kSize.y}, frame))
        return engine::Texture2D();
    return frame;
}

bool SlimePictures::SavePng(const engine::Texture2D& picture, const std::filesystem::path& file) {
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return !png.empty() && out.good();
}

float SlimePictures::LuminanceSpread(const engine::Texture2D& picture) {
    std::vector<float> luminance;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2) {
            const engine::Color32 p = picture.GetPixel32(x, y);
            // The weights add up to 1, so after the division luminance runs from 0 to 1.
            luminance.push_back((0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b) / 255.0f);
        }
    if (luminance.empty()) return 0.0f;
    std::sort(luminance.begin(), luminance.end());
    // Skipping a tenth at each end keeps a few stray pixels from deciding the result: of 100
    // samples, it is sorted[89] - sorted[10].
    const std::size_t tenth = luminance.size() / 10;
    return luminance[luminance.size() - 1 - tenth] - luminance[tenth];
}

} // namespace plimmo::test
