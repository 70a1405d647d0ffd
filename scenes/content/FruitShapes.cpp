/*
 * Inflates flat fruit outlines and colours them point by point, many as cut slices whose layers
 * are told apart by the distance from a centre. Centres and radii needed by both outline and paint
 * are shared constants where they are named, and plain repeated numbers elsewhere. The strawberry
 * and the tomato instead hand a whole outline to their paint through a lambda. Layers are mixed
 * from the flesh outwards or from the ground up, so their order decides what covers what.
 */
#include "scenes/content/FruitShapes.h"

#include "scenes/content/ShapeInflater.h"

#include <numbers>

namespace plimmo {

using engine::Color;
using engine::Vector2;
using paint::Band;
using paint::Disc;
using paint::Mix;
using paint::Rgb;

namespace {

constexpr float kSoft = 0.02f;
constexpr float kPi = std::numbers::pi_v<float>;

// Distance to the nearest point of a staggered lattice of seeds, `spacing` apart.
float SeedDistance(Vector2 p, Vector2 spacing) {
    // Each row has its seeds at mid-height, and odd rows are shifted by half a column. With a
    // spacing of (0.1, 0.09), the point (0.12, 0.05) is in row 0, rounds to column 1 and measures
    // 0.021 to the seed at (0.1, 0.045). Only the point's own row is searched, which is enough for
    // seeds much smaller than the spacing.
    const float row = std::floor(p.y / spacing.y);
    const float shift = std::fmod(std::abs(row), 2.0f) * 0.5f;
    const float column = std::floor(p.x / spacing.x - shift + 0.5f);
    const Vector2 seed((column + shift) * spacing.x, (row + 0.5f) * spacing.y);
    return glm::length(p - seed);
}

Outline StrawberryLeaves() {
    Outline leaves = Outline::Capsule({0.0f, 0.3f}, {0.02f, 0.45f}, 0.025f);
    for (float degrees : {165.0f, 125.0f, 90.0f, 55.0f, 15.0f}) {
        const Vector2 direction(std::cos(degrees * kPi / 180.0f), std::sin(degrees * kPi / 180.0f) * 0.6f);
        // A leaf is turned while still centred on the origin and only then moved to its place, so
        // that it points outwards from the stem.
        leaves = leaves | Outline::Ellipse({0.0f, 0.0f}, {0.15f, 0.05f})
                              .Rotated(degrees)
                              .Moved(Vector2(0.0f, 0.3f) + direction * 0.12f);
    }
    return leaves;
}

Outline StrawberryBody() {
    return Outline::Polygon({{-0.34f, 0.12f}, {0.34f, 0.12f}, {0.0f, -0.4f}}).Grown(0.1f) |
           Outline::Ellipse({0.0f, 0.14f}, {0.44f, 0.2f});
}

Color StrawberryPaint(const SurfacePoint& s, const Outline& leaves) {
    const Vector2 p = s.outlinePoint;
    const float leaf = 1.0f - paint::SmoothStep(-0.01f, 0.01f, leaves.DistanceAt(p));
    Color c = Mix(Rgb(0xD81B2C), Rgb(0xF0454F), paint::Noise({p.x * 8.0f, p.y * 8.0f, 2.0f}));
    c = Mix(c, Rgb(0xFFE082), Band(SeedDistance(p, {0.1f, 0.09f}), 0.014f, kSoft));
    return Mix(c, Rgb(0x2E9D3A), leaf);
}

constexpr Vector2 kMelonCentre{0.0f, 0.3f};

Color WaterMelonPaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    const float r = glm::length(p - kMelonCentre);
    Color c = Rgb(0xF0384A);
    // Flesh, pale rind and green skin follow each other outwards, changing at 0.5 and 0.54 of the
    // 0.6 radius; each later Mix covers everything beyond its limit.
    c = Mix(c, Rgb(0xE8F5C8), paint::SmoothStep(0.49f, 0.51f, r));
    // The slice lies below the centre, so the jump of atan2 falls on the straight cut and no seam
    // crosses the skin.
    const float stripes = paint::Noise({std::atan2(p.y - 0.3f, p.x) * 9.0f, r * 4.0f, 5.0f});
    c = Mix(c, Mix(Rgb(0x2E7D32), Rgb(0x66BB6A), stripes), paint::SmoothStep(0.53f, 0.55f, r));
    // Two arcs of black seeds in the flesh.
    for (int i = 0; i < 7; ++i) {
        // Seven seeds from -0.85 pi to -0.15 pi: dividing by 6, not 7, puts one on each end of the
        // arc.
        const float a = kPi * (-0.85f + 0.7f * i / 6.0f);
        c = Mix(c, Rgb(0x1A1A1A), Disc(p, kMelonCentre + 0.34f * Vector2(std::cos(a), std::sin(a)), 0.026f));
    }
    for (int i = 0; i < 4; ++i) {
        const float a = kPi * (-0.75f + 0.5f * i / 3.0f);
        c = Mix(c, Rgb(0x1A1A1A), Disc(p, kMelonCentre + 0.19f * Vector2(std::cos(a), std::sin(a)), 0.024f));
    }
    return c;
}

Color TomatoPaint(const SurfacePoint& s, const Outline& calyx) {
    const Vector2 p = s.outlinePoint;
    Color c = Mix(Rgb(0xD32F2F), Rgb(0xEF5350), paint::Noise({p.x * 6.0f, p.y * 6.0f, 7.0f}));
    if (!s.front()) return c;
    c = Mix(c, Rgb(0x388E3C), 1.0f - paint::SmoothStep(-0.01f, 0.01f, calyx.DistanceAt(p)));
    return Mix(c, Rgb(0x1B5E20), Disc(p, {0.0f, 0.33f}, 0.035f));
}

// A crescent slice: the rind along the outer curve, the seeds along the inner one.
constexpr Vector2 kCantaloupeOuter{0.0f, 0.2f};
// Lies 0.35 above the outer centre, so the crescent is thickest in the middle, from y = -0.35 to
// 0.05, and tapers to both horns.
constexpr Vector2 kCantaloupeInner{0.0f, 0.55f};

Color CanteloupePaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    const float outer = glm::length(p - kCantaloupeOuter);
    const float inner = glm::length(p - kCantaloupeInner);
    // Adding both distances makes the tone run from the seed side to the rind. On the middle line
    // the sum is 0.1 at y = 0.05, deep orange, and 0.9 at y = -0.35, fully pale.
    Color c = Mix(Rgb(0xFF8A30), Rgb(0xFFB070), paint::SmoothStep(0.25f, 0.5f, outer - 0.55f + inner));
    c = Mix(c, Rgb(0xC5E1A5), paint::SmoothStep(0.49f, 0.51f, outer));
    const float net = paint::Noise({p.x * 30.0f, p.y * 30.0f, 1.0f});
    c = Mix(c, Mix(Rgb(0x9E9D5C), Rgb(0xD7CFA0), net), paint::SmoothStep(0.515f, 0.53f, outer));
    const float seeds = Band(std::abs(inner - 0.52f), 0.015f, kSoft) *
                        paint::SmoothStep(0.3f, 0.7f, std::sin(std::atan2(p.y - 0.55f, p.x) * 40.0f));
    return Mix(c, Rgb(0xFFF3D6), seeds);
}

