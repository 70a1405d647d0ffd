#pragma once
// Every clip the sound generator makes: its name (the name the app plays it by), its resource folder,
// whether it loops, and its recipe. GenerateSounds writes them all; the tests check them all.

#include "tools/sound/Track.h"

#include <filesystem>
#include <span>
#include <string_view>

namespace plimmo::tools {

struct SoundRecipe {
    std::string_view name;   // "Click": written as <folder>/Click.wav
    std::string_view folder; // "Sfx" or "Music"
    bool looped;
    Track (*make)();
};

std::span<const SoundRecipe> SoundRecipes();

// The recipe's clip as WAV file bytes.
std::vector<std::uint8_t> RenderWav(const SoundRecipe& recipe);
// Writes every clip under outDir/<folder>/, making the folders. False, with a line on standard error,
// when a file cannot be written.
bool WriteSounds(const std::filesystem::path& outDir);

} // namespace plimmo::tools
