/*
 * Builds each shape as a function that captures its parameters by value, so a shape outlives the
 * call that made it. Combining shapes nests these functions, and each query for a point runs
 * through the whole nest. Union and Subtract keep the sign right, though away from the edge the
 * distance may come out shorter than the true one.
 */
#include "tools/sprites/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plimmo::tools {

namespace {

float Length(Point p) {
    return std::hypot(p.x, p.y);
}
Point Minus(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
float Dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

float SegmentDistance(Point p, Point a, Point b) {
    const Point ab = Minus(b, a), ap = Minus(p, a);
    // The clamp holds the nearest point between a and b, which is what gives capsules their round
    // ends.
    const float along = std::clamp(Dot(ap, ab) / Dot(ab, ab), 0.0f, 1.0f);
    return Length({ap.x - ab.x * along, ap.y - ab.y * along});
}

Point OnCircle(Point centre, float radius, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // Screen y points down, so counter-clockwise on screen is a negative y step.
    return {centre.x + radius * std::cos(radians), centre.y - radius * std::sin(radians)};
}

} // namespace

Shape Circle(Point centre, float radius) {
    return [=](Point p) { return Length(Minus(p, centre)) - radius; };
}

Shape Ring(Point centre, float radius, float thickness) {
    return [=](Point p) { return std::abs(Length(Minus(p, centre)) - radius) - thickness / 2; };
}

Shape RoundedBox(Point centre, Point halfSize, float corner) {
    return [=](Point p) {
        // Measures from an inner box smaller by corner on each side, then grows it back. With half
        // size 48 and corner 32, the middle of the right edge has qx 32 and qy -16, so the result
        // is 32 + 0 - 32 = 0.
        const float qx = std::abs(p.x - centre.x) - halfSize.x + corner;
        const float qy = std::abs(p.y - centre.y) - halfSize.y + corner;
        return Length({std::max(qx, 0.0f), std::max(qy, 0.0f)}) + std::min(std::max(qx, qy), 0.0f) - corner;
    };
}

Shape Capsule(Point a, Point b, float radius) {
    return [=](Point p) { return SegmentDistance(p, a, b) - radius; };
}

Shape Arc(Point centre, float radius, float thickness, float fromDegrees, float toDegrees) {
    const Point from = OnCircle(centre, radius, fromDegrees), to = OnCircle(centre, radius, toDegrees);
    return [=](Point p) {
        const Point d = Minus(p, centre);
        // For an arc from -45 to 45, a point at 200 degrees comes out of atan2 as -160 and is
        // brought back to 200, outside the arc.
        float degrees = std::atan2(-d.y, d.x) * 180 / std::numbers::pi_v<float>;
        // Brings the angle into [from, from + 360) before asking whether the arc spans it.
        degrees = fromDegrees + std::fmod(std::fmod(degrees - fromDegrees, 360.0f) + 360.0f, 360.0f);
        // Beyond the sweep the nearest part of the stroke is one of its ends.
        const float centreLine = degrees <= toDegrees
                                     ? std::abs(Length(d) - radius)
                                     : std::min(Length(Minus(p, from)), Length(Minus(p, to)));
        return centreLine - thickness / 2;
    };
}

Shape Polygon(std::vector<Point> corners) {
    return [corners = std::move(corners)](Point p) {
        // Distance to the nearest edge; the sign from the crossings of a ray to the right.
        float nearest = INFINITY;
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point a = corners[i], b = corners[j];
            nearest = std::min(nearest, SegmentDistance(p, a, b));
            // The first test holds only when the edge spans p's height, so level edges are skipped
            // and the division never meets zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

Shape Union(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Point p) { return std::min(a(p), b(p)); };
}

Shape Subtract(Shape a, Shape b) {
    // Negating b turns it inside out, so max keeps points inside a and outside b.
    return [a = std::move(a), b = std::move(b)](Point p) { return std::max(a(p), -b(p)); };
}

Shape MirroredX(Shape shape, float width) {
    return [shape = std::move(shape), width](Point p) { return shape({width - p.x, p.y}); };
}

} // namespace plimmo::tools
