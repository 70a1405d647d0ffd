/*
 * Computes the surface tiles from formulas, one colour for each position u, v across the tile.
 * Filled runs such a formula over a fresh canvas; only the grass goes on to stamp shapes on top.
 * For a tile to repeat without a seam, whatever depends on u and v directly must go through a
 * whole number of cycles from 0 to 1. Keep the multipliers of u and v in the waves and grids whole
 * when changing them.
 */
#include "tools/textures/SurfaceTextures.h"

#include "tools/textures/TileNoise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plimmo::tools {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Eases from 0 at `edge0` to 1 at `edge1`, flat at both ends and clamped outside. The edges must
// differ, since their gap is a divisor. Smooth(0, 0.12, 0.06) is 0.5.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Using floor keeps the result from 0 up for negative input too: -0.25 gives 0.75. The sofa needs
// this, as its u - v goes below zero.
float Fract(float x) {
    return x - std::floor(x);
}

TileCanvas Filled(const std::function<Rgb(float, float)>& colour) {
    TileCanvas canvas(kTextureSize, {0, 0, 0});
    canvas.Fill(colour);
    return canvas;
}

} // namespace

TileCanvas MakeLeather() {
    return Filled([](float u, float v) {
        const Cells cells = TileCells(u, v, 24, 11);
        // The crease term is 0 where f2 equals f1 and full from a difference of 0.12, so the
        // colour darkens in narrow lines. The three weights below add up to 1 at most.
        const float crease = Smooth(0.0f, 0.12f, cells.f2 - cells.f1);
        const float grain = TileFbm(u, v, 32, 3, 12);
        Rgb c = Mix(Hex(0x5E3418), Hex(0x8A5630), 0.3f + 0.5f * crease + 0.2f * cells.id);
        return Scaled(c, 0.85f + 0.25f * grain);
    });
}

TileCanvas MakeMarble() {
    return Filled([](float u, float v) {
        const float warp = TileFbm(u, v, 4, 5, 21) * 7.0f;
        // One minus |sin| peaks at 1 where the sine crosses zero, and the high powers below thin
        // those peaks into veins: 0.9 drops to about 0.23 at power 14 and 0.04 at power 30.
        const float vein = 1.0f - std::abs(std::sin((u + v) * kTau + warp));
        const float fine = 1.0f - std::abs(std::sin((u - v * 2.0f) * kTau + TileFbm(u, v, 8, 4, 22) * 9.0f));
        Rgb c = Mix(Hex(0xF2F2F0), Hex(0xE2E2E6), TileFbm(u, v, 6, 3, 23));
        c = Mix(c, Hex(0x8F8F99), std::pow(vein, 14.0f));
        return Mix(c, Hex(0xB5B5BC), std::pow(fine, 30.0f) * 0.7f);
    });
}

TileCanvas MakeGrass() {
    TileCanvas canvas =
        Filled([](float u, float v) { return Mix(Hex(0x3E8A22), Hex(0x5DAA34), TileFbm(u, v, 8, 4, 31)); });
    // Blades are stamped one over another, each property drawn with its own seed so that they vary
    // independently. Subtracting the cosine makes a blade grow up the screen. The reach of length
    // + 3 leaves room for the thickest blade, 2.1 pixels in radius.
    for (int i = 0; i < 3200; ++i) {
        const Point root{Random01(i, 32) * kTextureSize, Random01(i, 33) * kTextureSize};
        const float length = 9.0f + 14.0f * Random01(i, 34);
        const float lean = (Random01(i, 35) - 0.5f) * 0.9f;
        const Point tip{root.x + std::sin(lean) * length, root.y - std::cos(lean) * length};
        const Rgb colour = Mix(Hex(0x2A6616), Hex(0x8CCF56), Random01(i, 36));
        canvas.Stamp(Capsule(root, tip, 1.1f + Random01(i, 37)), colour, root, length + 3.0f);
    }
    return canvas;
}

