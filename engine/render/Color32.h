#pragma once
// A colour of four 8-bit channels: the pixel type of textures and the vertex colour of 2D quads.

#include "engine/base/Math.h"

#include <cstdint>

namespace engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Channels are clamped to [0, 1] and rounded to the nearest byte.
    static Color32 From(const Color& c) {
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    friend bool operator==(const Color32&, const Color32&) = default;
};

} // namespace engine
