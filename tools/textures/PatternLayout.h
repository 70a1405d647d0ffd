#pragma once
// How the themed patterns are laid out: a tinted ground with a little grain, and motifs scattered on a
// staggered grid that repeats exactly across the tile. Deterministic for a seed.

#include "tools/textures/Motifs.h"

#include <vector>

namespace plimmo::tools {

struct Scatter {
    int columns = 4;      // motifs per row; the tile's size must divide evenly
    int rows = 4;         // an even number, so the staggered rows meet across the edge
    float size = 0.6f;    // motif size as a share of a cell
    float jitter = 0.12f; // how far a motif may stray from its cell's centre, as a share of a cell
    float turn = 25.0f;   // largest turn of a motif either way, in degrees
    int seed = 1;
};

// The ground: `colour` with a faint tiling grain.
void PaintGround(TileCanvas& canvas, Rgb colour, int seed);
// The motifs in turn, cell by cell; each row starts one motif further on, so columns do not repeat.
void ScatterMotifs(TileCanvas& canvas, const std::vector<Motif>& motifs, const Scatter& scatter);
// Small round dots between the motifs (stars in space, confetti).
void ScatterDots(TileCanvas& canvas, Rgb colour, int count, float radius, int seed);

} // namespace plimmo::tools
