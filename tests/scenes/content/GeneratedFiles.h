#pragma once
// Reading what the build generated (textures, sprites) in the tests of the slime content.

#include "engine/render/Texture2D.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>

namespace plimmo::test {

inline std::filesystem::path GeneratedFile(std::string_view resourcePath) {
    return std::filesystem::path(PLIMMO_GENERATED_DIR) / (std::string(resourcePath) + ".png");
}

// The decoded picture at a resource path ("Backgrounds/marble"); null when missing or unreadable.
inline std::shared_ptr<engine::Texture2D> LoadGenerated(std::string_view resourcePath) {
    std::ifstream file(GeneratedFile(resourcePath), std::ios::binary);
    if (!file) return nullptr;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    auto texture = std::make_shared<engine::Texture2D>();
    if (!texture->LoadImage(bytes)) return nullptr;
    return texture;
}

} // namespace plimmo::test
