/*
 * Turns flat dessert outlines into puffy meshes, each with a paint function that works out the
 * colour of one surface point from its outline position, its distance to the edge and the side it
 * is on. Patterns such as sprinkles, pleats and lattices are computed from the position alone,
 * with no texture. Several paints split the body by height, with limits that follow the numbers of
 * the matching outline, so the two are edited together.
 */
#include "scenes/content/DessertShapes.h"

#include "scenes/content/ShapeInflater.h"

#include <numbers>

namespace plimmo {

using engine::Color;
using engine::Vector2;
using paint::Band;
using paint::Disc;
using paint::Mix;
using paint::Rgb;
using paint::SmoothStep;

namespace {

constexpr float kSoft = 0.02f;
constexpr float kPi = std::numbers::pi_v<float>;

// Sprinkles scattered over the plane: each cell of `cell` units may hold one short coloured dash.
Color Sprinkled(Vector2 p, Color under, float cell) {
    const Vector2 index = glm::floor(p / cell);
    // One number per cell, from which key + 1 to key + 4 draw the further choices. Points of the
    // same cell thus agree on one dash, whatever order they are painted in.
    const int key = static_cast<int>(index.x) * 7919 + static_cast<int>(index.y) * 104729;
    if (paint::Hash(key) > 0.55f) return under;
    // Only the point's own cell is looked up, so a dash cannot show beyond its cell. The centre
    // therefore keeps to the middle: with a cell of 0.07 it is at least 0.3 * 0.07 = 0.021 from
    // the border, just over the dash's half length of 0.02.
    const Vector2 centre =
        (index + Vector2(0.3f + 0.4f * paint::Hash(key + 1), 0.3f + 0.4f * paint::Hash(key + 2))) * cell;
    const float angle = paint::Hash(key + 3) * kPi;
    const Vector2 along(std::cos(angle), std::sin(angle));
    const Vector2 d = p - centre;
    // Distance to a segment 0.04 long: the offset is projected on the dash's direction and clamped
    // to its ends.
    const float dash = glm::length(d - along * std::clamp(glm::dot(d, along), -0.02f, 0.02f));
    constexpr unsigned kColors[] = {0xFFFFFF, 0xFFEB3B, 0x42A5F5, 0x66BB6A, 0xAB47BC, 0xFF7043};
    // The remainder keeps the index in range should the hash be exactly 1, which would give 6.
    const Color sprinkle = Rgb(kColors[static_cast<int>(paint::Hash(key + 4) * 6) % 6]);
    return Mix(under, sprinkle, Band(dash, 0.012f, 0.012f));
}

Color PopsiclePaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    if (p.y < -0.235f) return Rgb(0xE0B77A);
    Color c = Mix(Rgb(0xFFD54F), Rgb(0xFF7043), SmoothStep(-0.15f, 0.05f, p.y));
    return Mix(c, Rgb(0xE53950), SmoothStep(0.15f, 0.3f, p.y));
}

Color DonutPaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    const float r = glm::length(p), a = std::atan2(p.y, p.x);
    const Color dough = Mix(Rgb(0xD9A066), Rgb(0xC07F45), SmoothStep(0.0f, 0.08f, s.edgeDistance));
    if (!s.front()) return dough;
    // The icing's wavy rims stay on the dough: the outer one runs between 0.38 and 0.46, inside
    // the radius of 0.5, and the inner one between 0.205 and 0.235, outside the hole of 0.17. The
    // factors of the angle are whole numbers so that the waves meet where atan2 jumps from pi to
    // -pi.
    const float outer = 0.42f + 0.03f * std::sin(8.0f * a) + 0.01f * std::sin(19.0f * a);
    const float inner = 0.22f + 0.015f * std::sin(6.0f * a + 1.0f);
    const float icing = SmoothStep(inner, inner + 0.015f, r) * (1.0f - SmoothStep(outer - 0.015f, outer, r));
    return Mix(dough, Sprinkled(p, Rgb(0xF06292), 0.07f), icing);
}

Outline CakeOutline() {
    return Outline::Box({0.0f, -0.08f}, {0.45f, 0.3f}, 0.05f) |
           Outline::Ellipse({0.0f, 0.23f}, {0.15f, 0.06f}) | Outline::Circle({0.0f, 0.33f}, 0.085f);
}

