/*
 * Builds shapes from pixel coordinates and paints them on a canvas that starts fully transparent
 * in the sprite's outer colour. Icons in plain white join their parts into one shape and paint it
 * once through WhiteIcon. Where several colours are used, the order of the Paint calls is the
 * depth, the last on top.
 */
#include "tools/sprites/SpriteRecipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plimmo::tools {

namespace {

constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kClearWhite{1, 1, 1, 0};
constexpr int kIcon = 128;
constexpr float kStroke = 7; // half the icons' line width

Canvas WhiteIcon(const Shape& shape) {
    Canvas canvas(kIcon, kIcon, kClearWhite);
    canvas.Paint(shape, kWhite);
    return canvas;
}

Shape Chevron() {
    return Union(Capsule({50, 30}, {82, 64}, kStroke), Capsule({82, 64}, {50, 98}, kStroke));
}

Shape Speaker() {
    return Polygon({{20, 50}, {40, 50}, {64, 28}, {64, 100}, {40, 78}, {20, 78}});
}

Shape Star(Point centre, float outer, float inner) {
    std::vector<Point> corners;
    for (int i = 0; i < 10; ++i) {
        // Even corners are tips and odd ones notches, 36 degrees apart, starting with a tip
        // straight up.
        const float radius = i % 2 ? inner : outer;
        const float radians = (90 + 36 * i) * std::numbers::pi_v<float> / 180;
        corners.push_back({centre.x + radius * std::cos(radians), centre.y - radius * std::sin(radians)});
    }
    return Polygon(std::move(corners));
}

} // namespace

Canvas MakePanel() {
    constexpr float kSide = 3 * kPanelBorder;
    Canvas canvas(static_cast<int>(kSide), static_cast<int>(kSide), kClearWhite);
    // The box touches all four sides, and its rounding ends exactly at the border: of 96 pixels,
    // 32 to 64 is the straight part that may stretch.
    canvas.Paint(RoundedBox({kSide / 2, kSide / 2}, {kSide / 2, kSide / 2}, kPanelBorder), kWhite);
    return canvas;
}

Canvas MakeRoundButton() {
    Canvas canvas(kIcon, kIcon, kClearWhite);
    // The lip reaches y = 128 and the face drawn over it y = 122, so 6 pixels show below.
    canvas.Paint(Circle({64, 68}, 60), {0.8f, 0.8f, 0.82f, 1});
    canvas.Paint(Circle({64, 62}, 60), kWhite);
    return canvas;
}

Canvas MakeCircle() {
    return WhiteIcon(Circle({64, 64}, 63));
}

Canvas MakeSoftDot() {
    constexpr float kRadius = 32, kSigma = kRadius / 2.5f;
    Canvas canvas(64, 64, kClearWhite);
    canvas.PaintCoverage(
        [&](Point p) {
            const float r = std::hypot(p.x - kRadius, p.y - kRadius);
            // A Gaussian glow, eased to exactly nothing at the rim so the square never shows.
            const float edge = std::clamp((kRadius - r) / (0.25f * kRadius), 0.0f, 1.0f);
            // The easing factor is 1 up to r = 24, 0.5 at 28 and 0 at 32.
            return std::exp(-r * r / (2 * kSigma * kSigma)) * edge * edge * (3 - 2 * edge);
        },
        kWhite);
    return canvas;
}

Canvas MakeCoin() {
    constexpr Rgba kRim{0.80f, 0.55f, 0.08f, 1}, kFace{1.0f, 0.78f, 0.18f, 1},
        kEmboss{0.90f, 0.64f, 0.10f, 1};
    constexpr Point kCentre{64, 64};
    // Starts as clear gold, so that filtering at the rim does not mix in white.
    Canvas canvas(kIcon, kIcon, {kRim.r, kRim.g, kRim.b, 0});
    canvas.Paint(Circle(kCentre, 62), kRim);
    canvas.Paint(Circle(kCentre, 52), kFace);
    canvas.Paint(Ring(kCentre, 45, 3), kEmboss);
    canvas.Paint(Star(kCentre, 28, 12), kEmboss);
    // The glint covers radii 53 to 57, inside the rim's visible 52 to 62, at the upper left.
    canvas.Paint(Arc(kCentre, 55, 4, 105, 165), {1, 1, 1, 0.7f});
    return canvas;
}

Canvas MakeBack() {
    // The chevron's point moves from x = 82 to 128 - 82 = 46.
    return WhiteIcon(MirroredX(Chevron(), kIcon));
}

Canvas MakeNext() {
    return WhiteIcon(Chevron());
}

Canvas MakeClose() {
    return WhiteIcon(
        Union(Capsule({34, 34}, {94, 94}, kStroke + 1), Capsule({94, 34}, {34, 94}, kStroke + 1)));
}

Canvas MakeLock() {
    const Shape body = RoundedBox({64, 84}, {36, 28}, 8);
    // The legs continue the arc's ends at x = 42 and 86 with the same width of 12, and run down
    // past the body's top at y = 56, so no gap opens.
    const Shape shackle = Union(Arc({64, 50}, 22, 12, 0, 180),
                                Union(Capsule({42, 50}, {42, 60}, 6), Capsule({86, 50}, {86, 60}, 6)));
    const Shape keyhole = Union(Circle({64, 78}, 7), Capsule({64, 80}, {64, 94}, 3.5f));
    // The keyhole is a real hole: those pixels stay transparent.
    return WhiteIcon(Union(Subtract(body, keyhole), shackle));
}

Canvas MakeSound() {
    const Shape waves = Union(Arc({64, 64}, 20, 8, -45, 45), Arc({64, 64}, 36, 8, -50, 50));
    return WhiteIcon(Union(Speaker(), waves));
}

Canvas MakeMute() {
    const Shape cross = Union(Capsule({82, 50}, {110, 78}, 5), Capsule({110, 50}, {82, 78}, 5));
    return WhiteIcon(Union(Speaker(), cross));
}

} // namespace plimmo::tools