TileCanvas MakeConcrete() {
    return Filled([](float u, float v) {
        const float base = TileFbm(u, v, 8, 5, 41);
        const Cells pits = TileCells(u, v, 64, 42);
        // Truncating to pixel numbers gives each pixel its own speck, finer than the noise above.
        const float speck =
            Random01(static_cast<int>(u * kTextureSize), static_cast<int>(v * kTextureSize), 43);
        Rgb c = Mix(Hex(0x8E8E8A), Hex(0xB4B4AE), base);
        c = Mix(c, Hex(0x6E6E6A), (1.0f - Smooth(0.05f, 0.14f, pits.f1)) * (pits.id < 0.3f ? 0.8f : 0.0f));
        return Scaled(c, 0.94f + 0.12f * speck);
    });
}

TileCanvas MakeFlowy(int variant) {
    static constexpr unsigned kPalettes[6][3] = {
        {0x7FDBFF, 0xF5F5F5, 0x6A5ACD}, {0xFF9FC9, 0xFFF59D, 0xFFFFFF}, {0xA5D6A7, 0x26A69A, 0xE0F7FA},
        {0xFFB74D, 0xF06292, 0xFFF3E0}, {0xB39DDB, 0x4DD0E1, 0xF8BBD0}, {0x90CAF9, 0x1E88E5, 0xE3F2FD},
    };
    // Only the palette choice is clamped. The seed uses the variant as given, and the step of 7
    // keeps the three seeds of one variant apart from those of the next.
    const unsigned* palette = kPalettes[std::clamp(variant, 0, 5)];
    const int seed = 50 + variant * 7;
    return Filled([palette, seed](float u, float v) {
        const float warp = TileFbm(u, v, 3, 4, seed);
        const float flow = std::sin((v + warp * 0.9f) * kTau * 3.0f + TileFbm(u, v, 5, 3, seed + 1) * 4.0f);
        const float swirl = TileFbm(u + warp * 0.3f, v, 4, 4, seed + 2);
        Rgb c = Mix(Hex(palette[0]), Hex(palette[1]), Smooth(-0.3f, 0.3f, flow));
        return Mix(c, Hex(palette[2]), Smooth(0.55f, 0.7f, swirl));
    });
}

TileCanvas MakeBlueScales() {
    // Rows of overlapping round scales, each row shifted by half a scale; a scale is lit at its top
    // and darker towards its lower rim.
    const int across = 16;
    const float width = 1.0f / across, height = width * 0.5f;
    return Filled([=](float u, float v) {
        float best = INFINITY, shade = 0.0f;
        const int row = static_cast<int>(std::floor(v / height));
        // Rows are half a width apart, so these two always cover the point: no place is more than
        // 0.5 widths from the nearest of their centres, and a scale reaches 0.62. A scale from the
        // row above would lie hidden beneath them.
        for (int r = row; r <= row + 1; ++r) {
            const float shift = (r % 2) * 0.5f * width;
            const float column = std::round((u - shift) / width);
            const float cx = column * width + shift, cy = r * height;
            const float d = std::hypot((u - cx) / width, (v - cy) / width);
            // The lower row lies on top, so it wins wherever it covers.
            if (d < 0.62f) {
                best = d;
                shade = (v - cy) / width;
            }
        }
        if (best == INFINITY) best = 0.62f;
        const Rgb base = Mix(Hex(0x1565C0), Hex(0x64B5F6), 0.5f - shade * 0.8f);
        return Scaled(base, 1.0f - 0.5f * Smooth(0.45f, 0.62f, best));
    });
}

TileCanvas MakeBlueSofa() {
    // Tufted upholstery: cushions on a diagonal grid, pulled in at a button in each corner.
    const int cells = 6;
    return Filled([=](float u, float v) {
        const float a = (u + v) * cells, b = (u - v) * cells;
        // Both offsets run from -0.5 to 0.5 across a cushion. Half minus their size is the
        // distance to a seam, so the smaller of the two finds the nearest seam, and their
        // hypotenuse the nearest corner, where the button sits.
        const float da = Fract(a) - 0.5f, db = Fract(b) - 0.5f;
        const float toSeam = std::min(0.5f - std::abs(da), 0.5f - std::abs(db));
        const float toButton = std::hypot(0.5f - std::abs(da), 0.5f - std::abs(db));
        Rgb c = Mix(Hex(0x1F3F8F), Hex(0x3F6FD0), Smooth(0.0f, 0.35f, toSeam));
        c = Scaled(c, 0.9f + 0.15f * TileFbm(u, v, 64, 2, 61));
        return Mix(c, Hex(0x0F1F4A), 1.0f - Smooth(0.06f, 0.09f, toButton));
    });
}

