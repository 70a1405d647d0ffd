/*
 * Builds small pictures out of signed distance functions, negative inside a shape and positive
 * outside, and stamps them on a canvas. The helpers at the top make or combine such functions, and
 * each picture pairs them with colours in a list. Draw walks that list in order, wrapping each
 * function so that it can be asked about canvas pixels. Order in a list matters: a later layer
 * covers an earlier one, and several pictures hide cut edges or loose ends that way.
 */
#include "tools/textures/Motifs.h"

#include <cmath>
#include <numbers>

namespace plimmo::tools {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Point At(float x, float y) {
    return {x, y};
}

// Angles run counter-clockwise from +x while y points up, so 90 degrees is straight up: radius
// 0.45 at 90 degrees about the origin gives (0, 0.45).
Point Polar(Point centre, float radius, float degrees) {
    return {centre.x + radius * std::cos(degrees * kPi / 180.0f),
            centre.y + radius * std::sin(degrees * kPi / 180.0f)};
}

// Measures the point in units of the radii, then scales back by the smaller one. The result is
// zero on the rim but only a lower bound on the distance elsewhere: with radii 0.36 and 0.14, the
// point (0.5, 0) gives about 0.054 where the true gap is 0.14. Neither radius may be zero, as both
// are divisors.
Shape Ellipse(Point centre, float rx, float ry) {
    const float smaller = std::min(rx, ry);
    return
        [=](Point p) { return (std::hypot((p.x - centre.x) / rx, (p.y - centre.y) / ry) - 1.0f) * smaller; };
}

Shape StarPolygon(Point centre, int points, float outer, float inner) {
    std::vector<Point> corners;
    // Even corners lie on the outer radius and odd ones on the inner, starting straight up. Five
    // points make ten corners 36 degrees apart: 90 outer, 126 inner, 162 outer and so on.
    for (int i = 0; i < points * 2; ++i)
        corners.push_back(Polar(centre, i % 2 ? inner : outer, 90.0f + 180.0f * i / points));
    return Polygon(std::move(corners));
}

// `first` is the direction of the first corner in degrees, which decides how the figure sits:
// three sides from 90 give corners at 90, 210 and 330, a triangle standing on its base.
Shape RegularPolygon(Point centre, int sides, float radius, float first) {
    std::vector<Point> corners;
    for (int i = 0; i < sides; ++i)
        corners.push_back(Polar(centre, radius, first + 360.0f * i / sides));
    return Polygon(std::move(corners));
}

// Samples the well-known sine and cosine heart curve at 64 points and joins them up. The curve
// spans -16 to 16 in x, so dividing by 32 makes the heart exactly `size` wide; its tip is at 17/32
// of `size` below the centre.
Shape HeartShape(Point centre, float size) {
    std::vector<Point> corners;
    for (int i = 0; i < 64; ++i) {
        const float a = 2.0f * kPi * i / 64.0f;
        const float s = std::sin(a);
        corners.push_back({centre.x + size * 16.0f * s * s * s / 32.0f,
                           centre.y + size *
                                          (13.0f * std::cos(a) - 5.0f * std::cos(2 * a) -
                                           2.0f * std::cos(3 * a) - std::cos(4 * a)) /
                                          32.0f});
    }
    return Polygon(std::move(corners));
}

// The larger distance is negative only where both are, which is the overlap. Several pictures pass
// a plain half-plane or stripe test as one side to cut a shape.
Shape Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Point p) { return std::max(a(p), b(p)); };
}

// Everything below the line y = level.
Shape Below(float level) {
    return [level](Point p) { return p.y - level; };
}

} // namespace

// Keep motif geometry within 0.8 units of the origin, the reach handed to the canvas below. The
// baguette goes furthest here, about 0.61: 0.47 to the end of its axis plus a radius of 0.14.
void Draw(TileCanvas& canvas, const Motif& motif, Point centre, float size, float degrees) {
    const float c = std::cos(-degrees * kPi / 180.0f), s = std::sin(-degrees * kPi / 180.0f);
    for (const MotifLayer& layer : motif) {
        // Screen y points down, the motif's up: flip, then undo the turn and the size.
        Shape placed = [=, shape = layer.shape](Point p) {
            const float x = (p.x - centre.x) / size, y = -(p.y - centre.y) / size;
            // Shapes answer in motif units, so the distance is multiplied by `size` to come back
            // in pixels: at 76.8 pixels a unit, 0.02 becomes about 1.5.
            return shape({c * x + s * y, -s * x + c * y}) * size;
        };
        canvas.Stamp(placed, layer.paint, centre, size * 0.8f);
    }
}

