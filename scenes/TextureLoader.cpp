/*
 * Finds a picture by its resource path, reads the whole file into memory and lets a new texture
 * decode the bytes.
 */
#include "scenes/TextureLoader.h"

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace plimmo {

std::shared_ptr<engine::Texture2D> LoadTexture(const engine::Resources& resources, std::string_view path) {
    const auto file = resources.FindFile(path, {".png", ".jpg"});
    if (!file) {
        engine::Log::Error("no picture \"" + std::string(path) +
                           "\" among the resources; run the build to make it");
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    // A file that fails to open gives an empty vector, which goes on to LoadImage like other
    // bytes.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    auto texture = std::make_shared<engine::Texture2D>();
    if (!texture->LoadImage(bytes)) return nullptr; // LoadImage logs why
    // "Backgrounds/marble.png" is named "marble": the stem drops folder and extension.
    texture->SetName(file->stem().string());
    return texture;
}

} // namespace plimmo
