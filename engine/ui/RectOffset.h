#pragma once
// Padding inside a rect, in canvas units: left, right, top, bottom. A plain value.

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

} // namespace engine
