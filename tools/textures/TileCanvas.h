#pragma once
// A seamless texture being painted: opaque RGB in 0..1, rows from the top. Everything drawn wraps
// round the edges, so a motif stamped near one edge comes back in at the other and the picture tiles
// without seams. A plain value; ToRgba8 gives the bytes for the PNG writer.

#include "tools/sprites/Canvas.h"
#include "tools/sprites/Shapes.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace plimmo::tools {

struct Rgb {
    float r, g, b;
};

Rgb Hex(unsigned rgb);
Rgb Mix(Rgb a, Rgb b, float t);
Rgb Scaled(Rgb c, float factor);

class TileCanvas {
public:
    TileCanvas(int size, Rgb ground);

    int Size() const { return size_; }
    Rgb At(int x, int y) const;

    // Sets every pixel from its (u, v) in [0, 1) (u to the right, v down).
    void Fill(const std::function<Rgb(float u, float v)>& colour);
    // Paints `shape` (in pixels, y down) with anti-aliased edges, looking only within `reach` pixels of
    // `centre` and wrapping round the edges.
    void Stamp(const Shape& shape, Rgb paint, Point centre, float reach, float opacity = 1.0f);

    std::vector<std::uint8_t> ToRgba8() const;

private:
    int size_;
    std::vector<Rgb> pixels_;
};

} // namespace plimmo::tools
