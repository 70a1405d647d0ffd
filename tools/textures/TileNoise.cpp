/*
 * Builds repeating noise by hashing integer lattice cells whose indices are wrapped to the period,
 * so the last cell borders the first. TileValue blends the hashed corners of a cell, TileFbm sums
 * layers of it, and TileCells measures distances to hashed points, all drawing on Random01.
 */
#include "tools/textures/TileNoise.h"

#include "engine/base/HashNoise.h"

#include <cmath>
#include <cstdint>

namespace plimmo::tools {

using engine::math::Fade;
using engine::math::HashMix32;
using engine::math::HashToUnit;

namespace {

// Also right for negative i: -1 with period 4 gives 3. The period must be above zero.
int Wrap(int i, int period) {
    return ((i % period) + period) % period;
}

} // namespace

float Random01(int a, int b, int c) {
    // The unsigned casts make overflow in the products wrap, which is undefined for int. Nesting
    // the hashes makes the order of a, b and c matter.
    const std::uint32_t h = HashMix32(static_cast<std::uint32_t>(a) * 73856093U ^
                                      HashMix32(static_cast<std::uint32_t>(b) * 19349663U ^
                                                HashMix32(static_cast<std::uint32_t>(c) * 83492791U)));
    return HashToUnit(h);
}

float TileValue(float u, float v, int period, int seed) {
    const float x = u * period, y = v * period;
    const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
    const float fx = Fade(x - i), fy = Fade(y - j);
    // With period 4 and u = 0.9, x is 3.6, so the right-hand corner 4 wraps to 0, the corner the
    // tile starts with.
    auto at = [&](int a, int b) { return Random01(Wrap(a, period), Wrap(b, period), seed); };
    const float top = at(i, j) + (at(i + 1, j) - at(i, j)) * fx;
    const float bottom = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * fx;
    return top + (bottom - top) * fy;
}

float TileFbm(float u, float v, int period, int octaves, int seed) {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        // Doubling keeps the period a whole number, so each layer still tiles. The shifted seed
        // gives layers different lattices.
        sum += TileValue(u, v, period << octave, seed + octave * 101) * weight;
        total += weight;
        weight *= 0.5f;
    }
    // Dividing by the summed weights restores the range: three octaves total 0.875. At least one
    // octave is needed, or this is 0 / 0.
    return sum / total;
}

Cells TileCells(float u, float v, int period, int seed) {
    const float x = u * period, y = v * period;
    const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
    Cells cells{INFINITY, INFINITY, 0.0f};
    for (int b = j - 1; b <= j + 1; ++b)
        for (int a = i - 1; a <= i + 1; ++a) {
            const int wa = Wrap(a, period), wb = Wrap(b, period);
            // The hash uses the wrapped cell, the position the unwrapped one, so a point across
            // the edge lies at its true distance.
            const float px = a + Random01(wa, wb, seed), py = b + Random01(wa, wb, seed + 1);
            const float d = std::hypot(px - x, py - y);
            if (d < cells.f1) {
                // The old nearest must move to f2 before f1 is overwritten.
                cells.f2 = cells.f1;
                cells.f1 = d;
                cells.id = Random01(wa, wb, seed + 2);
            } else if (d < cells.f2) {
                cells.f2 = d;
            }
        }
    return cells;
}

} // namespace plimmo::tools
