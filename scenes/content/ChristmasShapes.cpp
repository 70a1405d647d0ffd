/*
 * Makes each body from a flat outline, joined from simple shapes, and a paint function that
 * colours one surface point by its place in that outline; Puffed hands both to the inflater. The
 * paints know the shapes only through repeated numbers, so moving a part of an outline means
 * moving its threshold in the paint as well. Colours are laid in order, a later Mix covering the
 * earlier ones. Where a paint checks front(), what stands before the check goes on both faces.
 */
#include "scenes/content/ChristmasShapes.h"

#include "scenes/content/ShapeInflater.h"

namespace plimmo {

using engine::Color;
using engine::Vector2;
using paint::Band;
using paint::Disc;
using paint::Mix;
using paint::Rgb;

namespace {

// Feature edges fade over about one grid cell, so small details stay round instead of jagged.
constexpr float kSoft = 0.02f;

Outline GingerManOutline() {
    return Outline::Circle({0.0f, 0.3f}, 0.16f) | Outline::Ellipse({0.0f, -0.02f}, {0.19f, 0.24f}) |
           Outline::Capsule({-0.36f, 0.1f}, {0.36f, 0.1f}, 0.085f) |
           Outline::Capsule({-0.05f, -0.12f}, {-0.2f, -0.45f}, 0.095f) |
           Outline::Capsule({0.05f, -0.12f}, {0.2f, -0.45f}, 0.095f);
}

Color GingerManPaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    Color c = Rgb(0xB5652B);
    const Color icing = Rgb(0xFFFAF0);
    // Icing across the wrists and ankles, on both sides.
    const bool onArm = std::abs(p.y - 0.1f) < 0.09f && std::abs(p.x) > 0.2f;
    // Taking the absolute value of x first lets one band paint both wrists: x = -0.3 and x = 0.3
    // both lie 0.01 from the line at 0.29. onArm keeps the band off the rest of the body.
    if (onArm) c = Mix(c, icing, Band(std::abs(std::abs(p.x) - 0.29f), 0.018f, kSoft));
    if (p.y < -0.2f) c = Mix(c, icing, Band(std::abs(p.y + 0.36f), 0.018f, kSoft));
    if (!s.front()) return c;
    const Vector2 mouth = p - Vector2(0.0f, 0.31f);
    // The mouth is a ring of radius 0.075 round (0, 0.31); drawing only the part more than 0.02
    // below that centre leaves a smile.
    if (mouth.y < -0.02f) c = Mix(c, icing, Band(std::abs(glm::length(mouth) - 0.075f), 0.012f, kSoft));
    c = Mix(c, Rgb(0x3B1E0E), Disc(p, {-0.055f, 0.34f}, 0.024f) + Disc(p, {0.055f, 0.34f}, 0.024f));
    c = Mix(c, Rgb(0xE53935), Disc(p, {0.0f, 0.08f}, 0.032f));
    c = Mix(c, Rgb(0x43A047), Disc(p, {0.0f, -0.05f}, 0.032f));
    return c;
}

Color CandyCanePaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    // Lines of equal x + y are diagonals. The sine makes 4.5 turns per unit of that sum, so a red
    // and white pair repeats every 1 / 4.5 = 0.22 of it, about 0.16 measured straight across the
    // stripes.
    const float stripe = std::sin((p.x + p.y) * 2.0f * 3.14159265f * 4.5f);
    return Mix(Rgb(0xFFF8F0), Rgb(0xE0202F), paint::SmoothStep(-0.25f, 0.25f, stripe));
}

Outline ChristmasTreeOutline() {
    const Outline tiers = Outline::Polygon({{-0.46f, -0.26f}, {0.46f, -0.26f}, {0.0f, 0.12f}}) |
                          Outline::Polygon({{-0.36f, -0.04f}, {0.36f, -0.04f}, {0.0f, 0.3f}}) |
                          Outline::Polygon({{-0.26f, 0.16f}, {0.26f, 0.16f}, {0.0f, 0.46f}});
    return tiers.Grown(0.02f) | Outline::Box({0.0f, -0.35f}, {0.08f, 0.1f}, 0.02f) |
           Outline::Star({0.0f, 0.5f}, 5, 0.1f, 0.045f).Grown(0.01f);
}

