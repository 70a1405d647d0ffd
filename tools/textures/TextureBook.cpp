/*
 * Two constant tables pair a resource path with a plain function that paints the picture, and
 * WriteTextures walks them, tiles first and then sprites, turning each finished canvas into RGBA
 * bytes and a PNG file. The same tables are handed out as spans, so a caller that inspects the
 * recipes sees exactly what gets written. A recipe may stand under several paths, as MakeMarble
 * does not but MakeChristmasA does, and it is then painted afresh for each one. Recipes take no
 * arguments, so variants are bound by captureless lambdas, which convert to function pointers.
 */
#include "tools/textures/TextureBook.h"

#include "tools/sprites/PngFile.h"
#include "tools/textures/EffectSprites.h"
#include "tools/textures/PatternTextures.h"
#include "tools/textures/SurfaceTextures.h"

#include <cstdio>
#include <string>
#include <system_error>

namespace plimmo::tools {

namespace {

// Background names are the keys slime records carry, so they keep their spelling, slips and all.
const TileRecipe kTiles[] = {
    {"Backgrounds/marble", MakeMarble},
    {"Backgrounds/SeamlessLeather", MakeLeather},
    {"Backgrounds/grass", MakeGrass},
    {"Backgrounds/SeamlessConcrete", MakeConcrete},
    {"Backgrounds/DessertsPattern1", MakeDessertsA},
    {"Backgrounds/DessefrtsPattern2", MakeDessertsB},
    {"Backgrounds/ChristmasPattern", MakeChristmasA},
    {"Backgrounds/ChristmasPattern2", MakeChristmasB},
    {"Backgrounds/ShapesPattern1", MakeShapesA},
    {"Backgrounds/ShapesPattern2", MakeShapesB},
    {"Backgrounds/BreadPattern1", MakeBreadA},
    {"Backgrounds/BreadPattern2", MakeBreadB},
    {"Backgrounds/PlanetsPattern1", MakePlanetsA},
    {"Backgrounds/PlanetPattern2", MakePlanetsB},
    {"Backgrounds/FruitPattern1", MakeFruitsA},
    {"Backgrounds/FruitsPattern2", MakeFruitsB},
    {"Backgrounds/SportsPattern2", MakeSportsB},

    {"Slimes/ChristmasPattern", MakeChristmasA},
    {"Slimes/ChristmasPattern2", MakeChristmasB},
    {"Slimes/SportsPatternA", MakeSportsA},
    {"Slimes/SportsPatternB", MakeSportsB},
    {"Slimes/PlanetPatternA", MakePlanetsA},
    {"Slimes/PlanetPatternB", MakePlanetsB},
    {"Slimes/FruitsPattern1", MakeFruitsA},
    {"Slimes/FruitsPattern2", MakeFruitsB},
    {"Slimes/ShapesPatternA", MakeShapesA},
    {"Slimes/ShapesPatternB", MakeShapesB},
    {"Slimes/BurgerPattern", MakeBurgers},
    {"Slimes/CroissantPattern", MakeCroissants},
    {"Slimes/DessertsPattern1", MakeDessertsA},
    {"Slimes/DessertsPattern2", MakeDessertsB},
    {"Slimes/Flowy1", [] { return MakeFlowy(0); }},
    {"Slimes/Flowy2", [] { return MakeFlowy(1); }},
    {"Slimes/Flowy3", [] { return MakeFlowy(2); }},
    {"Slimes/Flowy4", [] { return MakeFlowy(3); }},
    {"Slimes/Flowy5", [] { return MakeFlowy(4); }},
    {"Slimes/Flowy6", [] { return MakeFlowy(5); }},
    {"Slimes/BlueScales", MakeBlueScales},
    {"Slimes/BlueSofa", MakeBlueSofa},
    {"Slimes/DirtTastic", MakeDirt},
    {"Slimes/OrangeGravel", MakeOrangeGravel},
    {"Slimes/PurpleWall", MakePurpleWall},
    {"Slimes/RedDune", MakeRedDune},
    {"Slimes/YellowSand", MakeYellowSand},
};

// Kept apart from the tiles because these recipes return a Canvas, which has its own width and
// height, while a TileCanvas is square.
const SpriteRecipeRgba kSprites[] = {
    {"Sprites/Effects/Glow", MakeGlowSprite},
    {"Sprites/Effects/Leaf", MakeLeafSprite},
    {"Sprites/Effects/Note", MakeNoteSprite},
    {"Sprites/Effects/Eye", MakeEyeSprite},
    {"Sprites/Effects/Bolt", MakeBoltSprite},
    {"Sprites/Effects/Bomb", MakeBombSprite},
    {"Sprites/Effects/Butterfly", MakeButterflySprite},
    {"Sprites/Effects/Star", MakeStarSprite},
    {"Sprites/Effects/Snowflake", MakeSnowflakeSprite},
    {"Sprites/Effects/Smoke", MakeSmokeSprite},
    {"Sprites/Effects/MelonPiece", MakeMelonPieceSprite},
    {"Sprites/Effects/Missile", MakeMissileSprite},
    {"Sprites/Effects/Pop", MakePopSprite},
    {"Sprites/Effects/Maple", MakeMapleSprite},
    {"Sprites/Effects/Sprinkles", MakeSprinklesSprite},
    {"Sprites/Effects/Trail", MakeTrailSprite},
};

// Saves one picture and reports a failure by name on standard error, so callers only need to pass
// the false on.
bool Write(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::error_code error;
    // The error_code overload keeps a filesystem failure from throwing. Its result is not looked
    // at: success is decided by WritePng alone. For out/Backgrounds/marble.png this makes
    // out/Backgrounds.
    std::filesystem::create_directories(file.parent_path(), error);
    if (WritePng(file, width, height, rgba)) return true;
    std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
    return false;
}

} // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const TileRecipe> TileRecipes() {
    return kTiles;
}

std::span<const SpriteRecipeRgba> EffectSpriteRecipes() {
    return kSprites;
}

// Stops at the first file that fails. Pictures written before it stay on disk, so a false result
// can leave a partial set.
bool WriteTextures(const std::filesystem::path& outDir) {
    for (const TileRecipe& recipe : kTiles) {
        // The canvas lives for one turn of the loop, so finished pictures do not pile up in
        // memory.
        const TileCanvas canvas = recipe.make();
        // The path is copied into a std::string because a string_view cannot be joined to a
        // literal with +. Its slash becomes a folder level under outDir.
        if (!Write(outDir / (std::string(recipe.path) + ".png"), canvas.Size(), canvas.Size(),
                   canvas.ToRgba8()))
            return false;
    }
    for (const SpriteRecipeRgba& recipe : kSprites) {
        const Canvas canvas = recipe.make();
        if (!Write(outDir / (std::string(recipe.path) + ".png"), canvas.Width(), canvas.Height(),
                   canvas.ToRgba8()))
            return false;
    }
    return true;
}

} // namespace plimmo::tools
