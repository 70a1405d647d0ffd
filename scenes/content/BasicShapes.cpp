/*
 * Each maker describes a flat outline, and Puffed inflates it into a white mesh.
 */
#include "scenes/content/BasicShapes.h"

#include "scenes/content/ShapeInflater.h"

#include <numbers>

namespace plimmo {

using engine::Vector2;

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// The default thickness suits most shapes; the square and the hexagon pass a slightly smaller one.
std::shared_ptr<engine::Mesh> Puffed(const Outline& outline, float thickness = 0.36f) {
    return ShapeInflater::Inflate(outline, {.thickness = thickness}, paint::Plain(engine::Color::White()));
}

// The classic heart curve; its cleft is at the top.
Vector2 HeartPoint(float t) {
    const float a = t * kTau;
    const float s = std::sin(a);
    // Dividing by 32 scales x from ±16 to ±0.5, a heart 1 unit wide. At t = 0 the point is (0,
    // 5/32), the cleft; at t = 0.5 it is (0, -17/32), the tip.
    return Vector2(16.0f * s * s * s,
                   13.0f * std::cos(a) - 5.0f * std::cos(2 * a) - 2.0f * std::cos(3 * a) - std::cos(4 * a)) /
           32.0f;
}

} // namespace

std::shared_ptr<engine::Mesh> BasicShapes::Heart() {
    return Puffed(Outline::Curve(HeartPoint, 120));
}

std::shared_ptr<engine::Mesh> BasicShapes::Circle() {
    return Puffed(Outline::Circle({0, 0}, 0.5f));
}

std::shared_ptr<engine::Mesh> BasicShapes::Star() {
    return Puffed(Outline::Star({0, 0}, 5, 0.48f, 0.2f).Grown(0.03f));
}

std::shared_ptr<engine::Mesh> BasicShapes::Square() {
    return Puffed(Outline::Box({0, 0}, {0.45f, 0.45f}, 0.07f), 0.32f);
}

std::shared_ptr<engine::Mesh> BasicShapes::Triangle() {
    return Puffed(Outline::RegularPolygon({0, 0}, 3, 0.5f).Grown(0.05f));
}

std::shared_ptr<engine::Mesh> BasicShapes::Diamond() {
    // Corners run anticlockwise from the top, 0.8 wide and 1.2 high before growing.
    return Puffed(Outline::Polygon({{0.0f, 0.6f}, {-0.4f, 0.0f}, {0.0f, -0.6f}, {0.4f, 0.0f}}).Grown(0.03f));
}

std::shared_ptr<engine::Mesh> BasicShapes::Hexagon() {
    return Puffed(Outline::RegularPolygon({0, 0}, 6, 0.5f, 0.0f).Grown(0.03f), 0.34f);
}

} // namespace plimmo