Color ChristmasTreePaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    // Height alone tells star, trunk and needles apart; the early returns keep the green and the
    // baubles off the first two.
    if (p.y > 0.455f) return Rgb(0xFFD54F);
    if (p.y < -0.27f) return Rgb(0x7A4A22);
    // Lighter towards the tips of each tier, as if lit from above.
    Color c = Mix(Rgb(0x1B6B2E), Rgb(0x3FA34D), paint::Fbm({p.x * 9.0f, p.y * 9.0f, 0.0f}));
    struct Bauble {
        Vector2 at;
        unsigned color;
    };
    constexpr Bauble kBaubles[] = {{{-0.22f, -0.17f}, 0xE53935}, {{0.2f, -0.12f}, 0xFFC107},
                                   {{-0.04f, 0.04f}, 0x1E88E5},  {{0.14f, 0.19f}, 0xE53935},
                                   {{-0.12f, 0.27f}, 0xFFC107},  {{0.3f, -0.21f}, 0x1E88E5},
                                   {{0.02f, -0.19f}, 0xAB47BC}};
    for (const Bauble& b : kBaubles)
        c = Mix(c, Rgb(b.color), Disc(p, b.at, 0.04f));
    return c;
}

Outline SantasHatOutline() {
    const Outline body = Outline::Polygon({{-0.38f, -0.2f},
                                           {-0.33f, 0.02f},
                                           {-0.2f, 0.2f},
                                           {0.0f, 0.32f},
                                           {0.2f, 0.37f},
                                           {0.36f, 0.3f},
                                           {0.2f, 0.2f},
                                           {0.22f, 0.0f},
                                           {0.38f, -0.2f}});
    return body | Outline::Circle({0.38f, 0.27f}, 0.1f) |
           Outline::Capsule({-0.42f, -0.24f}, {0.42f, -0.24f}, 0.1f);
}

Color SantasHatPaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    const Color fur = Mix(Rgb(0xFFFFFF), Rgb(0xE3E3E3), paint::Noise({p.x * 40.0f, p.y * 40.0f, 3.0f}));
    // The same capsule as the brim in SantasHatOutline, so the two must change together. The
    // distance is negative inside: the mask below is 1 from 0.01 inside, 0.5 on the edge and 0
    // from 0.01 outside.
    const float brim = Outline::Capsule({-0.42f, -0.24f}, {0.42f, -0.24f}, 0.1f).DistanceAt(p);
    float white = 1.0f - paint::SmoothStep(-0.01f, 0.01f, brim);
    white = std::max(white, Disc(p, {0.38f, 0.27f}, 0.09f));
    return Mix(Rgb(0xD32F2F), fur, white);
}

Outline SnowManOutline() {
    return Outline::Circle({0.0f, -0.26f}, 0.27f) | Outline::Circle({0.0f, 0.08f}, 0.2f) |
           Outline::Circle({0.0f, 0.35f}, 0.14f) | Outline::Box({0.0f, 0.53f}, {0.085f, 0.075f}, 0.01f) |
           Outline::Box({0.0f, 0.455f}, {0.14f, 0.02f}, 0.01f);
}