TileCanvas MakeDirt() {
    return Filled([](float u, float v) {
        const Cells stones = TileCells(u, v, 40, 71);
        Rgb c = Mix(Hex(0x4A3220), Hex(0x7A5634), TileFbm(u, v, 8, 5, 72));
        // Only cells with an id below 0.25 show a stone; the others keep plain soil.
        c = Mix(c, Hex(0x9C8A74),
                (1.0f - Smooth(0.16f, 0.22f, stones.f1)) * (stones.id < 0.25f ? 1.0f : 0.0f));
        return Scaled(c, 0.9f + 0.2f * TileValue(u, v, 128, 73));
    });
}

TileCanvas MakeOrangeGravel() {
    return Filled([](float u, float v) {
        const Cells stones = TileCells(u, v, 28, 81);
        const Rgb stone = Mix(Hex(0xD9762B), Hex(0xF2B06A), stones.id);
        // The mix falls to dark brown where f2 and f1 nearly meet, which outlines the stones.
        const float edge = Smooth(0.02f, 0.12f, stones.f2 - stones.f1);
        return Scaled(Mix(Hex(0x5A3015), stone, edge), 0.9f + 0.15f * TileFbm(u, v, 64, 2, 82));
    });
}

TileCanvas MakePurpleWall() {
    const int rows = 16, columns = 8;
    return Filled([=](float u, float v) {
        const int row = static_cast<int>(std::floor(v * rows));
        const float x = u * columns + (row % 2) * 0.5f;
        const float bx = Fract(x), by = Fract(v * rows);
        // A brick is twice as wide as it is high, so the vertical distance is halved to give
        // joints of equal thickness both ways.
        const float mortar = std::min({bx, 1.0f - bx, (by)*0.5f, (1.0f - by) * 0.5f}) * 8.0f;
        // The remainder joins a brick cut by the tile's edge: in a shifted row, u = 0.97 gives x =
        // 8.26, brick 8, which becomes brick 0 and matches its other half at the left.
        const float brick = Random01(static_cast<int>(std::floor(x)) % columns, row, 91);
        Rgb c = Mix(Hex(0x5E2B82), Hex(0x8E55B5), brick);
        c = Scaled(c, 0.88f + 0.2f * TileFbm(u, v, 32, 3, 92));
        return Mix(Hex(0xC9B8D6), c, Smooth(0.15f, 0.35f, mortar));
    });
}

TileCanvas MakeRedDune() {
    return Filled([](float u, float v) {
        // Fourteen whole waves down the tile, bent by noise.
        const float ripples = std::sin((v * 14.0f + TileFbm(u, v, 4, 3, 101) * 3.0f) * kTau);
        const Rgb c = Mix(Hex(0xA6341B), Hex(0xE0693A), 0.5f + 0.35f * ripples);
        return Scaled(c, 0.92f + 0.12f * TileValue(u, v, 256, 102));
    });
}

TileCanvas MakeYellowSand() {
    return Filled([](float u, float v) {
        const float grain =
            Random01(static_cast<int>(u * kTextureSize), static_cast<int>(v * kTextureSize), 111);
        // Six waves down and one across tilt the ripples, and both counts are whole, so they meet
        // at the edges.
        const float waves = std::sin((v * 6.0f + u + TileFbm(u, v, 4, 3, 112) * 2.0f) * kTau);
        const Rgb c = Mix(Hex(0xE8C66A), Hex(0xF6DE92), 0.5f + 0.25f * waves);
        return Scaled(c, 0.9f + 0.18f * grain);
    });
}

} // namespace plimmo::tools
