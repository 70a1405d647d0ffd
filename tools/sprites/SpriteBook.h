#pragma once
// Every sprite the sprite generator makes: its name (the name the UI finds it by), its recipe, and for a
// 9-slice sprite its border. GenerateSprites writes them all; the tests check them all.

#include "tools/sprites/Canvas.h"

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plimmo::tools {

struct SpriteRecipe {
    std::string_view name; // "Panel": written as Sprites/Panel.png
    Canvas (*make)();
    // Left, bottom, right, top in pixels, for sprites drawn 9-sliced; written beside the PNG as
    // <name>.json: {"border":[l,b,r,t]}.
    std::optional<std::array<int, 4>> border;
};

std::span<const SpriteRecipe> SpriteRecipes();

// The sidecar text of a border: {"border":[l,b,r,t]} and a newline.
std::string BorderJson(const std::array<int, 4>& border);
// Writes every sprite (and sidecar) under outDir/Sprites/, making the folder. False, with a line on
// standard error, when a file cannot be written.
bool WriteSprites(const std::filesystem::path& outDir);

} // namespace plimmo::tools
