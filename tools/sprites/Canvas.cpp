/*
 * Blends paints into a grid of float pixels, one whole-canvas pass per call, so later paints lie
 * over earlier ones.
 */
#include "tools/sprites/Canvas.h"

#include <algorithm>
#include <cmath>

namespace plimmo::tools {

Canvas::Canvas(int width, int height, Rgba background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), background) {}

void Canvas::Paint(const Shape& shape, Rgba paint) {
    // A pixel centre right on the edge gets 0.5, and half a pixel inside gets 1.
    PaintCoverage([&](Point p) { return std::clamp(0.5f - shape(p), 0.0f, 1.0f); }, paint);
}

void Canvas::PaintCoverage(const std::function<float(Point)>& coverage, Rgba paint) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float source = paint.a * coverage({x + 0.5f, y + 0.5f});
            // Skipped pixels keep their colour, and the division by alpha below never meets zero.
            if (source <= 0) continue;
            Rgba& d = pixels_[static_cast<std::size_t>(y * width_ + x)];
            // Half-covering white over opaque black gives source 0.5, below 0.5, alpha 1 and a
            // grey of 0.5.
            const float below = d.a * (1 - source);
            const float alpha = source + below;
            // "Over" with straight alpha: colours mix by their share of the result.
            d = {(paint.r * source + d.r * below) / alpha, (paint.g * source + d.g * below) / alpha,
                 (paint.b * source + d.b * below) / alpha, alpha};
        }
    }
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    for (const Rgba& p : pixels_) {
        bytes.push_back(byte(p.r));
        bytes.push_back(byte(p.g));
        bytes.push_back(byte(p.b));
        bytes.push_back(byte(p.a));
    }
    return bytes;
}

} // namespace plimmo::tools
