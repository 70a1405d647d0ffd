#pragma once
// Every texture the texture generator makes: its resource path (the folder and the name the scene
// finds it by) and its recipe. Backgrounds/ holds the pictures behind shape slimes, Slimes/ the looks
// of textured full-screen slimes, Sprites/Effects/ the finger-effect sprites. GenerateTextures writes
// them all; the tests check them all.

#include "tools/sprites/Canvas.h"
#include "tools/textures/TileCanvas.h"

#include <filesystem>
#include <span>
#include <string_view>

namespace plimmo::tools {

struct TileRecipe {
    std::string_view path; // "Backgrounds/marble": written as Backgrounds/marble.png
    TileCanvas (*make)();
};

struct SpriteRecipeRgba {
    std::string_view path; // "Sprites/Effects/Leaf"
    Canvas (*make)();
};

std::span<const TileRecipe> TileRecipes();
std::span<const SpriteRecipeRgba> EffectSpriteRecipes();

// Writes every texture under outDir, making the folders. False, with a line on standard error, when a
// file cannot be written.
bool WriteTextures(const std::filesystem::path& outDir);

} // namespace plimmo::tools
