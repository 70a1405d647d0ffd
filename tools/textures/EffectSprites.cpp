/*
 * Paints each effect sprite on a fresh clear canvas from shapes and soft spots, back to front, so
 * the order of the calls within a function matters. Coordinates are plain pixels, arranged round a
 * centre near (64, 64) and not derived from S, so a change of kEffectSpriteSize would not scale
 * the drawings. Parts in white or grey take on a tint, while coloured parts are fixed here.
 */
#include "tools/textures/EffectSprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace plimmo::tools {

namespace {

constexpr int S = kEffectSpriteSize;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr Rgba kWhite{1, 1, 1, 1};

// Takes the colour as 0xRRGGBB: 0xFFB300 gives 1, 0.70 and 0.
Rgba Colour(unsigned rgb, float alpha = 1.0f) {
    return {static_cast<float>(rgb >> 16 & 255) / 255.0f, static_cast<float>(rgb >> 8 & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, alpha};
}

Canvas Blank(Rgba under = {1, 1, 1, 0}) {
    return Canvas(S, S, under);
}

// Screen angles: counter-clockwise, y down.
Point Polar(Point centre, float radius, float degrees) {
    return {centre.x + radius * std::cos(degrees * kPi / 180.0f),
            centre.y - radius * std::sin(degrees * kPi / 180.0f)};
}

Shape Ellipse(Point centre, float rx, float ry, float degrees = 0.0f) {
    const float c = std::cos(degrees * kPi / 180.0f), s = std::sin(degrees * kPi / 180.0f);
    const float smaller = std::min(rx, ry);
    return [=](Point p) {
        // Flips y to point up, so that a positive angle turns the ellipse counter-clockwise on
        // screen.
        const float x = p.x - centre.x, y = -(p.y - centre.y);
        const float lx = c * x + s * y, ly = -s * x + c * y;
        // Measures in a space where the ellipse is a unit circle, then scales back by the smaller
        // radius. The edge is exactly zero, but the distance is only approximate: with radii 20
        // and 14, one pixel past the long end gives 0.7, a slightly softer edge there.
        return (std::hypot(lx / rx, ly / ry) - 1.0f) * smaller;
    };
}

Shape Star(Point centre, int points, float outer, float inner) {
    std::vector<Point> corners;
    // Tips and notches alternate from straight up, 180 / points degrees apart: 6 points give 12
    // corners, 30 degrees apart.
    for (int i = 0; i < points * 2; ++i)
        corners.push_back(Polar(centre, i % 2 ? inner : outer, 90.0f + 180.0f * i / points));
    return Polygon(std::move(corners));
}

// A soft round spot: full in the middle, fading to nothing at `radius`.
void SoftSpot(Canvas& canvas, Point centre, float radius, Rgba paint) {
    canvas.PaintCoverage(
        [=](Point p) {
            const float t =
                std::clamp(1.0f - std::hypot(p.x - centre.x, p.y - centre.y) / radius, 0.0f, 1.0f);
            // Squaring makes the fade fall fast and flatten out at the rim: halfway out the
            // coverage is 0.25.
            return t * t;
        },
        paint);
}

Shape LeafShape() {
    // Two arcs meeting in points at the tip and the stalk.
    const Point tip{64, 6}, stalk{64, 114};
    return [=](Point p) {
        // The larger of two circle distances is their overlap, a lens from x = 28 to 100.
        const float a =
            std::max(std::hypot(p.x - 40, p.y - 60) - 60.0f, std::hypot(p.x - 88, p.y - 60) - 60.0f);
        // Trims about a pixel from each end, as the circles cross near y = 5 and 115.
        return std::max(a, std::max(tip.y - p.y, p.y - stalk.y));
    };
}

} // namespace

Canvas MakeGlowSprite() {
    Canvas canvas = Blank();
    // A radius of 62 keeps the glow 2 pixels clear of the sprite's sides.
    SoftSpot(canvas, {64, 64}, 62, kWhite);
    return canvas;
}

Canvas MakeLeafSprite() {
    Canvas canvas = Blank();
    canvas.Paint(LeafShape(), kWhite);
    canvas.Paint(Capsule({64, 18}, {64, 112}, 2.5f), Colour(0xBDBDBD));
    // Three pairs of side veins leave the midrib and rise outwards, the first from (64, 48) to
    // (40, 34) and (88, 34).
    for (int i = 0; i < 3; ++i) {
        const float y = 34.0f + 22.0f * i;
        canvas.Paint(Capsule({64, y + 14}, {40, y}, 2.0f), Colour(0xBDBDBD));
        canvas.Paint(Capsule({64, y + 14}, {88, y}, 2.0f), Colour(0xBDBDBD));
    }
    return canvas;
}

Canvas MakeNoteSprite() {
    Canvas canvas = Blank();
    canvas.Paint(Ellipse({44, 96}, 20, 14, 25), kWhite);
    // The stem's foot lies at the raised right end of the tilted head, so the two join.
    canvas.Paint(Capsule({61, 92}, {61, 18}, 5), kWhite);
    canvas.Paint(Union(Capsule({61, 18}, {92, 40}, 7), Capsule({92, 40}, {86, 66}, 5)), kWhite);
    return canvas;
}

Canvas MakeEyeSprite() {
    Canvas canvas = Blank();
    // The white disc on top is 4 pixels smaller in radius, which leaves this as an outline.
    canvas.Paint(Circle({64, 64}, 56), Colour(0x333333));
    canvas.Paint(Circle({64, 64}, 52), kWhite);
    // Iris and pupil are each shifted a little further right and down, which gives the eye its
    // gaze.
    canvas.Paint(Circle({70, 66}, 26), Colour(0x2E7BD0));
    canvas.Paint(Circle({72, 67}, 14), Colour(0x111111));
    canvas.Paint(Circle({62, 56}, 7), kWhite);
    return canvas;
}

Canvas MakeBoltSprite() {
    Canvas canvas = Blank();
    const Shape bolt = Polygon({{76, 4}, {30, 70}, {60, 70}, {44, 124}, {98, 50}, {66, 50}, {86, 4}});
    SoftSpot(canvas, {64, 64}, 64, Colour(0xFFF59D, 0.5f));
    canvas.Paint(bolt, Colour(0xFFEB3B));
    // Adding 6 to a distance shrinks the shape by 6 pixels: a point 10 inside gives -4 and stays
    // in, one 4 inside gives 2 and drops out. The yellow left round it forms the border.
    canvas.Paint([bolt](Point p) { return bolt(p) + 6.0f; }, kWhite);
    return canvas;
}

Canvas MakeBombSprite() {
    Canvas canvas = Blank();
    canvas.Paint(Capsule({84, 34}, {100, 16}, 5), Colour(0x8D6E63));
    canvas.Paint(Circle({60, 74}, 44), Colour(0x212121));
    // Painted after the fuse, so that it hides the fuse's lower end.
    canvas.Paint(RoundedBox({78, 38}, {12, 9}, 3), Colour(0x424242));
    canvas.Paint(Ellipse({44, 58}, 12, 8, 40), Colour(0x757575));
    SoftSpot(canvas, {104, 14}, 16, Colour(0xFFB300));
    canvas.Paint(Star({104, 14}, 6, 12, 5), Colour(0xFFEB3B));
    return canvas;
}

Canvas MakeButterflySprite() {
    Canvas canvas = Blank();
    const Rgba upper = Colour(0xEC407A), lower = Colour(0xFFA726);
    canvas.Paint(Ellipse({38, 44}, 30, 24, 30), upper);
    // The right wings mirror the left about x = 64: x becomes 128 - x and the angle changes sign.
    // A change to one side needs the same on the other.
    canvas.Paint(Ellipse({90, 44}, 30, 24, -30), upper);
    canvas.Paint(Ellipse({44, 86}, 20, 16, -30), lower);
    canvas.Paint(Ellipse({84, 86}, 20, 16, 30), lower);
    canvas.Paint(Circle({34, 42}, 8), Colour(0xFFF59D));
    canvas.Paint(Circle({94, 42}, 8), Colour(0xFFF59D));
    // Comes after the wings, to cover their inner ends.
    canvas.Paint(Capsule({64, 34}, {64, 104}, 5), Colour(0x3E2723));
    canvas.Paint(Capsule({64, 34}, {52, 12}, 2), Colour(0x3E2723));
    canvas.Paint(Capsule({64, 34}, {76, 12}, 2), Colour(0x3E2723));
    return canvas;
}

Canvas MakeStarSprite() {
    Canvas canvas = Blank();
    SoftSpot(canvas, {64, 66}, 64, Colour(0xFFFFFF, 0.45f));
    // Centred below the middle because a five-pointed star reaches 54 pixels up but only about 44
    // down.
    canvas.Paint(Star({64, 68}, 5, 54, 23), kWhite);
    return canvas;
}

Canvas MakeSnowflakeSprite() {
    Canvas canvas = Blank();
    const Point c{64, 64};
    for (int i = 0; i < 6; ++i) {
        const float a = 90.0f + 60.0f * i;
        canvas.Paint(Capsule(c, Polar(c, 56, a), 4), kWhite);
        const Point mid = Polar(c, 32, a);
        // The twigs turn 45 degrees from their own arm, so all six arms match. On the first, the
        // twig from (64, 32) ends near (52, 20).
        canvas.Paint(Capsule(mid, Polar(mid, 17, a + 45), 3), kWhite);
        canvas.Paint(Capsule(mid, Polar(mid, 17, a - 45), 3), kWhite);
    }
    canvas.Paint(Circle(c, 9), kWhite);
    return canvas;
}

Canvas MakeSmokeSprite() {
    Canvas canvas = Blank();
    // Overlapping puffs build up density, since each is painted over the last. The radius grows by
    // 1.3 to make up for the faint outer part of a soft spot: 44 becomes 57.2, which still ends at
    // y = 127.2.
    for (auto [x, y, r] : {std::tuple{64.0f, 70.0f, 44.0f},
                           {42.0f, 60.0f, 30.0f},
                           {86.0f, 58.0f, 32.0f},
                           {62.0f, 42.0f, 30.0f}})
        SoftSpot(canvas, {x, y}, r * 1.3f, Colour(0xFFFFFF, 0.85f));
    return canvas;
}

Canvas MakeMelonPieceSprite() {
    Canvas canvas = Blank();
    // A wedge standing on its rind.
    const Point tip{64, 14};
    const Shape wedge = Polygon({tip, {108, 100}, {20, 100}});
    const Shape rounded = [=](Point p) {
        return std::max(wedge(p), std::hypot(p.x - tip.x, p.y - tip.y) - 100.0f);
    };
    canvas.Paint(rounded, Colour(0x2E7D32));
    // Drawn in by 3 pixels, so the green stays visible as a rim. The arc of 90 round the tip also
    // rounds off the lower corners.
    canvas.Paint(
        [=](Point p) { return std::max(wedge(p) + 3.0f, std::hypot(p.x - tip.x, p.y - tip.y) - 90.0f); },
        Colour(0xE8F5C8));
    // One pixel further in than the pale layer along the straight sides, and more at the corners,
    // where the smaller arc cuts deeper.
    canvas.Paint(
        [=](Point p) { return std::max(wedge(p) + 4.0f, std::hypot(p.x - tip.x, p.y - tip.y) - 84.0f); },
        Colour(0xF0384A));
    for (Point seed : {Point{56, 60}, Point{72, 62}, Point{48, 76}, Point{64, 78}, Point{80, 76}})
        canvas.Paint(Ellipse(seed, 3.5f, 5.5f), Colour(0x1A1A1A));
    return canvas;
}

Canvas MakeMissileSprite() {
    Canvas canvas = Blank();
    // Pointing up: flame below, fins, body, red nose.
    SoftSpot(canvas, {64, 112}, 18, Colour(0xFFB300, 0.9f));
    canvas.Paint(Polygon({{52, 98}, {76, 98}, {64, 126}}), Colour(0xFF7043));
    canvas.Paint(Polygon({{46, 100}, {52, 70}, {52, 100}}), Colour(0xD32F2F));
    canvas.Paint(Polygon({{82, 100}, {76, 70}, {76, 100}}), Colour(0xD32F2F));
    // Overlaps the flame's top by 2 pixels and the fins' inner edges by 1, so no seam shows
    // between them.
    canvas.Paint(RoundedBox({64, 66}, {13, 34}, 6), Colour(0xCFD8DC));
    // Has the body's half width of 13, so the nose runs flush into its sides.
    canvas.Paint(Ellipse({64, 30}, 13, 20), Colour(0xD32F2F));
    canvas.Paint(Circle({64, 60}, 6), Colour(0x4FC3F7));
    return canvas;
}

Canvas MakePopSprite() {
    Canvas canvas = Blank();
    canvas.Paint(Ring({64, 64}, 34, 8), kWhite);
    for (int i = 0; i < 8; ++i) {
        // The half step of 22.5 degrees keeps rays off the vertical and horizontal. They start 4
        // pixels outside the ring.
        const float a = 45.0f * i + 22.5f;
        canvas.Paint(Capsule(Polar({64, 64}, 46, a), Polar({64, 64}, 58, a), 4), kWhite);
    }
    return canvas;
}

Canvas MakeMapleSprite() {
    Canvas canvas = Blank();
    // Five pointed lobes round a centre, and a stalk.
    std::vector<Point> corners;
    const Point c{64, 60};
    constexpr float kLobes[] = {-20, 30, 90, 150, 200};
    // Lobes are listed by rising angle, each adding a notch, a tip and a notch, so the outline
    // goes round once without crossing itself.
    for (int i = 0; i < 5; ++i) {
        const float a = kLobes[i];
        corners.push_back(Polar(c, 20, a - 25));
        // The middle lobe is longer and reaches y = 4, just short of the top.
        corners.push_back(Polar(c, i == 2 ? 56 : 46, a));
        corners.push_back(Polar(c, 20, a + 25));
    }
    canvas.Paint(Polygon(std::move(corners)), kWhite);
    canvas.Paint(Capsule(c, {64, 118}, 3.5f), kWhite);
    canvas.Paint(Capsule(c, {64, 26}, 1.8f), Colour(0xBDBDBD));
    return canvas;
}

Canvas MakeSprinklesSprite() {
    Canvas canvas = Blank();
    struct Piece {
        Point a, b;
        unsigned colour;
    };
    constexpr Piece kPieces[] = {{{20, 30}, {44, 22}, 0xEC407A},  {{70, 18}, {86, 40}, 0xFFEB3B},
                                 {{96, 60}, {118, 52}, 0x42A5F5}, {{28, 70}, {38, 94}, 0x66BB6A},
                                 {{58, 64}, {80, 78}, 0xAB47BC},  {{84, 96}, {104, 112}, 0xFF7043},
                                 {{40, 110}, {62, 104}, 0xFFFFFF}};
    // Each piece has its own colour, so they are painted one by one and not joined with Union.
    for (const Piece& piece : kPieces)
        canvas.Paint(Capsule(piece.a, piece.b, 5), Colour(piece.colour));
    return canvas;
}

Canvas MakeTrailSprite() {
    Canvas canvas = Blank();
    // Across the strip (rows) the band is solid in the middle and fades to its edges; along it the
    // same everywhere.
    canvas.PaintCoverage(
        [](Point p) {
            const float t = std::clamp(1.0f - std::abs(p.y - 64.0f) / 64.0f, 0.0f, 1.0f);
            // The square root keeps the band strong further out: halfway to the edge it is still
            // 0.71, and three quarters out 0.5.
            return std::sqrt(t);
        },
        kWhite);
    return canvas;
}

} // namespace plimmo::tools
