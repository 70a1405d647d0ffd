// The building blocks of the content: outlines, the inflation of an outline into a puffy body, and
// the seamless canvas of the texture generator.

#include "MeshChecks.h"
#include "engine/base/Log.h"
#include "scenes/content/Outline.h"
#include "scenes/content/ShapeInflater.h"
#include "tools/textures/TileCanvas.h"

#include <gtest/gtest.h>

namespace plimmo {
namespace {

using engine::Vector2;

TEST(Outline, IsNegativeInsideAndPositiveOutsideWhicheverWayAPolygonTurns) {
    const Outline clockwise = Outline::Polygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    const Outline counter = Outline::Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The sign must not depend on the winding. On the unit square the centre is 0.5 from every
    // side, giving -0.5; (2, 0.5) lies 1 to the right of the edge x = 1; (0.5, 1) is on the top
    // edge, giving 0.
    for (const Outline& square : {clockwise, counter}) {
        EXPECT_NEAR(square.DistanceAt({0.5f, 0.5f}), -0.5f, 1e-5f);
        EXPECT_NEAR(square.DistanceAt({2.0f, 0.5f}), 1.0f, 1e-5f);
        EXPECT_NEAR(square.DistanceAt({0.5f, 1.0f}), 0.0f, 1e-5f);
    }
}

TEST(Outline, CombinesByUnionCutAndOverlap) {
    // The unit circles overlap between x = 0.5 and x = 1. So (2, 0) is in b alone, (0.8, 0) and
    // (0.75, 0) are in both, and (-0.5, 0) is in a alone.
    const Outline a = Outline::Circle({0, 0}, 1.0f), b = Outline::Circle({1.5f, 0}, 1.0f);
    EXPECT_TRUE((a | b).Contains({2.0f, 0.0f}));
    EXPECT_FALSE((a - b).Contains({0.8f, 0.0f}));
    EXPECT_TRUE((a - b).Contains({-0.5f, 0.0f}));
    EXPECT_TRUE((a & b).Contains({0.75f, 0.0f}));
    EXPECT_FALSE((a & b).Contains({-0.5f, 0.0f}));
}

TEST(Outline, MovesAndTurnsTheShapeNotThePoint) {
    const Outline dot = Outline::Circle({1, 0}, 0.1f);
    EXPECT_TRUE(dot.Moved({0, 2}).Contains({1, 2}));
    // A positive angle turns counter-clockwise about the origin, taking (1, 0) to (0, 1). Turning
    // the sampled point the same way instead would put the dot at (0, -1), which the next check
    // rules out.
    EXPECT_TRUE(dot.Rotated(90.0f).Contains({0, 1}));
    EXPECT_FALSE(dot.Rotated(90.0f).Contains({0, -1}));
}

TEST(Outline, DrawsAnArcOnlyBetweenItsAngles) {
    const Outline upperHalf = Outline::Arc({0, 0}, 1.0f, 0.2f, 0.0f, 180.0f);
    EXPECT_TRUE(upperHalf.Contains({0, 1}));
    EXPECT_FALSE(upperHalf.Contains({0, -1}));
    // This point is just past the 180 degree end, so only the rounded cap of the stroke can
    // contain it.
    EXPECT_TRUE(upperHalf.Contains({-1.0f, -0.05f})) << "round end";
}

// The parameter is the triangle budget handed to the inflater.
class InflatedCircle : public ::testing::TestWithParam<int> {};

TEST_P(InflatedCircle, UsesMostOfItsTriangleBudgetAndNoMore) {
    const auto mesh = ShapeInflater::Inflate(Outline::Circle({0, 0}, 0.5f), {.triangleBudget = GetParam()},
                                             paint::Plain(engine::Color::White()));
    const int triangles = static_cast<int>(mesh->triangles().size() / 3);
    EXPECT_LE(triangles, GetParam());
    // The lower bound is 60 % of the budget, multiplied before dividing to stay exact in integers:
    // 300 gives 180, 6000 gives 3600.
    EXPECT_GE(triangles, GetParam() * 6 / 10);
    EXPECT_TRUE(test::IsClosed(*mesh));
}

INSTANTIATE_TEST_SUITE_P(ShapeInflater, InflatedCircle, ::testing::Values(300, 1200, 2800, 6000));

TEST(ShapeInflater, ScalesAndCentresTheOutlineAndPuffsItAsThickAsAsked) {
    // The box has half sides 0.4 and 0.2, so it is 0.8 by 0.4. The first move cancels its centre,
    // the second leaves it at (0.3, 0.1), off the origin for the centring check.
    const Outline offCentre =
        Outline::Box({3.0f, -2.0f}, {0.4f, 0.2f}).Moved({-3.0f, 2.0f}).Moved({0.3f, 0.1f});
    // Size 2 scales the 0.8 side by 2.5, which makes the 0.4 side 1.0. Thickness 0.3 of size 2
    // gives a depth of 0.6.
    const auto mesh = ShapeInflater::Inflate(offCentre, {.size = 2.0f, .thickness = 0.3f},
                                             paint::Plain(engine::Color::White()));
    const engine::Bounds& b = mesh->bounds();
    EXPECT_NEAR(b.size().x, 2.0f, 0.03f) << "the wider side becomes `size`";
    EXPECT_NEAR(b.size().y, 1.0f, 0.03f);
    EXPECT_NEAR(b.size().z, 0.6f, 0.05f) << "thickness is a share of the size";
    EXPECT_LT(glm::length(engine::Vector3(b.center)), 0.03f);
}

TEST(ShapeInflater, KeepsAHoleOpen) {
    const auto ring = ShapeInflater::Inflate(Outline::Circle({0, 0}, 0.5f) - Outline::Circle({0, 0}, 0.2f),
                                             {}, paint::Plain(engine::Color::White()));
    // An open hole is no gap in the surface: the mesh must still close around the inner rim.
    EXPECT_TRUE(test::IsClosed(*ring));
    EXPECT_FALSE(test::Covers(*ring, {0.0f, 0.0f}));
    EXPECT_TRUE(test::Covers(*ring, {0.35f, 0.0f}));
}

TEST(ShapeInflater, PaintsFromTheOutlinesOwnCoordinates) {
    // Paint that marks the outline's right half; the outline is drawn far from the origin and small.
    const Outline far = Outline::Circle({0.6f, 0.6f}, 0.1f);
    // The dividing line is the circle's centre, x = 0.6 in outline coordinates. If the paint were
    // given mesh coordinates, the point looked up at x = 0.3 would fall below 0.6 and come out
    // blue.
    const auto mesh = ShapeInflater::Inflate(far, {}, [](const SurfacePoint& s) {
        return s.outlinePoint.x > 0.6f ? engine::Color::Red() : engine::Color::Blue();
    });
    EXPECT_EQ(test::FrontColorNear(*mesh, {0.3f, 0.0f}), engine::Color::Red());
    EXPECT_EQ(test::FrontColorNear(*mesh, {-0.3f, 0.0f}), engine::Color::Blue());
}

TEST(ShapeInflater, DentsWhereTheReliefSays) {
    InflateOptions options;
    // Negative relief presses the surface in, here on the right half only; zero leaves the left
    // half as inflated.
    options.relief = [](Vector2 p) { return p.x > 0.0f ? -0.5f : 0.0f; };
    const auto mesh = ShapeInflater::Inflate(Outline::Box({0, 0}, {0.5f, 0.5f}), options,
                                             paint::Plain(engine::Color::White()));
    float left = 0.0f, right = 0.0f;
    for (const engine::Vector3& v : mesh->vertices()) {
        // Leaves out the parts near the top and bottom edges, so that both halves are measured
        // across the middle of the box.
        if (std::abs(v.y) > 0.2f) continue;
        // Takes the front-most z, the most negative one, in a narrow strip around x = -0.25; the
        // next line does so for the mirrored strip.
        if (std::abs(v.x + 0.25f) < 0.05f) left = std::min(left, v.z);
        if (std::abs(v.x - 0.25f) < 0.05f) right = std::min(right, v.z);
    }
    // Both values are negative, so "less than" means further out: with right at -0.2, left has to
    // be beyond -0.26, at least 30 % thicker.
    EXPECT_LT(left, right * 1.3f) << "the dented half is thinner";
}

TEST(ShapeInflater, GivesAnEmptyMeshAndALogLineForAnOutlineThatCoversNothing) {
    // The capture has to be alive before the call, or the line it logs would be missed.
    engine::LogCapture log;
    const auto mesh =
        ShapeInflater::Inflate(Outline::Circle({5, 5}, 0.1f), {}, paint::Plain(engine::Color::White()));
    // The result is an empty mesh, not a null pointer, so callers can use it without a special
    // case.
    EXPECT_TRUE(mesh->triangles().empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("covers nothing"));
}

TEST(TileCanvas, WrapsAStampAcrossEveryEdge) {
    tools::TileCanvas canvas(64, {0, 0, 0});
    // A disc centred on the corner shows a quarter in each of the four corners.
    canvas.Stamp(tools::Circle({0, 0}, 6), {1, 1, 1}, {0, 0}, 8);
    // Coordinates wrap at 64, so pixel 62 lies about 2 before the edge. (62, 62) counts as (-2,
    // -2), about 2.8 from the disc's centre and well within its radius of 6.
    for (auto [x, y] : {std::pair{1, 1}, {62, 1}, {1, 62}, {62, 62}})
        EXPECT_EQ(canvas.At(x, y).r, 1.0f) << x << ", " << y;
    EXPECT_EQ(canvas.At(32, 32).r, 0.0f);
    // About 10 from the nearest wrapped centre, so outside the disc: the stamp must not smear
    // along the edge.
    EXPECT_EQ(canvas.At(10, 1).r, 0.0f);
}

} // namespace
} // namespace plimmo
