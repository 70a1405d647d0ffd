#include "tools/sprites/Shapes.h"

#include <cmath>
#include <gtest/gtest.h>

namespace plimmo::tools {
namespace {

struct Probe {
    Point at;
    float distance;
};

void ExpectDistances(const Shape& shape, std::initializer_list<Probe> probes) {
    for (const Probe& probe : probes)
        EXPECT_NEAR(shape(probe.at), probe.distance, 1e-4f)
            << "at (" << probe.at.x << ", " << probe.at.y << ")";
}

TEST(Shapes, DistancesAreNegativeInsideAndCountPixelsToTheEdge) {
    SCOPED_TRACE("circle");
    ExpectDistances(Circle({10, 10}, 5), {{{10, 10}, -5}, {{18, 10}, 3}, {{10, 2}, 3}});
    SCOPED_TRACE("rounded box");
    ExpectDistances(RoundedBox({0, 0}, {10, 5}, 2),
                    {{{0, 0}, -5},
                     {{12, 0}, 2},
                     {{0, -7}, 2},
                     {{8 + 3, 3 + 4}, 5 - 2}}); // past the corner's centre (8, 3)
    SCOPED_TRACE("capsule");
    ExpectDistances(Capsule({0, 0}, {10, 0}, 2), {{{5, 0}, -2}, {{5, 5}, 3}, {{13, 4}, 3}});
}

TEST(Shapes, AnArcRunsCounterClockwiseOnScreenAndEndsRound) {
    // From pointing right (0 degrees) to pointing up (90): on screen, up is a smaller y.
    const Shape arc = Arc({0, 0}, 10, 2, 0, 90);
    // Beyond its ends the nearest point is an end's centre: (10, 0) or (0, -10).
    const float pastTheEnds = std::sqrt(200.0f) - 1;
    ExpectDistances(
        arc, {{{10, 0}, -1}, {{0, -10}, -1}, {{13, 0}, 2}, {{0, 10}, pastTheEnds}, {{-10, 0}, pastTheEnds}});
    EXPECT_LT(arc({7.07f, -7.07f}), 0) << "the middle of the arc";
}

TEST(Shapes, APolygonThatIsNotConvexKeepsItsNotchOutside) {
    // A U shape: the notch between its arms is outside.
    const Shape u = Polygon({{0, 0}, {3, 0}, {3, 6}, {6, 6}, {6, 0}, {9, 0}, {9, 9}, {0, 9}});
    ExpectDistances(u, {{{1.5f, 4}, -1.5f}, {{4.5f, 3}, 1.5f}, {{4.5f, 7.5f}, -1.5f}, {{1.5f, -1}, 1}});
}

TEST(Shapes, CombinationsTakeTheUnionTheDifferenceAndTheMirrorImage) {
    const Shape a = Circle({0, 0}, 5), b = Circle({6, 0}, 3);
    ExpectDistances(Union(a, b), {{{0, 0}, -5}, {{6, 0}, -3}, {{20, 0}, 11}});
    ExpectDistances(Subtract(a, b), {{{4, 0}, 1}, {{-4, 0}, -1}});
    ExpectDistances(MirroredX(b, 10), {{{4, 0}, -3}, {{6, 0}, -1}});
}

} // namespace
} // namespace plimmo::tools
