#pragma once
// Axis-aligned rectangles in pixels or normalised units, origin bottom-left: `Rect` with float
// coordinates (sprite rects, viewport rects) and `RectInt` with whole pixels (read-back regions,
// clip rectangles). Plain values.

#include <algorithm>

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool Contains(float px, float py) const { return px >= x && px < xMax() && py >= y && py < yMax(); }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;

    int xMax() const { return x + width; }
    int yMax() const { return y + height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    // The part of this rectangle inside `other` (empty when they do not overlap).
    RectInt Intersect(const RectInt& other) const {
        int x0 = std::max(x, other.x), y0 = std::max(y, other.y);
        int x1 = std::min(xMax(), other.xMax()), y1 = std::min(yMax(), other.yMax());
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    friend bool operator==(const RectInt&, const RectInt&) = default;
};

} // namespace engine