Color CakePaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    if (p.y > 0.255f) return Mix(Rgb(0xC62828), Rgb(0xE57373), Disc(p, {-0.025f, 0.36f}, 0.02f));
    if (p.y > 0.2f) return Rgb(0xFFFAF2);
    const Color sponge = Mix(Rgb(0xF2C98A), Rgb(0xE0AE68), paint::Noise({p.x * 25.0f, p.y * 25.0f, 3.0f}));
    Color c = Mix(sponge, Rgb(0xFFF3E0), Band(std::abs(p.y + 0.12f), 0.03f, kSoft));
    // Lower edge of the icing. It stays at 0.1 where the sine is negative and hangs down to 0.03
    // at its peaks, one drip every 2 pi / 24 = 0.26 units. On the back the drips reach only 0.072.
    const float drip = 0.1f - 0.07f * std::max(0.0f, std::sin(p.x * 24.0f)) * (s.front() ? 1.0f : 0.4f);
    return Mix(c, Rgb(0xF48FB1), SmoothStep(drip - 0.01f, drip + 0.01f, p.y));
}

Vector2 CookiePoint(float t) {
    const float a = t * 2.0f * kPi;
    // Whole multiples of the angle make the curve close, with the same point at t = 0 and t = 1.
    // The radius stays between 0.475 and 0.525.
    const float r = 0.5f * (1.0f + 0.03f * std::sin(5.0f * a) + 0.02f * std::sin(11.0f * a + 1.0f));
    return r * Vector2(std::cos(a), std::sin(a));
}

Color CookiePaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    Color c = Mix(Rgb(0xD9A25F), Rgb(0xE8BC7A), paint::Fbm({p.x * 10.0f, p.y * 10.0f, 1.0f}));
    c = Mix(Rgb(0xB97A3A), c, SmoothStep(0.0f, 0.06f, s.edgeDistance));
    constexpr Vector2 kChips[] = {{-0.2f, 0.22f},  {0.12f, 0.28f}, {0.3f, 0.05f},   {-0.05f, 0.02f},
                                  {-0.3f, -0.08f}, {0.14f, -0.2f}, {-0.12f, -0.3f}, {0.32f, -0.22f},
                                  {-0.02f, 0.38f}, {0.0f, -0.13f}};
    // Seen from behind, x runs the other way. Mirroring the chips there, (0.3, 0.05) becoming
    // (-0.3, 0.05), shows the same layout from both sides.
    const float flip = s.front() ? 1.0f : -1.0f;
    for (Vector2 chip : kChips)
        c = Mix(c, Rgb(0x4E2A12), Disc(p, {chip.x * flip, chip.y}, 0.045f));
    return c;
}

Outline CupCakeOutline() {
    const Outline frosting =
        Outline::Ellipse({0.0f, 0.07f}, {0.4f, 0.14f}) | Outline::Ellipse({0.0f, 0.19f}, {0.3f, 0.12f}) |
        Outline::Ellipse({0.0f, 0.3f}, {0.18f, 0.1f}) | Outline::Circle({0.0f, 0.42f}, 0.07f);
    const Outline wrapper =
        Outline::Polygon({{-0.33f, 0.04f}, {0.33f, 0.04f}, {0.25f, -0.46f}, {-0.25f, -0.46f}});
    return frosting | wrapper.Grown(0.02f);
}

Color CupCakePaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    if (p.y < -0.03f) {
        // Pleats that narrow with the wrapper towards its foot.
        const float halfWidth = 0.25f + (p.y + 0.46f) / 0.5f * 0.08f;
        // Dividing by the width at this height, 0.25 at the foot and 0.33 at the top, makes x run
        // from -1 to 1 between the wrapper's sides, so there are nine pleats at any height.
        const float pleat = std::sin(p.x / halfWidth * 9.0f * kPi);
        return Mix(Rgb(0x4FC3F7), Rgb(0x0288D1), SmoothStep(0.3f, 0.9f, pleat));
    }
    if (p.y > 0.37f) return Mix(Rgb(0xC62828), Rgb(0xEF9A9A), Disc(p, {-0.02f, 0.44f}, 0.018f));
    // Lines where one swirl of frosting lies on the next.
    const float swirl = std::sin((p.y - 0.02f * std::cos(p.x * 12.0f)) * 2.0f * kPi / 0.115f);
    return Mix(Rgb(0xF8BBD0), Rgb(0xEC8FB0), SmoothStep(0.75f, 1.0f, swirl));
}

