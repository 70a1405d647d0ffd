/*
 * Builds flat shapes as functions that measure how far a point lies from an edge. The static
 * makers wrap a formula for one basic shape, and the operators and Grown, Moved and Rotated wrap
 * the functions of existing outlines in a new one. A query therefore runs down through the nested
 * functions to the basic formulas and combines their answers on the way back. Nothing is changed
 * once made, so outlines can share parts freely.
 */
#include "scenes/content/Outline.h"

#include <cassert>
#include <numbers>

namespace plimmo {

using engine::Vector2;

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

Vector2 OnCircle(Vector2 centre, float radius, float degrees) {
    return centre + radius * Vector2(std::cos(degrees * kDegrees), std::sin(degrees * kDegrees));
}

// Distance from p to the nearest point of the segment. Clamping `along` stops at the ends: for a
// (0,0), b (2,0) and p (3,1) it falls from 1.5 to 1, giving about 1.41. The tiny divisor covers a
// equal to b, where the result is the distance to that point.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a, ap = p - a;
    const float along = std::clamp(glm::dot(ap, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
    return glm::length(ap - ab * along);
}

} // namespace

// An empty function fails the assert here, in builds with asserts on, rather than at the first
// query.
Outline::Outline(Distance distance) : distance_(std::make_shared<const Distance>(std::move(distance))) {
    assert(*distance_);
}

Outline Outline::Circle(Vector2 centre, float radius) {
    return Outline([=](Vector2 p) { return glm::length(p - centre) - radius; });
}

// Exact on the edge but only an estimate elsewhere: with radii (2,1), the point (4,0) gives 1
// although it is 2 away.
Outline Outline::Ellipse(Vector2 centre, Vector2 radii) {
    const float smaller = std::min(radii.x, radii.y);
    return Outline([=](Vector2 p) { return (glm::length((p - centre) / radii) - 1.0f) * smaller; });
}

Outline Outline::Box(Vector2 centre, Vector2 halfSize, float corner) {
    return Outline([=](Vector2 p) {
        // The core box shrinks by `corner` and the last term grows it back, so the outer size
        // stays halfSize. Keep `corner` within the smaller half size.
        const Vector2 q = glm::abs(p - centre) - halfSize + corner;
        return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - corner;
    });
}

Outline Outline::Capsule(Vector2 a, Vector2 b, float radius) {
    return Outline([=](Vector2 p) { return SegmentDistance(p, a, b) - radius; });
}

// toDegrees must not be below fromDegrees but may pass 360: from 300 to 400, a point at 10 degrees
// unwraps to 370 and counts as spanned.
Outline Outline::Arc(Vector2 centre, float radius, float width, float fromDegrees, float toDegrees) {
    const Vector2 from = OnCircle(centre, radius, fromDegrees), to = OnCircle(centre, radius, toDegrees);
    return Outline([=](Vector2 p) {
        const Vector2 d = p - centre;
        const float degrees = std::atan2(d.y, d.x) / kDegrees;
        // Brings the angle into [from, from + 360) before asking whether the arc spans it.
        const float unwrapped = fromDegrees + engine::math::Repeat(degrees - fromDegrees, 360.0f);
        const float centreLine = unwrapped <= toDegrees
                                     ? std::abs(glm::length(d) - radius)
                                     : std::min(glm::length(p - from), glm::length(p - to));
        return centreLine - width * 0.5f;
    });
}

Outline Outline::Polygon(std::vector<Vector2> corners) {
    assert(corners.size() >= 3);
    return Outline([corners = std::move(corners)](Vector2 p) {
        // Distance to the nearest edge; the sign from the crossings of a ray to the right.
        float nearest = INFINITY;
        bool inside = false;
        // j trails i and starts at the last corner, which closes the polygon.
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Vector2 a = corners[i], b = corners[j];
            nearest = std::min(nearest, SegmentDistance(p, a, b));
            // The first test also rules out level edges, so the division never meets a zero
            // height.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    });
}

Outline Outline::RegularPolygon(Vector2 centre, int sides, float radius, float firstCornerDegrees) {
    std::vector<Vector2> corners;
    for (int i = 0; i < sides; ++i)
        corners.push_back(OnCircle(centre, radius, firstCornerDegrees + 360.0f * i / sides));
    return Polygon(std::move(corners));
}

// Five points give ten corners 36 degrees apart: a tip at 90, an inner corner at 126, the next tip
// at 162.
Outline Outline::Star(Vector2 centre, int points, float outerRadius, float innerRadius) {
    std::vector<Vector2> corners;
    for (int i = 0; i < points * 2; ++i)
        corners.push_back(OnCircle(centre, i % 2 ? innerRadius : outerRadius, 90.0f + 180.0f * i / points));
    return Polygon(std::move(corners));
}

Outline Outline::Curve(const std::function<Vector2(float)>& point, int samples) {
    std::vector<Vector2> corners;
    for (int i = 0; i < samples; ++i)
        corners.push_back(point(static_cast<float>(i) / samples));
    return Polygon(std::move(corners));
}

Outline Outline::operator|(const Outline& other) const {
    return Outline([a = distance_, b = other.distance_](Vector2 p) { return std::min((*a)(p), (*b)(p)); });
}

// Negating b swaps its inside and outside: -0.2 in a and -0.1 in b give 0.1, so the point is cut
// away.
Outline Outline::operator-(const Outline& other) const {
    return Outline([a = distance_, b = other.distance_](Vector2 p) { return std::max((*a)(p), -(*b)(p)); });
}

Outline Outline::operator&(const Outline& other) const {
    return Outline([a = distance_, b = other.distance_](Vector2 p) { return std::max((*a)(p), (*b)(p)); });
}

Outline Outline::Grown(float by) const {
    return Outline([a = distance_, by](Vector2 p) { return (*a)(p)-by; });
}

Outline Outline::Moved(Vector2 by) const {
    return Outline([a = distance_, by](Vector2 p) { return (*a)(p - by); });
}

// Turns the query point backwards instead of the shape: after 90 degrees, (0,1) reads what was at
// (1,0).
Outline Outline::Rotated(float degrees) const {
    const float c = std::cos(-degrees * kDegrees), s = std::sin(-degrees * kDegrees);
    return Outline(
        [a = distance_, c, s](Vector2 p) { return (*a)(Vector2(c * p.x - s * p.y, s * p.x + c * p.y)); });
}

} // namespace plimmo
