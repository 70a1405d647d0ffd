#pragma once
// Noise that tiles: every function repeats exactly over u and v in [0, 1), so textures made from it
// have no seams. Fixed by the seed; no state.

namespace plimmo::tools {

// Smooth value noise in [0, 1] with `period` cells across the tile.
float TileValue(float u, float v, int period, int seed);
// `octaves` layers of TileValue, the period doubling each time, in [0, 1].
float TileFbm(float u, float v, int period, int octaves, int seed);

// Cellular noise: one random point in each of period x period cells; distances in cells to the
// nearest point (f1) and the second nearest (f2), and a random number in [0, 1) of the nearest cell.
struct Cells {
    float f1, f2, id;
};
Cells TileCells(float u, float v, int period, int seed);

// A fixed pseudo-random number in [0, 1).
float Random01(int a, int b = 0, int c = 0);

} // namespace plimmo::tools