Color SnowManPaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    // 0.435 is the lower edge of the hat's brim box, 0.455 - 0.02. The head ball reaches up to
    // 0.49, so its top is coloured as hat as well.
    if (p.y > 0.435f) return std::abs(p.y - 0.48f) < 0.012f ? Rgb(0xD32F2F) : Rgb(0x26262B);
    Color c = Mix(Rgb(0xFFFFFF), Rgb(0xDDE8F5), paint::Noise({p.x * 12.0f, p.y * 12.0f, 0.0f}));
    // The scarf lies where the head and the middle ball overlap, between 0.21 and 0.28, and is
    // painted before the front check so that it runs round the back.
    c = Mix(c, Rgb(0xD32F2F), Band(std::abs(p.y - 0.225f), 0.025f, kSoft));
    if (!s.front()) return c;
    const Color coal = Rgb(0x222222);
    c = Mix(c, coal, Disc(p, {-0.045f, 0.385f}, 0.02f) + Disc(p, {0.045f, 0.385f}, 0.02f));
    c = Mix(c, Rgb(0xFF8F00), Disc(p, {0.0f, 0.34f}, 0.026f));
    for (float y : {0.13f, 0.05f, -0.03f})
        c = Mix(c, coal, Disc(p, {0.0f, y}, 0.024f));
    return c;
}

Outline ChristmasSockOutline() {
    return Outline::Box({0.06f, 0.12f}, {0.16f, 0.3f}, 0.04f) |
           Outline::Box({-0.08f, -0.28f}, {0.3f, 0.15f}, 0.14f) |
           Outline::Box({0.06f, 0.42f}, {0.2f, 0.09f}, 0.05f);
}

Color ChristmasSockPaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    const Color white = Rgb(0xFFFFFF);
    // 0.33 is the lower edge of the cuff box, 0.42 - 0.09.
    if (p.y > 0.33f) return Mix(white, Rgb(0xE6E6E6), paint::Noise({p.x * 40.0f, p.y * 40.0f, 1.0f}));
    Color c = Rgb(0xD32F2F);
    c = Mix(c, Rgb(0x2E7D32), Band(std::abs(p.y - 0.2f), 0.03f, kSoft));
    c = Mix(c, Rgb(0x2E7D32), Band(std::abs(p.y - 0.06f), 0.03f, kSoft));
    c = Mix(c, white, Disc(p, {0.2f, -0.38f}, 0.1f));
    // The toe points to -x. The edges are given in falling order so that the weight grows as x
    // drops: at x = -0.27 it is halfway, (-0.27 + 0.25) / -0.04 = 0.5. SmoothStep has to accept
    // edges in that order.
    c = Mix(c, white, paint::SmoothStep(-0.25f, -0.29f, p.x));
    return c;
}

std::shared_ptr<engine::Mesh> Puffed(const Outline& outline, const SurfacePaint& paint,
                                     float thickness = 0.34f) {
    return ShapeInflater::Inflate(outline, {.thickness = thickness}, paint);
}

} // namespace

std::shared_ptr<engine::Mesh> ChristmasShapes::GingerMan() {
    return Puffed(GingerManOutline(), GingerManPaint, 0.26f);
}

std::shared_ptr<engine::Mesh> ChristmasShapes::CandyCane() {
    // The hook continues the stem without a step: the arc starts at x = -0.02 + 0.16 = 0.14, where
    // the stem stands, and its width of 0.14 is twice the stem's radius of 0.07.
    const Outline cane = Outline::Capsule({0.14f, -0.5f}, {0.14f, 0.16f}, 0.07f) |
                         Outline::Arc({-0.02f, 0.16f}, 0.16f, 0.14f, 0.0f, 180.0f);
    return Puffed(cane, CandyCanePaint, 0.15f);
}

std::shared_ptr<engine::Mesh> ChristmasShapes::ChristmasTree() {
    return Puffed(ChristmasTreeOutline(), ChristmasTreePaint, 0.28f);
}

std::shared_ptr<engine::Mesh> ChristmasShapes::SantasHat() {
    return Puffed(SantasHatOutline(), SantasHatPaint);
}

std::shared_ptr<engine::Mesh> ChristmasShapes::SnowMan() {
    return Puffed(SnowManOutline(), SnowManPaint, 0.4f);
}

std::shared_ptr<engine::Mesh> ChristmasShapes::ChristmasSock() {
    return Puffed(ChristmasSockOutline(), ChristmasSockPaint, 0.3f);
}

} // namespace plimmo
