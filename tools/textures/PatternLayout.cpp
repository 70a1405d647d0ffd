/*
 * Covers a tile with a grained ground colour, a staggered grid of motifs and loose dots. Callers
 * paint the ground first, then dots, then motifs, because each step goes over the one before.
 * Variation comes from numbered random draws, so equal arguments give equal placement.
 */
#include "tools/textures/PatternLayout.h"

#include "tools/textures/TileNoise.h"

namespace plimmo::tools {

void PaintGround(TileCanvas& canvas, Rgb colour, int seed) {
    // Noise of 0.5 gives a factor of 1, the colour itself.
    canvas.Fill([&](float u, float v) { return Scaled(colour, 0.96f + 0.08f * TileFbm(u, v, 8, 3, seed)); });
}

// `motifs` must not be empty, nor `columns` or `rows` zero, as each is a divisor.
void ScatterMotifs(TileCanvas& canvas, const std::vector<Motif>& motifs, const Scatter& scatter) {
    const float cellWidth = static_cast<float>(canvas.Size()) / scatter.columns;
    const float cellHeight = static_cast<float>(canvas.Size()) / scatter.rows;
    for (int row = 0; row < scatter.rows; ++row)
        for (int column = 0; column < scatter.columns; ++column) {
            // In a row of four, the last shifted motif is centred at 4.0 cells, right on the
            // tile's edge, so it needs the canvas to wrap it round.
            const float shift = row % 2 ? 0.5f : 0.0f;
            const float dx = (Random01(column, row, scatter.seed) - 0.5f) * 2.0f * scatter.jitter;
            const float dy = (Random01(column, row, scatter.seed + 1) - 0.5f) * 2.0f * scatter.jitter;
            const Point centre{(column + 0.5f + shift + dx) * cellWidth, (row + 0.5f + dy) * cellHeight};
            const float turn = (Random01(column, row, scatter.seed + 2) - 0.5f) * 2.0f * scatter.turn;
            const Motif& motif = motifs[static_cast<std::size_t>(column + row) % motifs.size()];
            // The shorter cell side sets the scale: cells of 128 by 85.3 pixels at 0.55 give about
            // 47 pixels a unit.
            Draw(canvas, motif, centre, std::min(cellWidth, cellHeight) * scatter.size, turn);
        }
}

void ScatterDots(TileCanvas& canvas, Rgb colour, int count, float radius, int seed) {
    for (int i = 0; i < count; ++i) {
        const Point centre{Random01(i, seed) * canvas.Size(), Random01(i, seed + 1) * canvas.Size()};
        // Radii run from half to one and a half times `radius`.
        const float r = radius * (0.5f + Random01(i, seed + 2));
        canvas.Stamp(Circle(centre, r), colour, centre, r + 1.0f);
    }
}

} // namespace plimmo::tools