Color PomegranatePaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    const Color c = Mix(Rgb(0xA3161D), Rgb(0xD84343), paint::Fbm({p.x * 5.0f, p.y * 5.0f, 4.0f}));
    return p.y > 0.38f ? Rgb(0x8E1B1B) : c;
}

Color OrangePaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    const float r = glm::length(p);
    const Color pith = Rgb(0xFFF3E0);
    Color c = Mix(Rgb(0xFF9800), Rgb(0xFFB74D), paint::Noise({p.x * 30.0f, p.y * 30.0f, 2.0f}));
    // Ten segments parted by pith, meeting in a pale middle.
    const float segment = 2.0f * kPi / 10.0f;
    const float angle = engine::math::Repeat(std::atan2(p.y, p.x), segment);
    // The angle to the nearer dividing line times the radius is a length, which gives the pith
    // lines an even width instead of one that grows outwards. At -10 degrees Repeat gives 26 of
    // 36, and the nearer line is 10 degrees away.
    const float toLine = std::min(angle, segment - angle) * r;
    c = Mix(c, pith, std::max(Band(toLine, 0.01f, kSoft), Band(r, 0.05f, kSoft)));
    c = Mix(c, pith, paint::SmoothStep(0.43f, 0.45f, r));
    return Mix(c, Rgb(0xF57C00), paint::SmoothStep(0.465f, 0.48f, r));
}

