#pragma once
// A sprite being drawn: RGBA in 0..1 with straight (not premultiplied) alpha. Shapes paint over what is
// there with anti-aliased edges; a partly covered pixel keeps the full colour of the paint and only
// its alpha drops, so the sprite filters and tints without dark fringes.
//
// Start the canvas as the main paint colour at alpha 0, so that even fully transparent pixels carry the
// sprite's colour. A plain value; ToRgba8 gives the bytes for the PNG writer.

#include "tools/sprites/Shapes.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace plimmo::tools {

struct Rgba {
    float r, g, b, a;
};

class Canvas {
public:
    Canvas(int width, int height, Rgba background);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgba At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    // Paints where the shape covers: a pixel's coverage is its centre's distance inside the edge, over
    // one pixel of width.
    void Paint(const Shape& shape, Rgba paint);
    // Paints with a coverage of 0..1 given for each pixel centre (for soft, blurred shapes).
    void PaintCoverage(const std::function<float(Point)>& coverage, Rgba paint);

    // Rows from the top, 4 bytes a pixel.
    std::vector<std::uint8_t> ToRgba8() const;

private:
    int width_, height_;
    std::vector<Rgba> pixels_;
};

} // namespace plimmo::tools
