#pragma once
// Outline: a flat 2D shape given by its signed distance (negative inside, positive outside, zero on
// the edge; x to the right, y up), the raw form of every shape body before ShapeInflater makes it a
// puffy mesh. A value that shares its function; combine outlines with | (union), - (cut away) and &
// (overlap). Distances inside combined outlines are estimates, which is all the inflation needs.
//
//   Outline heart = Outline::Curve(HeartPoint, 96);
//   Outline ring = Outline::Circle({0, 0}, 0.5f) - Outline::Circle({0, 0}, 0.15f);

#include "engine/base/Math.h"

#include <functional>
#include <memory>
#include <vector>

namespace plimmo {

class Outline {
public:
    using Distance = std::function<float(engine::Vector2)>;

    explicit Outline(Distance distance);

    float DistanceAt(engine::Vector2 point) const { return (*distance_)(point); }
    bool Contains(engine::Vector2 point) const { return DistanceAt(point) < 0.0f; }

    static Outline Circle(engine::Vector2 centre, float radius);
    static Outline Ellipse(engine::Vector2 centre, engine::Vector2 radii);
    // halfSize: half the width and height; corner: radius of the rounded corners.
    static Outline Box(engine::Vector2 centre, engine::Vector2 halfSize, float corner = 0.0f);
    // A stroke from a to b with round ends; radius is half its width.
    static Outline Capsule(engine::Vector2 a, engine::Vector2 b, float radius);
    // A stroke along a circle from one angle to another (degrees, counter-clockwise, 0 pointing right),
    // with round ends.
    static Outline Arc(engine::Vector2 centre, float radius, float width, float fromDegrees, float toDegrees);
    // A simple polygon, corners in order (either direction).
    static Outline Polygon(std::vector<engine::Vector2> corners);
    // A regular polygon with its first corner at `firstCornerDegrees`.
    static Outline RegularPolygon(engine::Vector2 centre, int sides, float radius,
                                  float firstCornerDegrees = 90.0f);
    // A star of `points` tips between the two radii, one tip pointing up.
    static Outline Star(engine::Vector2 centre, int points, float outerRadius, float innerRadius);
    // The polygon through `samples` points of a closed curve, t running over [0, 1).
    static Outline Curve(const std::function<engine::Vector2(float t)>& point, int samples);

    Outline operator|(const Outline& other) const;
    Outline operator-(const Outline& other) const;
    Outline operator&(const Outline& other) const;
    // Grown outwards by `by` (negative shrinks); growing a sharp polygon rounds its corners.
    Outline Grown(float by) const;
    Outline Moved(engine::Vector2 by) const;
    // Turned counter-clockwise about the origin.
    Outline Rotated(float degrees) const;

private:
    std::shared_ptr<const Distance> distance_;
};

} // namespace plimmo
