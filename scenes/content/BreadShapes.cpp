/*
 * Makes baked goods by inflating flat outlines and colouring the result. Each maker joins or cuts
 * simple outlines and passes a paint function, which picks a colour for a surface point from its
 * place on the outline and its distance from the edge. The paints draw on hashes and noise of the
 * position alone, so a shape comes out the same each time.
 */
#include "scenes/content/BreadShapes.h"

#include "scenes/content/ShapeInflater.h"

#include <numbers>

namespace plimmo {

using engine::Color;
using engine::Vector2;
using paint::Band;
using paint::Mix;
using paint::Rgb;
using paint::SmoothStep;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Color BagelPaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    // Browner on top of the ring, where the oven reached it most.
    Color c = Mix(Rgb(0xE3B070), Rgb(0xB0702F), SmoothStep(0.02f, 0.12f, s.edgeDistance));
    if (!s.front()) return c;
    // Seeds sit on a grid of 0.075-unit cells, at most one to a cell. The point (0.1, 0.05) falls
    // in cell (1, 0), with key 92821 and its seed centred at (0.1125, 0.0375).
    const Vector2 cell = glm::floor(p / 0.075f);
    const int key = static_cast<int>(cell.x) * 92821 + static_cast<int>(cell.y) * 68917;
    if (paint::Hash(key) < 0.45f) {
        const Vector2 seed = (cell + Vector2(0.5f)) * 0.075f;
        // A second key gives the angle its own value; reusing the first would limit it to the
        // values below 0.45 that chose the cell.
        const float angle = paint::Hash(key + 1) * kPi;
        const Vector2 d =
            glm::mat2(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)) * (p - seed);
        // Dividing y by 0.55 makes the seed an oval. Even with its fade it stays within half a
        // cell, 0.0375, so cell borders do not cut it.
        c = Mix(c, Rgb(0xFFF3D0), Band(glm::length(d / Vector2(1.0f, 0.55f)), 0.016f, 0.01f));
    }
    return c;
}

Color BreadPaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    const Color crumb = Mix(Rgb(0xF5DEB3), Rgb(0xE6C690),
                            SmoothStep(0.55f, 0.8f, paint::Noise({p.x * 30.0f, p.y * 30.0f, 2.0f})));
    // Crust up to 0.035 from the edge, pure crumb from 0.05 on.
    return Mix(Rgb(0xB5651D), crumb, SmoothStep(0.035f, 0.05f, s.edgeDistance));
}

// The croissant's lobes sit along an arc; lobe i is centred at this angle (degrees).
constexpr Vector2 kCroissantCentre{0.0f, -0.32f};
// Lobe 0 is at 22 degrees, lobe 3 at 90 (straight up) and lobe 6 at 158.
float LobeAngle(int i) {
    return 22.0f + 136.0f * i / 6.0f;
}

Outline CroissantOutline() {
    // A circle of radius zero adds no area and only gives the union something to start from.
    Outline croissant = Outline::Circle(kCroissantCentre, 0.0f);
    for (int i = 0; i <= 6; ++i) {
        const float degrees = LobeAngle(i);
        // Lobes swell from 0.08 at the tips to 0.2 in the middle.
        const float size = 0.08f + 0.12f * std::sin(kPi * i / 6.0f);
        const Vector2 at = kCroissantCentre + 0.45f * Vector2(std::cos(degrees * kPi / 180.0f),
                                                              std::sin(degrees * kPi / 180.0f));
        // Rotated while still at the origin, then moved; the other order would swing the lobe away
        // from the arc. The long axis points out from the arc's centre.
        croissant =
            croissant | Outline::Ellipse({0.0f, 0.0f}, {size * 1.3f, size}).Rotated(degrees).Moved(at);
    }
    return croissant;
}

Color CroissantPaint(const SurfacePoint& s) {
    // Measured from the centre the lobes are laid around, so this angle and LobeAngle share one
    // scale.
    const Vector2 d = s.outlinePoint - kCroissantCentre;
    const float degrees = std::atan2(d.y, d.x) * 180.0f / kPi;
    // Creases halfway between the lobes.
    const float lobe = (degrees - LobeAngle(0)) / (LobeAngle(1) - LobeAngle(0));
    const float crease = std::abs(lobe - std::floor(lobe) - 0.5f);
    const Color c = Mix(Rgb(0xE8A94A), Rgb(0xC9802A), SmoothStep(0.0f, 0.1f, s.edgeDistance) * 0.6f);
    return Mix(Rgb(0x9A5A1C), c, SmoothStep(0.0f, 0.12f, 0.5f - crease));
}

