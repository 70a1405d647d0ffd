/*
 * Paints tiny canvases and checks pixels against values worked out by hand: how paint mixes with
 * what lies below, how a shape's distance becomes coverage, and in which order the bytes come out.
 */
#include "tools/sprites/Canvas.h"

#include <gtest/gtest.h>

namespace plimmo::tools {
namespace {

// Covers the whole canvas with the given coverage.
std::function<float(Point)> Everywhere(float coverage) {
    // Captured by value, since the function outlives this call.
    return [coverage](Point) { return coverage; };
}

TEST(Canvas, PaintOverPaintMixesAsStraightAlpha) {
    struct Case {
        const char* what;
        Rgba below, paint;
        float coverage;
        Rgba result;
    };
    // Colours are weighted by their alpha: in the second case the clear white below has weight 0,
    // so the result is pure red at alpha 0.5 and not pink.
    const Case cases[] = {
        {"half white on clear white stays white", {1, 1, 1, 0}, {1, 1, 1, 1}, 0.5f, {1, 1, 1, 0.5f}},
        {"half red on clear white keeps red's colour", {1, 1, 1, 0}, {1, 0, 0, 1}, 0.5f, {1, 0, 0, 0.5f}},
        {"half red on opaque blue mixes", {0, 0, 1, 1}, {1, 0, 0, 1}, 0.5f, {0.5f, 0, 0.5f, 1}},
        {"faint paint counts its own alpha", {0, 0, 1, 1}, {1, 0, 0, 0.5f}, 1.0f, {0.5f, 0, 0.5f, 1}},
        {"no coverage changes nothing", {0, 0, 1, 0.5f}, {1, 0, 0, 1}, 0.0f, {0, 0, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas canvas(1, 1, c.below);
        canvas.PaintCoverage(Everywhere(c.coverage), c.paint);
        const Rgba p = canvas.At(0, 0);
        EXPECT_NEAR(p.r, c.result.r, 1e-6f);
        EXPECT_NEAR(p.g, c.result.g, 1e-6f);
        EXPECT_NEAR(p.b, c.result.b, 1e-6f);
        EXPECT_NEAR(p.a, c.result.a, 1e-6f);
    }
}

TEST(Canvas, AShapesEdgeCoversPixelsByHowFarInsideTheirCentresLie) {
    // A half-plane x < 2.25: pixel centres at 0.5, 1.5, 2.5, 3.5.
    Canvas canvas(4, 1, {1, 1, 1, 0});
    // The function gives the signed distance, negative inside. Coverage comes out as 0.5 minus it,
    // held to 0..1: at 2.5 the distance is 0.25 and so is the coverage, at 1.5 it is -0.75 and the
    // pixel is full.
    canvas.Paint([](Point p) { return p.x - 2.25f; }, {1, 1, 1, 1});
    EXPECT_FLOAT_EQ(canvas.At(0, 0).a, 1.0f);
    EXPECT_FLOAT_EQ(canvas.At(1, 0).a, 1.0f);
    EXPECT_FLOAT_EQ(canvas.At(2, 0).a, 0.25f);
    EXPECT_FLOAT_EQ(canvas.At(3, 0).a, 0.0f);
}

TEST(Canvas, BytesAreRgbaRowsFromTheTop) {
    Canvas canvas(2, 2, {0, 0, 0, 0});
    // Only the centre (0.5, 1.5) qualifies, the left pixel of the lower row. It is the third
    // pixel, bytes 8 to 11, and its green of 0.5 is 127.5, rounded to 128.
    canvas.PaintCoverage([](Point p) { return p.y > 1 && p.x < 1 ? 1.0f : 0.0f; }, {1, 0.5f, 0, 1});
    const auto bytes = canvas.ToRgba8();
    ASSERT_EQ(bytes.size(), 16u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 8), std::vector<std::uint8_t>(8, 0));
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 8, bytes.begin() + 12),
              (std::vector<std::uint8_t>{255, 128, 0, 255}));
}

} // namespace
} // namespace plimmo::tools
