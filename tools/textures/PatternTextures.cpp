/*
 * Holds the recipes for the themed tiles, each a choice of ground colour, motifs, grid and seed.
 * Most go through Pattern, which paints the ground and scatters the motifs. Those that also want
 * dots repeat its steps by hand, because the dots have to go in between: over the ground, under
 * the motifs. Scatter fields a recipe does not name keep their defaults.
 */
#include "tools/textures/PatternTextures.h"

#include "tools/textures/PatternLayout.h"
#include "tools/textures/SurfaceTextures.h"

namespace plimmo::tools {

namespace {

// One seed serves both the grain and the scatter, so changing it alters the ground as well as the
// placement.
TileCanvas Pattern(unsigned ground, const std::vector<Motif>& motifs, const Scatter& scatter) {
    TileCanvas canvas(kTextureSize, Hex(ground));
    PaintGround(canvas, Hex(ground), scatter.seed);
    ScatterMotifs(canvas, motifs, scatter);
    return canvas;
}

std::vector<Motif> Balls() {
    return {motifs::SoccerBall(), motifs::BasketBall(), motifs::TennisBall()};
}

} // namespace

TileCanvas MakeDessertsA() {
    return Pattern(0xFFD6E0, {motifs::Donut(), motifs::Cupcake(), motifs::IceCreamCone()}, {.seed = 201});
}

TileCanvas MakeDessertsB() {
    return Pattern(0xCFF5E7, {motifs::Lollipop(), motifs::WrappedCandy(), motifs::Macaron()}, {.seed = 202});
}

// With two motifs on four columns and four rows, snowflakes and trees alternate like a chessboard,
// and the alternation carries on across the edges because both counts are even.
TileCanvas MakeChristmasA() {
    TileCanvas canvas(kTextureSize, Hex(0xC62828));
    PaintGround(canvas, Hex(0xC62828), 203);
    ScatterDots(canvas, Hex(0xF3D5D5), 60, 2.5f, 204);
    ScatterMotifs(canvas, {motifs::Snowflake(Hex(0xFFFFFF)), motifs::Tree()}, {.seed = 203});
    return canvas;
}

// The two gifts stand at positions 1 and 3 of the list, so a cane or a star comes between them
// along a row.
TileCanvas MakeChristmasB() {
    return Pattern(0x2E7D32,
                   {motifs::CandyCane(), motifs::Gift(Hex(0xE53935), Hex(0xFFD54F)),
                    motifs::StarShape(Hex(0xFFD54F)), motifs::Gift(Hex(0x1E88E5), Hex(0xFFFFFF))},
                   {.seed = 205});
}

// Four motifs on four columns put each one once in every row. Six rows make the cells 128 by about
// 85 pixels, and the motifs shrink with the shorter side.
TileCanvas MakeShapesA() {
    return Pattern(0xFFF8E1,
                   {motifs::Disc(Hex(0xEF5350)), motifs::TriangleShape(Hex(0x42A5F5)),
                    motifs::SquareShape(Hex(0x66BB6A)), motifs::StarShape(Hex(0xFFCA28))},
                   {.columns = 4, .rows = 6, .size = 0.55f, .seed = 206});
}

TileCanvas MakeShapesB() {
    return Pattern(0x1A237E,
                   {motifs::Heart(Hex(0xF48FB1)), motifs::RingShape(Hex(0x80DEEA)),
                    motifs::DiamondShape(Hex(0xFFF59D)), motifs::HexagonShape(Hex(0xCE93D8))},
                   {.columns = 4, .rows = 6, .size = 0.55f, .seed = 207});
}

TileCanvas MakeBreadA() {
    return Pattern(0xD6ECF3, {motifs::BreadSlice(), motifs::Croissant()}, {.seed = 208});
}

TileCanvas MakeBreadB() {
    return Pattern(0xFFE0A3, {motifs::Bagel(), motifs::Baguette(), motifs::BreadSlice()}, {.seed = 209});
}

// A single motif fills each cell, so only jitter and turn vary. One unit is 0.65 of a 128 pixel
// cell, about 83 pixels.
TileCanvas MakeBurgers() {
    return Pattern(0xFFB74D, {motifs::Burger()}, {.columns = 4, .rows = 4, .size = 0.65f, .seed = 210});
}

TileCanvas MakeCroissants() {
    return Pattern(0xFFF3E0, {motifs::Croissant()}, {.columns = 4, .rows = 4, .size = 0.7f, .seed = 211});
}

TileCanvas MakePlanetsA() {
    TileCanvas canvas(kTextureSize, Hex(0x0D1B3D));
    PaintGround(canvas, Hex(0x0D1B3D), 212);
    // Dot radii spread from 0.8 to 2.4 pixels around the 1.6 given here.
    ScatterDots(canvas, Hex(0xFFFFFF), 140, 1.6f, 213);
    ScatterMotifs(canvas,
                  {motifs::RingedPlanet(Hex(0xFFB74D), Hex(0xFFE0B2)), motifs::Moon(),
                   motifs::RingedPlanet(Hex(0x4FC3F7), Hex(0xB3E5FC)), motifs::StarShape(Hex(0xFFF176))},
                  {.size = 0.55f, .seed = 212});
    return canvas;
}

// Built in the same order as MakePlanetsA, with smaller motifs: 64 pixels a unit.
TileCanvas MakePlanetsB() {
    TileCanvas canvas(kTextureSize, Hex(0x311B52));
    PaintGround(canvas, Hex(0x311B52), 214);
    ScatterDots(canvas, Hex(0xFFF9C4), 160, 1.5f, 215);
    ScatterMotifs(canvas,
                  {motifs::BandedPlanet(Hex(0xE57373), Hex(0xFFCDD2)), motifs::StarShape(Hex(0xFFEE58)),
                   motifs::BandedPlanet(Hex(0x81C784), Hex(0xC8E6C9)), motifs::Moon()},
                  {.size = 0.5f, .seed = 214});
    return canvas;
}

TileCanvas MakeFruitsA() {
    return Pattern(0xFFF5C0, {motifs::Cherries(), motifs::Apple(), motifs::OrangeSlice()}, {.seed = 216});
}

TileCanvas MakeFruitsB() {
    return Pattern(0xDDF5C8, {motifs::WatermelonSlice(), motifs::Strawberry(), motifs::KiwiSlice()},
                   {.seed = 217});
}

TileCanvas MakeSportsA() {
    return Pattern(0x43A047, Balls(), {.size = 0.55f, .seed = 218});
}

TileCanvas MakeSportsB() {
    return Pattern(0x4A90D9, Balls(), {.size = 0.55f, .seed = 219});
}

} // namespace plimmo::tools