Color ToastPaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    Color c = Mix(Rgb(0xE3A857), Rgb(0xC98B3A), paint::Fbm({p.x * 7.0f, p.y * 7.0f, 9.0f}));
    c = Mix(Rgb(0x8B4513), c, SmoothStep(0.04f, 0.055f, s.edgeDistance));
    if (!s.front()) return c;
    // The distance is negative inside the butter, so the blend runs from full butter at -0.01 to
    // none at 0.01.
    const float butter = Outline::Box({0.02f, -0.02f}, {0.14f, 0.11f}, 0.04f).DistanceAt(p);
    return Mix(c, Rgb(0xFFE58A), 1.0f - SmoothStep(-0.01f, 0.01f, butter));
}

// Share of a waffle pocket at a point: 1 in the middle of a pocket, 0 on the ridges.
float WafflePocket(Vector2 p) {
    const float cells = 4.5f;
    // The shift of 0.45 starts the grid at the waffle's lower left corner. The point (0, 0) gives
    // 2.025 on each axis, fraction 0.025, a ridge; (0.1, 0.1) gives 2.475, the middle of a pocket.
    const Vector2 f = glm::fract((p + 0.45f) * cells);
    const float x = SmoothStep(0.14f, 0.24f, f.x) * (1.0f - SmoothStep(0.76f, 0.86f, f.x));
    const float y = SmoothStep(0.14f, 0.24f, f.y) * (1.0f - SmoothStep(0.76f, 0.86f, f.y));
    // Keeps pockets out of the outer 0.06 units, leaving a plain border.
    const Outline inner = Outline::Box({0.0f, 0.0f}, {0.39f, 0.39f}, 0.05f);
    return x * y * (inner.Contains(p) ? 1.0f : 0.0f);
}

Color WafflePaint(const SurfacePoint& s) {
    return Mix(Rgb(0xE8B04F), Rgb(0xC98B3A), WafflePocket(s.outlinePoint));
}

std::shared_ptr<engine::Mesh> Puffed(const Outline& outline, const SurfacePaint& paint, float thickness) {
    return ShapeInflater::Inflate(outline, {.thickness = thickness}, paint);
}

} // namespace

std::shared_ptr<engine::Mesh> BreadShapes::Bagel() {
    // The dough is 0.36 wide between hole and rim, so edge distance peaks near 0.18 and the
    // browning, complete at 0.12, is reached.
    return Puffed(Outline::Circle({0.0f, 0.0f}, 0.5f) - Outline::Circle({0.0f, 0.0f}, 0.14f), BagelPaint,
                  0.38f);
}

std::shared_ptr<engine::Mesh> BreadShapes::Bread() {
    // The two circles form the shoulders, and the ellipse fills the dip between them.
    const Outline slice = Outline::Box({0.0f, -0.12f}, {0.38f, 0.32f}, 0.05f) |
                          Outline::Circle({-0.2f, 0.2f}, 0.22f) | Outline::Circle({0.2f, 0.2f}, 0.22f) |
                          Outline::Ellipse({0.0f, 0.25f}, {0.3f, 0.2f});
    return Puffed(slice, BreadPaint, 0.16f);
}

std::shared_ptr<engine::Mesh> BreadShapes::Croissant() {
    return Puffed(CroissantOutline(), CroissantPaint, 0.3f);
}

std::shared_ptr<engine::Mesh> BreadShapes::Toast() {
    const Outline slice =
        Outline::Box({0.0f, -0.06f}, {0.42f, 0.36f}, 0.07f) | Outline::Ellipse({0.0f, 0.26f}, {0.46f, 0.18f});
    return Puffed(slice, ToastPaint, 0.14f);
}

std::shared_ptr<engine::Mesh> BreadShapes::Waffle() {
    InflateOptions options{.thickness = 0.2f};
    // Uses the same pocket function as the paint, so the dents and the darker squares line up;
    // changing the grid there moves both.
    options.relief = [](Vector2 p) { return -0.45f * WafflePocket(p); };
    return ShapeInflater::Inflate(Outline::Box({0.0f, 0.0f}, {0.45f, 0.45f}, 0.08f), options, WafflePaint);
}

} // namespace plimmo
