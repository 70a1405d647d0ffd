/*
 * Colour helpers, soft-edged masks and a layered lattice noise for composing paints. Noise hashes
 * the integer corners around a point and blends them, and Fbm sums four octaves of it. No state is
 * kept, so equal inputs give equal results whatever the order of calls.
 */
#include "scenes/content/SurfacePaint.h"

#include "engine/base/HashNoise.h"

#include <cstdint>

namespace plimmo::paint {

using engine::Color;
using engine::Vector3;
using engine::math::Fade;
using engine::math::HashMix32;
using engine::math::HashToUnit;

namespace {

float Lattice(int x, int y, int z) {
    // Masking makes the noise repeat every 256 cells on each axis; -1 becomes 255, so the pattern
    // runs on across zero.
    const std::uint32_t key = static_cast<std::uint32_t>(x & 255) | static_cast<std::uint32_t>(y & 255) << 8 |
                              static_cast<std::uint32_t>(z & 255) << 16;
    return HashToUnit(HashMix32(key));
}

} // namespace

Color Rgb(unsigned hex) {
    return Color::FromBytes(static_cast<int>(hex >> 16 & 255), static_cast<int>(hex >> 8 & 255),
                            static_cast<int>(hex & 255));
}

Color Mix(const Color& a, const Color& b, float t) {
    return engine::math::Lerp(a, b, t);
}

float SmoothStep(float edge0, float edge1, float x) {
    // Equal edges would divide by zero; they give a hard step instead, which Band and Disc rely on
    // when soft is 0.
    if (edge0 == edge1) return x < edge0 ? 0.0f : 1.0f;
    return Fade(engine::math::Clamp01((x - edge0) / (edge1 - edge0)));
}

float Band(float distance, float halfWidth, float soft) {
    return 1.0f - SmoothStep(halfWidth, halfWidth + soft, distance);
}

float Disc(engine::Vector2 p, engine::Vector2 centre, float radius, float soft) {
    return Band(glm::length(p - centre), radius, soft);
}

float Noise(Vector3 p) {
    // Floor, not truncation, keeps f within 0..1 below zero too: -0.25 lies in cell -1 with f =
    // 0.75.
    const Vector3 cell = glm::floor(p);
    const Vector3 f = p - cell;
    const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y), z = static_cast<int>(cell.z);
    const float u = Fade(f.x), v = Fade(f.y), w = Fade(f.z);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    const float x00 = lerp(Lattice(x, y, z), Lattice(x + 1, y, z), u);
    const float x10 = lerp(Lattice(x, y + 1, z), Lattice(x + 1, y + 1, z), u);
    const float x01 = lerp(Lattice(x, y, z + 1), Lattice(x + 1, y, z + 1), u);
    const float x11 = lerp(Lattice(x, y + 1, z + 1), Lattice(x + 1, y + 1, z + 1), u);
    return lerp(lerp(x00, x10, v), lerp(x01, x11, v), w);
}

float Fbm(Vector3 p) {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int octave = 0; octave < 4; ++octave) {
        sum += Noise(p) * weight;
        total += weight;
        weight *= 0.5f;
        p = p * 2.03f + Vector3(17.1f, 5.3f, 11.7f);
    }
    // The weights add up to 0.9375; dividing by them restores the range of a single Noise.
    return sum / total;
}

float Hash(int n) {
    // The unsigned cast lets a negative n or a large product wrap instead of overflowing.
    return HashToUnit(HashMix32(static_cast<std::uint32_t>(n) * 0x9e3779b9U));
}

SurfacePaint Plain(const Color& color) {
    return [color](const SurfacePoint&) { return color; };
}

} // namespace plimmo::paint