constexpr Vector2 kKiwiRadii{0.5f, 0.42f};

Color KiwiPaint(const SurfacePoint& s) {
    const Vector2 p = s.outlinePoint;
    // Distance as a share of the oval: 0 in the middle, 1 on the outline, as for (0.5, 0) and (0,
    // 0.42). Limits on it give rings that follow the oval.
    const float e = glm::length(p / kKiwiRadii);
    Color c = Mix(Rgb(0xB9DC6A), Rgb(0x7CB342), paint::SmoothStep(0.2f, 0.85f, e));
    c = Mix(c, Rgb(0xF1F8E9), 1.0f - paint::SmoothStep(0.2f, 0.26f, e));
    for (int i = 0; i < 18; ++i) {
        const float a = 2.0f * kPi * i / 18.0f;
        // Seeds alternate between two oval rings, while Disc measures in plain units and so keeps
        // each seed round.
        const Vector2 seed = kKiwiRadii * Vector2(std::cos(a), std::sin(a)) * (i % 2 ? 0.36f : 0.42f);
        c = Mix(c, Rgb(0x1A1A1A), Disc(p, seed, 0.02f));
    }
    return Mix(c, Rgb(0x7B5E3B), paint::SmoothStep(0.9f, 0.94f, e));
}

std::shared_ptr<engine::Mesh> Puffed(const Outline& outline, const SurfacePaint& paint,
                                     float thickness = 0.34f) {
    return ShapeInflater::Inflate(outline, {.thickness = thickness}, paint);
}

} // namespace

std::shared_ptr<engine::Mesh> FruitShapes::Strawberry() {
    const Outline leaves = StrawberryLeaves();
    // The same leaves widen the silhouette and, captured by copy, tell the paint where to go
    // green, so shape and colour agree.
    return Puffed(StrawberryBody() | leaves,
                  [leaves](const SurfacePoint& s) { return StrawberryPaint(s, leaves); });
}

std::shared_ptr<engine::Mesh> FruitShapes::WaterMelon() {
    const Outline slice = Outline::Circle(kMelonCentre, 0.6f) & Outline::Box({0.0f, -0.5f}, {1.0f, 0.8f});
    return Puffed(slice, WaterMelonPaint, 0.24f);
}

std::shared_ptr<engine::Mesh> FruitShapes::Tomato() {
    const Outline body =
        Outline::Ellipse({0.0f, 0.0f}, {0.5f, 0.42f}) - Outline::Circle({0.0f, 0.47f}, 0.07f);
    // Used for colour only and not joined to the body, so its points add nothing to the silhouette
    // and are cut off at the tomato's edge.
    const Outline calyx = Outline::Star({0.0f, 0.32f}, 5, 0.22f, 0.06f);
    return Puffed(
        body, [calyx](const SurfacePoint& s) { return TomatoPaint(s, calyx); }, 0.4f);
}

std::shared_ptr<engine::Mesh> FruitShapes::Canteloupe() {
    const Outline crescent =
        Outline::Circle(kCantaloupeOuter, 0.55f) - Outline::Circle(kCantaloupeInner, 0.5f);
    return Puffed(crescent.Grown(0.01f), CanteloupePaint, 0.22f);
}

std::shared_ptr<engine::Mesh> FruitShapes::Pomegreante() {
    // The foot of the crown at 0.36 is sunk into the ball, whose top is at -0.03 + 0.45 = 0.42, so
    // the two join without a gap.
    const Outline crown = Outline::Polygon({{-0.1f, 0.36f},
                                            {-0.14f, 0.52f},
                                            {-0.05f, 0.46f},
                                            {0.0f, 0.56f},
                                            {0.05f, 0.46f},
                                            {0.14f, 0.52f},
                                            {0.1f, 0.36f}});
    return Puffed(Outline::Circle({0.0f, -0.03f}, 0.45f) | crown.Grown(0.015f), PomegranatePaint, 0.4f);
}

std::shared_ptr<engine::Mesh> FruitShapes::Orange() {
    return Puffed(Outline::Circle({0.0f, 0.0f}, 0.5f), OrangePaint, 0.24f);
}

std::shared_ptr<engine::Mesh> FruitShapes::Kiwi() {
    return Puffed(Outline::Ellipse({0.0f, 0.0f}, kKiwiRadii), KiwiPaint, 0.24f);
}

} // namespace plimmo
