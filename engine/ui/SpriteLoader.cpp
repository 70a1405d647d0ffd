/*
 * Builds sprites from picture files, or from a plain white texture. Load finds the PNG, decodes
 * it, then looks for a border file beside it. A failed picture ends the load with nullptr, while a
 * bad border file only costs the sprite its border.
 */
#include "engine/ui/SpriteLoader.h"

#include "engine/base/Log.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty vector, not an error, so the failure is left to
    // LoadImage.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The border of the sidecar file, or an empty one (logged) when it is not a list of four numbers.
SpriteBorder ReadBorder(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The false turns exceptions off: bad JSON comes back as a discarded value, which the next
    // test checks first.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("border") || !doc["border"].is_array() ||
        doc["border"].size() != 4) {
        Log::Warning("sprite border file " + file.string() +
                     " is not {\"border\":[l,b,r,t]}; drawn unsliced");
        return {};
    }
    float v[4];
    for (size_t i = 0; i < 4; ++i) {
        const auto& n = doc["border"][i];
        // The type is tested first because get<float> throws on a value of the wrong type. Zero is
        // accepted.
        if (!n.is_number() || n.get<float>() < 0) {
            Log::Warning("sprite border file " + file.string() +
                         " holds a border that is not a size; drawn unsliced");
            return {};
        }
        v[i] = n.get<float>();
    }
    return {v[0], v[1], v[2], v[3]};
}

} // namespace

std::shared_ptr<Sprite> SpriteLoader::Load(const Resources& resources, std::string_view path) {
    const auto png = resources.FindFile(path, {".png"});
    if (!png) {
        Log::Warning("sprite " + std::string(path) +
                     " not found in the resource folders (the build makes the generated ones)");
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>();
    if (!texture->LoadImage(ReadBytes(*png))) return nullptr; // LoadImage logged why
    texture->SetName(png->stem().string());
    // Keeps filtering at the sprite's edges from blending in texels of the opposite edge.
    texture->SetWrapMode(WrapMode::Clamp);
    SpriteBorder border;
    auto sidecar = *png;
    // Derived from the file found, so picture and border come from the same folder.
    sidecar.replace_extension(".json");
    std::error_code error;
    // The overload with an error code returns false instead of throwing, which leaves the border
    // empty.
    if (std::filesystem::is_regular_file(sidecar, error)) border = ReadBorder(sidecar);
    const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    auto sprite = Sprite::Create(texture, whole, {0.5f, 0.5f}, 100.0f, border);
    sprite->SetName(png->stem().string());
    return sprite;
}

std::shared_ptr<Sprite> SpriteLoader::White(int size) {
    auto texture = std::make_shared<Texture2D>(size, size, false);
    texture->Fill({255, 255, 255, 255});
    texture->SetName("White");
    auto sprite = Sprite::Create(texture);
    sprite->SetName("White");
    return sprite;
}

} // namespace engine