// Shared by the wedge's outline and PiePaint, which measures the outer crust from this point.
constexpr Vector2 kPieTip{0.0f, -0.5f};

Color PiePaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    const Color crust = Mix(Rgb(0xD89B4A), Rgb(0xE9B86E), paint::Noise({p.x * 20.0f, p.y * 20.0f, 6.0f}));
    const float fromTip = glm::length(p - kPieTip);
    if (!s.front() || fromTip > 0.82f + 0.015f * std::sin(p.x * 40.0f) || s.edgeDistance < 0.025f)
        return crust;
    const Color filling = Mix(Rgb(0x9C1035), Rgb(0xC2185B), paint::Noise({p.x * 14.0f, p.y * 14.0f, 1.0f}));
    // Each sine is zero along parallel diagonals about 0.12 apart, and the band round those zeros
    // is a strip of crust. Taking the larger of the two keeps the weight from adding up where
    // strips cross.
    const float lattice = std::max(Band(std::abs(std::sin((p.x + p.y) * 6.0f * kPi) * 0.08f), 0.022f, 0.01f),
                                   Band(std::abs(std::sin((p.x - p.y) * 6.0f * kPi) * 0.08f), 0.022f, 0.01f));
    return Mix(filling, crust, lattice);
}

Color IceCreamPaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    if (p.y > 0.0f) return Mix(Rgb(0xF48FB1), Rgb(0xF8BBD0), paint::Fbm({p.x * 8.0f, p.y * 8.0f, 2.0f}));
    const float grid =
        std::min(std::abs(std::sin((p.x + p.y) * 5.0f * kPi)), std::abs(std::sin((p.x - p.y) * 5.0f * kPi)));
    return Mix(Rgb(0xB9802F), Rgb(0xE3A857), SmoothStep(0.1f, 0.35f, grid));
}

std::shared_ptr<engine::Mesh> Puffed(const Outline& outline, const SurfacePaint& paint,
                                     float thickness = 0.34f) {
    return ShapeInflater::Inflate(outline, {.thickness = thickness}, paint);
}

} // namespace

std::shared_ptr<engine::Mesh> DessertShapes::Popsicle() {
    const Outline pop = Outline::Box({0.0f, 0.12f}, {0.25f, 0.36f}, 0.22f) |
                        Outline::Box({0.0f, -0.36f}, {0.065f, 0.17f}, 0.05f);
    return Puffed(pop, PopsiclePaint, 0.2f);
}

std::shared_ptr<engine::Mesh> DessertShapes::Donut() {
    return Puffed(Outline::Circle({0.0f, 0.0f}, 0.5f) - Outline::Circle({0.0f, 0.0f}, 0.17f), DonutPaint,
                  0.36f);
}

std::shared_ptr<engine::Mesh> DessertShapes::Cake() {
    return Puffed(CakeOutline(), CakePaint, 0.36f);
}

std::shared_ptr<engine::Mesh> DessertShapes::Cookie() {
    return Puffed(Outline::Curve(CookiePoint, 96), CookiePaint, 0.16f);
}

std::shared_ptr<engine::Mesh> DessertShapes::CupCake() {
    return Puffed(CupCakeOutline(), CupCakePaint, 0.36f);
}

std::shared_ptr<engine::Mesh> DessertShapes::Pie() {
    const Outline wedge =
        Outline::Polygon({kPieTip, {0.42f, 0.36f}, {-0.42f, 0.36f}}) & Outline::Circle(kPieTip, 0.96f);
    return Puffed(wedge, PiePaint, 0.22f);
}

std::shared_ptr<engine::Mesh> DessertShapes::IceCream() {
    Outline scoop = Outline::Circle({0.0f, 0.22f}, 0.28f);
    // The circles stand 0.14 apart with a radius of 0.08, so neighbours overlap and the scoop gets
    // a scalloped hem without gaps.
    for (float x : {-0.21f, -0.07f, 0.07f, 0.21f})
        scoop = scoop | Outline::Circle({x, 0.0f}, 0.08f);
    const Outline cone = Outline::Polygon({{-0.27f, 0.02f}, {0.27f, 0.02f}, {0.0f, -0.55f}}).Grown(0.02f);
    return Puffed(scoop | cone, IceCreamPaint, 0.34f);
}

} // namespace plimmo