namespace motifs {

// The icing's hole (0.21) is wider than the dough's (0.15), so dough shows round it. The icing's
// outer edge is centred 0.02 higher, which leaves 0.06 of dough above it and 0.10 below.
Motif Donut() {
    return {{Subtract(Circle(At(0, 0), 0.45f), Circle(At(0, 0), 0.15f)), Hex(0xD9A066)},
            {Subtract(Circle(At(0, 0.02f), 0.37f), Circle(At(0, 0), 0.21f)), Hex(0xF06292)},
            {Capsule(At(-0.2f, 0.18f), At(-0.12f, 0.24f), 0.025f), Hex(0xFFFFFF)},
            {Capsule(At(0.18f, 0.16f), At(0.26f, 0.08f), 0.025f), Hex(0xFFEB3B)},
            {Capsule(At(-0.26f, -0.1f), At(-0.18f, -0.18f), 0.025f), Hex(0x42A5F5)},
            {Capsule(At(0.1f, -0.26f), At(0.2f, -0.22f), 0.025f), Hex(0x66BB6A)}};
}

// Painted from the bottom up: the lowest icing ellipse reaches down to y = -0.08 and so covers the
// straight top edge of the case at y = 0.
Motif Cupcake() {
    return {
        {Polygon({At(-0.3f, 0.0f), At(0.3f, 0.0f), At(0.22f, -0.45f), At(-0.22f, -0.45f)}), Hex(0x4FC3F7)},
        {Union(Ellipse(At(0, 0.06f), 0.36f, 0.14f), Ellipse(At(0, 0.2f), 0.26f, 0.12f)), Hex(0xF8BBD0)},
        {Ellipse(At(0, 0.32f), 0.15f, 0.09f), Hex(0xF8BBD0)},
        {Circle(At(0, 0.43f), 0.07f), Hex(0xD32F2F)}};
}

// The waffle lines are not clipped, so they must stay inside the cone by their coordinates: at y =
// -0.3 the cone is 0.08 wide either side, and the lines end at 0.05.
Motif IceCreamCone() {
    return {{Polygon({At(-0.22f, 0.05f), At(0.22f, 0.05f), At(0, -0.5f)}), Hex(0xE3A857)},
            {Capsule(At(-0.1f, -0.05f), At(0.05f, -0.3f), 0.015f), Hex(0xB9802F)},
            {Capsule(At(0.1f, -0.05f), At(-0.05f, -0.3f), 0.015f), Hex(0xB9802F)},
            {Circle(At(0, 0.22f), 0.24f), Hex(0xA5E6C8)},
            {Circle(At(0.06f, 0.3f), 0.05f), Hex(0xD7F5E8)}};
}

Motif Lollipop() {
    return {{Capsule(At(0, -0.1f), At(0, -0.5f), 0.035f), Hex(0xFFFFFF)},
            {Circle(At(0, 0.12f), 0.3f), Hex(0xFF5C8A)},
            {Ring(At(0, 0.12f), 0.19f, 0.06f), Hex(0xFFF176)},
            {Ring(At(0, 0.12f), 0.07f, 0.05f), Hex(0xFFFFFF)}};
}

// The wrapper ends are triangles whose inner points, at x = -0.2 and 0.2, disappear under the disc
// of radius 0.22 painted after them.
Motif WrappedCandy() {
    return {{Polygon({At(-0.2f, 0), At(-0.48f, 0.18f), At(-0.48f, -0.18f)}), Hex(0xFFB74D)},
            {Polygon({At(0.2f, 0), At(0.48f, 0.18f), At(0.48f, -0.18f)}), Hex(0xFFB74D)},
            {Circle(At(0, 0), 0.22f), Hex(0xFF7043)},
            {Capsule(At(-0.12f, -0.12f), At(0.12f, 0.12f), 0.035f), Hex(0xFFF3E0)}};
}

Motif Macaron() {
    return {{Ellipse(At(0, 0.13f), 0.38f, 0.15f), Hex(0xB39DDB)},
            {Ellipse(At(0, -0.13f), 0.38f, 0.15f), Hex(0xB39DDB)},
            {RoundedBox(At(0, 0), At(0.34f, 0.06f), 0.05f), Hex(0xFFF8E1)}};
}

// Six arms 60 degrees apart, each with two side branches starting 0.27 out and turned 45 degrees
// either way. They are merged into one shape, so the flake is a single layer with one colour.
Motif Snowflake(Rgb colour) {
    Shape flake = Circle(At(0, 0), 0.06f);
    for (int i = 0; i < 6; ++i) {
        const float a = 60.0f * i + 90.0f;
        flake = Union(flake, Capsule(At(0, 0), Polar(At(0, 0), 0.45f, a), 0.035f));
        const Point mid = Polar(At(0, 0), 0.27f, a);
        flake = Union(flake, Capsule(mid, Polar(mid, 0.14f, a + 45.0f), 0.028f));
        flake = Union(flake, Capsule(mid, Polar(mid, 0.14f, a - 45.0f), 0.028f));
    }
    return {{flake, colour}};
}

// Each tier's base lies below the tip of the tier under it (-0.08 against 0.1, then 0.12 against
// 0.28), so the three triangles of one green join into a single outline. Star and baubles come
// last to stay on top.
Motif Tree() {
    return {{RoundedBox(At(0, -0.4f), At(0.07f, 0.1f), 0.02f), Hex(0x6D4C41)},
            {Polygon({At(-0.4f, -0.3f), At(0.4f, -0.3f), At(0, 0.1f)}), Hex(0x2E9D4A)},
            {Polygon({At(-0.32f, -0.08f), At(0.32f, -0.08f), At(0, 0.28f)}), Hex(0x2E9D4A)},
            {Polygon({At(-0.24f, 0.12f), At(0.24f, 0.12f), At(0, 0.44f)}), Hex(0x2E9D4A)},
            {StarPolygon(At(0, 0.46f), 5, 0.1f, 0.045f), Hex(0xFFD54F)},
            {Circle(At(-0.14f, -0.18f), 0.04f), Hex(0xE53935)},
            {Circle(At(0.12f, 0.02f), 0.04f), Hex(0xFFC107)},
            {Circle(At(-0.05f, 0.24f), 0.035f), Hex(0x42A5F5)}};
}

Motif CandyCane() {
    const Shape stem = Capsule(At(0.12f, -0.48f), At(0.12f, 0.16f), 0.07f);
    // Only the upper half of the ring is kept, since 0.16 - p.y is negative above y = 0.16. Its
    // centre at x = -0.03 plus the radius 0.15 lands on the stem's x of 0.12, where the two join.
    const Shape hook = Intersect(Ring(At(-0.03f, 0.16f), 0.15f, 0.14f), [](Point p) { return 0.16f - p.y; });
    Motif cane{{Union(stem, hook), Hex(0xFFFFFF)}};
    // Four slanted stripes, at y = -0.4, -0.24, -0.08 and 0.08. Each runs wider than the stem and
    // is cut to it, so its ends follow the cane's edge.
    for (float y = -0.4f; y < 0.2f; y += 0.16f)
        cane.push_back(
            {Intersect(Capsule(At(0.0f, y - 0.06f), At(0.24f, y + 0.06f), 0.03f), stem), Hex(0xE53935)});
    // One upright stripe over the top of the hook, from x = -0.065 to 0.005.
    cane.push_back({Intersect(hook, [](Point p) { return std::abs(p.x + 0.03f) - 0.035f; }), Hex(0xE53935)});
    return cane;
}

// The bow's two loops overlap slightly at the middle (each reaches 0.01 past x = 0) and their
// lowest points touch y = 0.22, the top of the box.
Motif Gift(Rgb box, Rgb ribbon) {
    return {{RoundedBox(At(0, -0.08f), At(0.36f, 0.3f), 0.03f), box},
            {RoundedBox(At(0, -0.08f), At(0.06f, 0.3f), 0.0f), ribbon},
            {RoundedBox(At(0, 0.06f), At(0.36f, 0.05f), 0.0f), ribbon},
            {Ellipse(At(-0.12f, 0.3f), 0.13f, 0.08f), ribbon},
            {Ellipse(At(0.12f, 0.3f), 0.13f, 0.08f), ribbon}};
}

Motif StarShape(Rgb colour) {
    return {{StarPolygon(At(0, 0.02f), 5, 0.48f, 0.2f), colour}};
}

Motif Disc(Rgb colour) {
    return {{Circle(At(0, 0), 0.42f), colour}};
}

Motif TriangleShape(Rgb colour) {
    return {{RegularPolygon(At(0, -0.05f), 3, 0.5f, 90.0f), colour}};
}

Motif SquareShape(Rgb colour) {
    return {{RoundedBox(At(0, 0), At(0.38f, 0.38f), 0.06f), colour}};
}

Motif Heart(Rgb colour) {
    return {{HeartShape(At(0, 0), 0.95f), colour}};
}

Motif RingShape(Rgb colour) {
    return {{Ring(At(0, 0), 0.34f, 0.14f), colour}};
}

Motif DiamondShape(Rgb colour) {
    return {{Polygon({At(0, 0.5f), At(-0.34f, 0), At(0, -0.5f), At(0.34f, 0)}), colour}};
}

// The first corner at 0 degrees puts points at left and right and flat sides at top and bottom.
Motif HexagonShape(Rgb colour) {
    return {{RegularPolygon(At(0, 0), 6, 0.44f, 0.0f), colour}};
}

Motif BreadSlice() {
    const Shape slice = Union(RoundedBox(At(0, -0.12f), At(0.34f, 0.3f), 0.05f),
                              Union(Circle(At(-0.18f, 0.18f), 0.2f), Circle(At(0.18f, 0.18f), 0.2f)));
    // Adding 0.05 to a signed distance pulls the outline inwards by that much, which leaves a
    // crust of about even width round the crumb.
    const Shape crumb = [slice](Point p) { return slice(p) + 0.05f; };
    return {{slice, Hex(0xB5651D)}, {crumb, Hex(0xF5DEB3)}};
}

Motif Croissant() {
    Motif croissant;
    // Five overlapping discs along an arc from 30 to 150 degrees, growing from 0.1 at the ends to
    // 0.2 in the middle. Each dark disc is 0.02 larger and goes in just before its light one, so
    // its rim shows over the previous segment and draws the folds.
    for (int i = 0; i <= 4; ++i) {
        const float a = 30.0f + 30.0f * i;
        const float size = 0.1f + 0.1f * std::sin(kPi * i / 4.0f);
        croissant.push_back({Circle(Polar(At(0, -0.3f), 0.4f, a), size + 0.02f), Hex(0xB86F1F)});
        croissant.push_back({Circle(Polar(At(0, -0.3f), 0.4f, a), size), Hex(0xE8A94A)});
    }
    return croissant;
}

Motif Bagel() {
    return {{Subtract(Circle(At(0, 0), 0.44f), Circle(At(0, 0), 0.13f)), Hex(0xC98B3A)},
            {Subtract(Circle(At(0, 0.02f), 0.36f), Circle(At(0, 0), 0.2f)), Hex(0xE3B070)},
            {Circle(At(-0.18f, 0.2f), 0.025f), Hex(0xFFF3D0)},
            {Circle(At(0.2f, 0.16f), 0.025f), Hex(0xFFF3D0)},
            {Circle(At(0.06f, -0.26f), 0.025f), Hex(0xFFF3D0)}};
}

Motif Baguette() {
    Motif loaf{{Capsule(At(-0.45f, -0.12f), At(0.45f, 0.12f), 0.14f), Hex(0xD9963F)}};
    // The factors 1.6 and 0.43 keep the cuts on the loaf's sloping axis: t = 0.25 gives (0.4,
    // 0.1075), and the axis passes x = 0.4 at about 0.107.
    for (float t : {-0.25f, 0.0f, 0.25f})
        loaf.push_back({Capsule(At(t * 1.6f - 0.06f, t * 0.43f - 0.06f),
                                At(t * 1.6f + 0.06f, t * 0.43f + 0.08f), 0.025f),
                        Hex(0xF3CC8A)});
    return loaf;
}

// The top bun is an ellipse cut flat, keeping what lies above y = 0.08. The fillings follow it in
// the list, and the seeds come last.
Motif Burger() {
    return {
        {Intersect(Ellipse(At(0, 0.12f), 0.44f, 0.3f), [](Point p) { return 0.08f - p.y; }), Hex(0xE0A040)},
        {RoundedBox(At(0, 0.04f), At(0.46f, 0.05f), 0.04f), Hex(0x66BB6A)},
        {RoundedBox(At(0, -0.06f), At(0.42f, 0.07f), 0.05f), Hex(0x6D3B1F)},
        {RoundedBox(At(0, -0.14f), At(0.44f, 0.03f), 0.02f), Hex(0xFFCA28)},
        {RoundedBox(At(0, -0.24f), At(0.42f, 0.08f), 0.07f), Hex(0xE0A040)},
        {Circle(At(-0.14f, 0.28f), 0.02f), Hex(0xFFF8E1)},
        {Circle(At(0.1f, 0.32f), 0.02f), Hex(0xFFF8E1)},
        {Circle(At(0.22f, 0.22f), 0.02f), Hex(0xFFF8E1)}};
}

// The ring is split at y = 0 and painted on both sides of the body: the lower half first, so the
// planet hides its middle, and the upper half last, so it passes in front.
Motif RingedPlanet(Rgb body, Rgb ring) {
    const Shape band = Subtract(Ellipse(At(0, 0), 0.5f, 0.13f), Ellipse(At(0, 0), 0.38f, 0.07f));
    return {{Intersect(band, Below(0.0f)), ring},
            {Circle(At(0, 0), 0.28f), body},
            {Intersect(band, [](Point p) { return -p.y; }), ring}};
}

// A test such as |y - 0.12| - 0.06 is negative in a level stripe, here y = 0.06 to 0.18; cutting
// it to the disc gives its ends the planet's curve.
Motif BandedPlanet(Rgb body, Rgb band) {
    const Shape planet = Circle(At(0, 0), 0.4f);
    return {{planet, body},
            {Intersect(planet, [](Point p) { return std::abs(p.y - 0.12f) - 0.06f; }), band},
            {Intersect(planet, [](Point p) { return std::abs(p.y + 0.14f) - 0.04f; }), band}};
}

Motif Moon() {
    return {{Circle(At(0, 0), 0.36f), Hex(0xCFCFCF)},
            {Circle(At(-0.12f, 0.1f), 0.08f), Hex(0xA8A8A8)},
            {Circle(At(0.14f, -0.08f), 0.06f), Hex(0xA8A8A8)},
            {Circle(At(0.04f, 0.2f), 0.04f), Hex(0xA8A8A8)}};
}

// Both stalks meet at (0.05, 0.38) and are painted before the cherries, which cover their lower
// ends.
Motif Cherries() {
    return {{Capsule(At(-0.18f, -0.12f), At(0.05f, 0.38f), 0.02f), Hex(0x558B2F)},
            {Capsule(At(0.2f, -0.18f), At(0.05f, 0.38f), 0.02f), Hex(0x558B2F)},
            {Ellipse(At(0.16f, 0.38f), 0.12f, 0.05f), Hex(0x7CB342)},
            {Circle(At(-0.2f, -0.22f), 0.17f), Hex(0xC62828)},
            {Circle(At(0.2f, -0.28f), 0.17f), Hex(0xD32F2F)},
            {Circle(At(-0.25f, -0.16f), 0.04f), Hex(0xEF9A9A)}};
}

Motif Apple() {
    return {{Union(Circle(At(-0.14f, -0.02f), 0.28f), Circle(At(0.14f, -0.02f), 0.28f)), Hex(0xE53935)},
            {Capsule(At(0, 0.2f), At(0.04f, 0.4f), 0.025f), Hex(0x6D4C41)},
            {Ellipse(At(0.14f, 0.34f), 0.12f, 0.05f), Hex(0x66BB6A)},
            {Circle(At(-0.16f, 0.08f), 0.05f), Hex(0xEF9A9A)}};
}

Motif OrangeSlice() {
    Motif slice{{Circle(At(0, 0), 0.42f), Hex(0xF57C00)},
                {Circle(At(0, 0), 0.38f), Hex(0xFFF3E0)},
                {Circle(At(0, 0), 0.35f), Hex(0xFFA726)}};
    for (int i = 0; i < 8; ++i)
        slice.push_back({Capsule(At(0, 0), Polar(At(0, 0), 0.35f, 45.0f * i), 0.012f), Hex(0xFFF3E0)});
    return slice;
}

Motif WatermelonSlice() {
    const Shape half = Intersect(Circle(At(0, 0.2f), 0.5f), [](Point p) { return p.y - 0.2f; });
    Motif slice{{half, Hex(0x2E7D32)},
                {Intersect(Circle(At(0, 0.2f), 0.44f), Below(0.2f)), Hex(0xE8F5C8)},
                {Intersect(Circle(At(0, 0.2f), 0.4f), Below(0.2f)), Hex(0xF0384A)}};
    // The five seeds sit at 200 to 340 degrees. Even the outermost two, at a height of about 0.12,
    // stay clear of the cut at y = 0.2.
    for (int i = 0; i < 5; ++i)
        slice.push_back(
            {Ellipse(Polar(At(0, 0.2f), 0.24f, 200.0f + 35.0f * i), 0.025f, 0.04f), Hex(0x1A1A1A)});
    return slice;
}

Motif Strawberry() {
    Motif berry{
        {Union(Polygon({At(-0.3f, 0.1f), At(0.3f, 0.1f), At(0, -0.42f)}), Ellipse(At(0, 0.1f), 0.34f, 0.17f)),
         Hex(0xE0202F)},
        {StarPolygon(At(0, 0.22f), 5, 0.2f, 0.07f), Hex(0x2E9D3A)}};
    for (Point seed : {At(-0.12f, 0.02f), At(0.1f, 0.0f), At(0.0f, -0.14f), At(-0.15f, -0.1f),
                       At(0.14f, -0.12f), At(0.0f, 0.06f), At(-0.05f, -0.26f), At(0.06f, -0.24f)})
        berry.push_back({Ellipse(seed, 0.018f, 0.028f), Hex(0xFFE082)});
    return berry;
}

Motif KiwiSlice() {
    Motif kiwi{{Circle(At(0, 0), 0.4f), Hex(0x7B5E3B)},
               {Circle(At(0, 0), 0.36f), Hex(0x8BC34A)},
               {Circle(At(0, 0), 0.1f), Hex(0xF1F8E9)}};
    for (int i = 0; i < 12; ++i)
        kiwi.push_back({Circle(Polar(At(0, 0), 0.17f, 30.0f * i), 0.02f), Hex(0x1A1A1A)});
    return kiwi;
}

Motif SoccerBall() {
    Motif ball{{Circle(At(0, 0), 0.42f), Hex(0xFAFAFA)},
               {RegularPolygon(At(0, 0), 5, 0.13f, 90.0f), Hex(0x1A1A1A)}};
    // The outer patches are centred 72 degrees apart, in line with the corners of the middle one.
    // Starting each at 270 + 72i turns a corner towards the centre: for i = 0 it is (0, 0.25),
    // facing the middle patch's corner at (0, 0.13). They stick out past the ball's radius of
    // 0.42, hence the cut.
    for (int i = 0; i < 5; ++i)
        ball.push_back({Intersect(RegularPolygon(Polar(At(0, 0), 0.36f, 90.0f + 72.0f * i), 5, 0.11f,
                                                 270.0f + 72.0f * i),
                                  Circle(At(0, 0), 0.42f)),
                        Hex(0x1A1A1A)});
    return ball;
}

Motif BasketBall() {
    const Shape ball = Circle(At(0, 0), 0.42f);
    // The side seams are rings centred outside the ball, at x = -0.5 and 0.5, so only their inward
    // arcs show once the lines are cut to the disc. The tennis ball uses the same device.
    const Shape lines = Union(
        Union(Capsule(At(-0.42f, 0), At(0.42f, 0), 0.018f), Capsule(At(0, -0.42f), At(0, 0.42f), 0.018f)),
        Union(Ring(At(-0.5f, 0), 0.3f, 0.036f), Ring(At(0.5f, 0), 0.3f, 0.036f)));
    return {{ball, Hex(0xE8762B)}, {Intersect(lines, ball), Hex(0x2A1A10)}};
}

Motif TennisBall() {
    const Shape ball = Circle(At(0, 0), 0.38f);
    return {{ball, Hex(0xC8E03A)},
            {Intersect(Union(Ring(At(-0.5f, 0), 0.34f, 0.04f), Ring(At(0.5f, 0), 0.34f, 0.04f)), ball),
             Hex(0xFAFAF0)}};
}

} // namespace motifs
} // namespace plimmo::tools
