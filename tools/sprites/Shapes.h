#pragma once
// Shapes for the sprite generator, as signed distance functions in pixels: negative inside, positive
// outside, zero on the edge. Image coordinates: x to the right, y down, pixel (i, j) centred at
// (i + 0.5, j + 0.5). Angles are in degrees, counter-clockwise as seen on screen, 0 pointing right.
//
//   Shape chevron = Union(Capsule({50, 30}, {82, 64}, 7), Capsule({82, 64}, {50, 98}, 7));
//   canvas.Paint(chevron, kWhite);

#include <functional>
#include <vector>

namespace plimmo::tools {

struct Point {
    float x, y;
};

using Shape = std::function<float(Point)>;

Shape Circle(Point centre, float radius);
// A ring of the given thickness centred on the circle.
Shape Ring(Point centre, float radius, float thickness);
// halfSize: half the width and height; corner: radius of the rounded corners.
Shape RoundedBox(Point centre, Point halfSize, float corner);
// A stroke from a to b with round ends; radius is half its thickness.
Shape Capsule(Point a, Point b, float radius);
// A stroke along the circle from one angle to another (fromDegrees < toDegrees), with round ends.
Shape Arc(Point centre, float radius, float thickness, float fromDegrees, float toDegrees);
// A simple polygon (convex or not), its corners in order.
Shape Polygon(std::vector<Point> corners);

Shape Union(Shape a, Shape b);
// What a covers and b does not.
Shape Subtract(Shape a, Shape b);
// The shape seen in a mirror: x becomes width - x.
Shape MirroredX(Shape shape, float width);

} // namespace plimmo::tools
