/*
 * Paints an opaque square picture held as one row-major array of float colours. Fill computes the
 * whole ground from a function, Stamp blends shapes over what is already there, and ToRgba8 turns
 * the result into bytes. Stamps therefore belong after Fill, which overwrites them, and a later
 * stamp covers an earlier one.
 */
#include "tools/textures/TileCanvas.h"

#include <algorithm>
#include <cmath>

namespace plimmo::tools {

// Takes 0xRRGGBB: 0xFF8000 gives 1, about 0.502 and 0.
Rgb Hex(unsigned rgb) {
    return {static_cast<float>(rgb >> 16 & 255) / 255.0f, static_cast<float>(rgb >> 8 & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f};
}

Rgb Mix(Rgb a, Rgb b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Not clamped, so a factor above 1 can push a channel past 1; ToRgba8 limits it at the end.
Rgb Scaled(Rgb c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor};
}

TileCanvas::TileCanvas(int size, Rgb ground)
    : size_(size), pixels_(static_cast<std::size_t>(size * size), ground) {}

// Unlike Stamp, this does not wrap: x and y must lie in 0..size - 1.
Rgb TileCanvas::At(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y * size_ + x)];
}

void TileCanvas::Fill(const std::function<Rgb(float, float)>& colour) {
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x)
            pixels_[static_cast<std::size_t>(y * size_ + x)] =
                colour((x + 0.5f) / static_cast<float>(size_), (y + 0.5f) / static_cast<float>(size_));
}

void TileCanvas::Stamp(const Shape& shape, Rgb paint, Point centre, float reach, float opacity) {
    // One spare pixel on each side leaves room for the soft edge. With centre.x 2 and reach 5, x
    // runs from -4 to 8.
    const int x0 = static_cast<int>(std::floor(centre.x - reach)) - 1;
    const int x1 = static_cast<int>(std::ceil(centre.x + reach)) + 1;
    const int y0 = static_cast<int>(std::floor(centre.y - reach)) - 1;
    const int y1 = static_cast<int>(std::ceil(centre.y + reach)) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // The shape is sampled at the pixel centre: -0.5 or less covers fully, 0 covers half,
            // 0.5 or more nothing.
            const float cover = std::clamp(0.5f - shape({x + 0.5f, y + 0.5f}), 0.0f, 1.0f) * opacity;
            if (cover <= 0.0f) continue;
            // The shape saw the unwrapped position; only the target pixel wraps. The second % is
            // needed because % keeps the sign: in a 512 tile, x = -4 lands on 508.
            const int wx = ((x % size_) + size_) % size_, wy = ((y % size_) + size_) % size_;
            Rgb& pixel = pixels_[static_cast<std::size_t>(wy * size_ + wx)];
            pixel = Mix(pixel, paint, cover);
        }
}

std::vector<std::uint8_t> TileCanvas::ToRgba8() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    for (const Rgb& p : pixels_) {
        bytes.push_back(byte(p.r));
        bytes.push_back(byte(p.g));
        bytes.push_back(byte(p.b));
        bytes.push_back(255);
    }
    return bytes;
}

} // namespace plimmo::tools
