/*
 * Keeps the table of all shapes and turns a row of it into a render material. Three helpers fill
 * in the fields that rows of one kind share, and MakeEntries lists the rows through them. The
 * table is built once, on first use, and is only read afterwards; Find searches it by name. Rows
 * hold a function that makes a mesh, not a mesh, so building the table creates no geometry.
 * MakeMaterial joins a row's colour, tiling and finish with a texture that the caller supplies.
 */
#include "scenes/content/ShapeCatalogue.h"

#include "scenes/content/BallShapes.h"
#include "scenes/content/BasicShapes.h"
#include "scenes/content/BreadShapes.h"
#include "scenes/content/ChristmasShapes.h"
#include "scenes/content/DessertShapes.h"
#include "scenes/content/FruitShapes.h"
#include "scenes/content/PlanetShapes.h"
#include "scenes/content/SlimeShapes.h"
#include "scenes/content/SurfacePaint.h"

#include <vector>

namespace plimmo {

using engine::Color;
using engine::Vector2;

namespace {

constexpr SlimeBody kBody = SlimeBody::ShapeBody;
constexpr SlimeBody kSheet = SlimeBody::FullScreenSheet;
constexpr SlimeBody kClay = SlimeBody::Clay;
// Used where the colour comes from elsewhere, such as the mesh's own vertex colours or a pattern
// texture.
const Color kWhite = Color::White();
// Tiling for rows without a texture: one repeat each way.
const Vector2 kOnce{1.0f, 1.0f};
// The sheet is about twice as high as wide: two repeats down keep a texture's motifs square.
const Vector2 kSheetTiles{1.0f, 2.0f};

// A row for a single shaped body. It has no texture, so its look comes from the mesh, `color` and
// the finish. The values are matched to the fields of ShapeEntry by position, here and in the two
// helpers below, so a change to the order of those fields must be made in all three.
ShapeEntry Body(std::string_view name, std::string_view category, SurfaceFinish finish,
                std::shared_ptr<engine::Mesh> (*make)(), Color color = kWhite) {
    return {name, category, "", kBody, color, "", kOnce, finish, make};
}

// A row for a full-screen sheet. The defaults suit a plain jelly sheet, so such a row needs only a
// name, a category and a colour. Arguments can't be skipped: a row that sets a finish but has no
// texture, such as "Liquid1", must still pass an empty one.
ShapeEntry Sheet(std::string_view name, std::string_view category, Color color, std::string_view texture = "",
                 SurfaceFinish finish = SurfaceFinish::Jelly,
                 std::shared_ptr<engine::Mesh> (*make)() = SlimeShapes::Sheet) {
    // The texture decides the tiling: "Slimes/BlueSofa" gets one repeat across and two down, while
    // an empty name gets one each way.
    return {name, category, "", kSheet, color, texture, texture.empty() ? kOnce : kSheetTiles, finish, make};
}

// A row for a piece of clay, always with the Clay finish. `make` is a plain function pointer, so
// the lambdas passed in the rows must capture nothing; that is why each one spells out its number
// instead of taking it from a loop variable.
ShapeEntry ClayRow(std::string_view name, std::string_view category, std::string_view extra, Color color,
                   std::shared_ptr<engine::Mesh> (*make)()) {
    return {name, category, extra, kClay, color, "", kOnce, SurfaceFinish::Clay, make};
}

// Lists every row, in the order in which Entries() hands them out. The names are the keys that
// Find compares letter for letter, so respelling one makes lookups by the old spelling return
// null. Keep names unique, because Find stops at the first match and a later duplicate could not
// be reached. To add a shape, use the helper for its kind.
std::vector<ShapeEntry> MakeEntries() {
    using paint::Rgb;
    // Short local names for the finishes, which keep each row on one line.
    constexpr auto Jelly = SurfaceFinish::Jelly;
    constexpr auto Food = SurfaceFinish::Food;
    constexpr auto Ball = SurfaceFinish::Ball;
    constexpr auto Planet = SurfaceFinish::Planet;
    constexpr auto Liquid = SurfaceFinish::Liquid;
    return {
        Body("GingerMan", "Christmas", Food, ChristmasShapes::GingerMan),
        Body("Strawberry", "Fruits", Food, FruitShapes::Strawberry),
        Body("Heart", "Shapes", Jelly, BasicShapes::Heart, Rgb(0xF0354F)),
        Body("Circle", "Shapes", Jelly, BasicShapes::Circle, Rgb(0x3FA9F5)),
        Body("Star", "Shapes", Jelly, BasicShapes::Star, Rgb(0xFFC62E)),
        Body("Popsicle", "Desserts", Food, DessertShapes::Popsicle),
        Body("WaterMelon", "Fruits", Food, FruitShapes::WaterMelon),
        Body("Tomato", "Fruits", Food, FruitShapes::Tomato),
        Body("Canteloupe", "Fruits", Food, FruitShapes::Canteloupe),
        Body("Pomegreante", "Fruits", Food, FruitShapes::Pomegreante),
        Body("Orange", "Fruits", Food, FruitShapes::Orange),
        Body("Kiwi", "Fruits", Food, FruitShapes::Kiwi),
        Body("Square", "Shapes", Jelly, BasicShapes::Square, Rgb(0x4CC25A)),
        Body("Triangle", "Shapes", Jelly, BasicShapes::Triangle, Rgb(0xFF8A2E)),
        Body("Diamond", "Shapes", Jelly, BasicShapes::Diamond, Rgb(0x9B59D6)),
        Body("Hexago", "Shapes", Jelly, BasicShapes::Hexagon, Rgb(0x2EC4B6)),
        Body("CandyCane", "Christmas", Food, ChristmasShapes::CandyCane),
        Body("ChristmasTree", "Christmas", Food, ChristmasShapes::ChristmasTree),
        Body("SantasHat", "Christmas", Food, ChristmasShapes::SantasHat),
        Body("SnowMan", "Christmas", Food, ChristmasShapes::SnowMan),
        Body("ChristmasSock", "Christmas", Food, ChristmasShapes::ChristmasSock),
        Body("Earth", "Planets", Planet, PlanetShapes::Earth),
        Body("Jupiter", "Planets", Planet, PlanetShapes::Jupiter),
        Body("Uranus", "Planets", Planet, PlanetShapes::Uranus),
        Body("Moon", "Planets", Planet, PlanetShapes::Moon),
        Body("Neptune", "Planets", Planet, PlanetShapes::Neptune),
        Body("Venus", "Planets", Planet, PlanetShapes::Venus),
        Body("Mars", "Planets", Planet, PlanetShapes::Mars),
        Body("Bagel", "Bread", Food, BreadShapes::Bagel),
        Body("Bread", "Bread", Food, BreadShapes::Bread),
        Body("Croissant", "Bread", Food, BreadShapes::Croissant),
        Body("Toast", "Bread", Food, BreadShapes::Toast),
        Body("Waffle", "Bread", Food, BreadShapes::Waffle),
        Body("Donut", "Desserts", Food, DessertShapes::Donut),
        Body("Cake", "Desserts", Food, DessertShapes::Cake),
        Body("Cookie", "Desserts", Food, DessertShapes::Cookie),
        Body("CupCake", "Desserts", Food, DessertShapes::CupCake),
        Body("Pie", "Desserts", Food, DessertShapes::Pie),
        Body("IceCream", "Desserts", Food, DessertShapes::IceCream),
        Body("VolleyBall", "SportsBalls", Ball, BallShapes::VolleyBall),
        Body("BaseBall", "SportsBalls", Ball, BallShapes::BaseBall),
        Body("FootBall", "SportsBalls", Ball, BallShapes::FootBall),
        Body("TennisBall", "SportsBalls", Ball, BallShapes::TennisBall),
        Body("BasketBall", "SportsBalls", Ball, BallShapes::BasketBall),

        Sheet("FullScreen", "Slimy", Rgb(0xFFFFFF)),
        Sheet("ChristmasPattern", "Christmas", kWhite, "Slimes/ChristmasPattern"),
        Sheet("ChristmasPattern2", "Christmas", kWhite, "Slimes/ChristmasPattern2"),
        Sheet("SportsPatternA", "SportsBalls", kWhite, "Slimes/SportsPatternA"),
        Sheet("SportsPatternB", "SportsBalls", kWhite, "Slimes/SportsPatternB"),
        Sheet("PlanetPatternA", "Planets", kWhite, "Slimes/PlanetPatternA"),
        Sheet("PlanetPatternB", "Planets", kWhite, "Slimes/PlanetPatternB"),
        Sheet("FruitsPattern1", "Fruits", kWhite, "Slimes/FruitsPattern1"),
        Sheet("FruitsPattern2", "Fruits", kWhite, "Slimes/FruitsPattern2"),
        Sheet("ShapesPatternA", "Shapes", kWhite, "Slimes/ShapesPatternA"),
        Sheet("ShapesPatternB", "Shapes", kWhite, "Slimes/ShapesPatternB"),
        Sheet("BurgerPattern", "Bread", kWhite, "Slimes/BurgerPattern"),
        Sheet("CroissantPattern", "Bread", kWhite, "Slimes/CroissantPattern"),
        Sheet("DessertsPattern1", "Desserts", kWhite, "Slimes/DessertsPattern1"),
        Sheet("DessertsPattern2", "Desserts", kWhite, "Slimes/DessertsPattern2"),

        ClayRow("MagicPlimmo", "MagicPlimmo", "magic", kWhite, [] { return SlimeShapes::MagicClay(0); }),
        ClayRow("MagicPlimmoB", "MagicPlimmo", "magic", kWhite, [] { return SlimeShapes::MagicClay(1); }),
        ClayRow("MagicPlimmoC", "MagicPlimmo", "magic", kWhite, [] { return SlimeShapes::MagicClay(2); }),
        ClayRow("MagicPlimmoD", "MagicPlimmo", "magic", kWhite, [] { return SlimeShapes::MagicClay(3); }),
        ClayRow("MagicPlimmoE", "MagicPlimmo", "magic", kWhite, [] { return SlimeShapes::MagicClay(4); }),
        ClayRow("MagicPlimmoF", "MagicPlimmo", "magic", kWhite, [] { return SlimeShapes::MagicClay(5); }),
        ClayRow("RegularPlimmo", "Clay", "regular", Rgb(0xFF8A80), [] { return SlimeShapes::Clay(0); }),
        ClayRow("RegularPlimmoB", "Clay", "regular", Rgb(0x82B1FF), [] { return SlimeShapes::Clay(1); }),
        ClayRow("RegularPlimmoC", "Clay", "regular", Rgb(0xB9F6CA), [] { return SlimeShapes::Clay(2); }),
        ClayRow("RegularPlimmoD", "Clay", "regular", Rgb(0xFFE57F), [] { return SlimeShapes::Clay(3); }),
        ClayRow("RegularPlimmoE", "Clay", "regular", Rgb(0xEA80FC), [] { return SlimeShapes::Clay(4); }),
        ClayRow("RegularPlimmoF", "Clay", "regular", Rgb(0xFFD180), [] { return SlimeShapes::Clay(5); }),

        Sheet("Slimy1", "Slimy", Rgb(0x8EE07A)),
        Sheet("Slimy2", "Slimy", Rgb(0xFF9EC4)),
        Sheet("Slimy3", "Slimy", Rgb(0x7FD6F5)),
        Sheet("SlimeBlue", "Slimy", Rgb(0x2F7DF6)),
        Sheet("SlimeRed", "Slimy", Rgb(0xE8323C)),
        Sheet("SlimePurple", "Slimy", Rgb(0x8E4FD8)),
        Sheet("SlimeMulti1", "Slimy", kWhite, "", Jelly, SlimeShapes::MultiSheet1),
        Sheet("SlimeMulti2", "Slimy", kWhite, "", Jelly, SlimeShapes::MultiSheet2),
        Sheet("SlimeMulti3", "Slimy", kWhite, "", Jelly, SlimeShapes::MultiSheet3),
        Sheet("BlueScales", "Flowy", kWhite, "Slimes/BlueScales"),
        Sheet("BlueSofa", "Flowy", kWhite, "Slimes/BlueSofa"),
        Sheet("DirtTastic", "Flowy", kWhite, "Slimes/DirtTastic", Food),
        Sheet("OrangeGravel", "Flowy", kWhite, "Slimes/OrangeGravel", Food),
        Sheet("PurpleWall", "Flowy", kWhite, "Slimes/PurpleWall", Food),
        Sheet("RedDune", "Flowy", kWhite, "Slimes/RedDune", Food),
        Sheet("YellowSand", "Flowy", kWhite, "Slimes/YellowSand", Food),
        Sheet("Liquid1", "Liquid", Rgb(0x4FC3F7), "", Liquid),
        Sheet("Liquid2", "Liquid", Rgb(0x69F0AE), "", Liquid),
        Sheet("Liquid3", "Liquid", Rgb(0xB388FF), "", Liquid),
        Sheet("Liquid4", "Liquid", Rgb(0xFFD740), "", Liquid),
        Sheet("Liquid5", "Liquid", Rgb(0xFF80AB), "", Liquid),
        Sheet("Liquid6", "Liquid", Rgb(0xFF6E40), "", Liquid),
        Sheet("Flowy1", "Flowy", kWhite, "Slimes/Flowy1"),
        Sheet("Flowy2", "Flowy", kWhite, "Slimes/Flowy2"),
        Sheet("Flowy3", "Flowy", kWhite, "Slimes/Flowy3"),
        Sheet("Flowy4", "Flowy", kWhite, "Slimes/Flowy4"),
        Sheet("Flowy5", "Flowy", kWhite, "Slimes/Flowy5"),
        Sheet("Flowy6", "Flowy", kWhite, "Slimes/Flowy6"),
    };
}

// ValuesOf fills this by position, and all three are floats, so swapping two of them would still
// compile and quietly change every material.
struct FinishValues {
    float gloss, specular, rim;
};

// Turns a finish into shader numbers. Liquid is the highest in all three values, and Clay has no
// rim at all. A change here reaches every row with that finish, but only in materials made
// afterwards.
FinishValues ValuesOf(SurfaceFinish finish) {
    // With no default case, compilers can warn when a new finish is added to the enum but not
    // handled here.
    switch (finish) {
    case SurfaceFinish::Jelly:
        return {0.85f, 0.8f, 0.35f};
    case SurfaceFinish::Liquid:
        return {0.95f, 1.0f, 0.5f};
    case SurfaceFinish::Food:
        return {0.35f, 0.15f, 0.1f};
    case SurfaceFinish::Ball:
        return {0.5f, 0.3f, 0.1f};
    case SurfaceFinish::Planet:
        return {0.2f, 0.05f, 0.3f};
    case SurfaceFinish::Clay:
        return {0.2f, 0.1f, 0.0f};
    }
    // Reached only by a value that matches no case. It gives middling gloss and highlights without
    // a rim, and keeps the function from ending without a return value.
    return {0.5f, 0.5f, 0.0f};
}

} // namespace

// The span views the one shared table, so callers must not change or free anything, and it stays
// valid until the program shuts down.
std::span<const ShapeEntry> ShapeCatalogue::Entries() {
    // Built by the first call and reused by later ones. The language makes this initialization
    // happen once even if several threads arrive together.
    static const std::vector<ShapeEntry> entries = MakeEntries();
    return entries;
}

// Checks the rows one by one and needs an exact match, including case: "Earth" is found, "earth"
// is not. The pointer leads into the shared table, which never grows or moves, so it can be kept
// without copying the row.
const ShapeEntry* ShapeCatalogue::Find(std::string_view name) {
    for (const ShapeEntry& entry : Entries())
        if (entry.name == name) return &entry;
    // An unknown name is an ordinary result, not an error, so callers must check for null before
    // using the row.
    return nullptr;
}

// Makes a new material on each call, so two objects of the same shape can be altered separately.
// The row's texture name is not read here; loading the texture is left to the caller. For
// "Liquid1" the result has the row's light blue, a tiling of 1 by 1, gloss 0.95, specular 1 and
// rim 0.5.
std::shared_ptr<engine::Material> ShapeCatalogue::MakeMaterial(const ShapeEntry& entry,
                                                               std::shared_ptr<engine::Texture2D> texture) {
    // The name is copied into a string of its own, as a string_view does not convert to one by
    // itself.
    auto material = std::make_shared<engine::Material>(engine::ShaderKind::Lit, std::string(entry.name));
    material->SetColor(entry.baseColor);
    // Passed on exactly as received; moving it only saves a change of the reference count.
    material->SetMainTexture(std::move(texture));
    // Comes from the row, not from the texture, so a texture given for a row without one is laid
    // on once, not repeated as on the patterned sheets.
    material->SetMainTextureScale(entry.textureTiling);
    const FinishValues values = ValuesOf(entry.finish);
    material->SetFloat(engine::Material::kGloss, values.gloss);
    material->SetFloat(engine::Material::kSpecular, values.specular);
    material->SetFloat(engine::Material::kRimStrength, values.rim);
    return material;
}

} // namespace plimmo
