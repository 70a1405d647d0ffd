/*
 * Runs each recipe in the table in turn, writes its canvas as a PNG and, where the recipe has a
 * border, a JSON sidecar next to it. The first failed write ends the run, leaving the files
 * written before it in place.
 */
#include "tools/sprites/SpriteBook.h"

#include "tools/sprites/PngFile.h"
#include "tools/sprites/SpriteRecipes.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace plimmo::tools {

namespace {

constexpr int B = kPanelBorder;

const SpriteRecipe kRecipes[] = {
    {"Panel", MakePanel, std::array<int, 4>{B, B, B, B}},
    {"RoundButton", MakeRoundButton, std::nullopt},
    {"Circle", MakeCircle, std::nullopt},
    {"SoftDot", MakeSoftDot, std::nullopt},
    {"Coin", MakeCoin, std::nullopt},
    {"Back", MakeBack, std::nullopt},
    {"Next", MakeNext, std::nullopt},
    {"Close", MakeClose, std::nullopt},
    {"Lock", MakeLock, std::nullopt},
    {"Sound", MakeSound, std::nullopt},
    {"Mute", MakeMute, std::nullopt},
};

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps the newline a single byte on every platform.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file.flush());
}

} // namespace

// The span views a table with static storage, so it stays valid after the call.
std::span<const SpriteRecipe> SpriteRecipes() {
    return kRecipes;
}

std::string BorderJson(const std::array<int, 4>& border) {
    return "{\"border\":[" + std::to_string(border[0]) + "," + std::to_string(border[1]) + "," +
           std::to_string(border[2]) + "," + std::to_string(border[3]) + "]}\n";
}

bool WriteSprites(const std::filesystem::path& outDir) {
    const auto folder = outDir / "Sprites";
    std::error_code error;
    // Taking an error code avoids an exception; a folder that cannot be made shows up as a failed
    // write of the first PNG.
    std::filesystem::create_directories(folder, error);
    for (const auto& recipe : kRecipes) {
        const std::string name(recipe.name);
        const Canvas canvas = recipe.make();
        const auto png = folder / (name + ".png");
        if (!WritePng(png, canvas.Width(), canvas.Height(), canvas.ToRgba8())) {
            std::fprintf(stderr, "cannot write %s\n", png.string().c_str());
            return false;
        }
        const auto json = folder / (name + ".json");
        // The border is tested first, so it is only read when present.
        if (recipe.border && !WriteText(json, BorderJson(*recipe.border))) {
            std::fprintf(stderr, "cannot write %s\n", json.string().c_str());
            return false;
        }
    }
    return true;
}

} // namespace plimmo::tools
