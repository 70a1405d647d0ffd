// The relief a sheet is drawn with: heights fixed per grid point and bounded, and normals taken from the
// raised surface on the side the sheet faces.

#include "scenes/ParticleMeshView.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace plimmo {
namespace {

using engine::Vector3;

// A flat grid in the plane z = 0, `spacing` apart, facing -z.
void FlatGrid(int columns, int rows, float spacing, std::vector<Vector3>& vertices,
              std::vector<Vector3>& normals) {
    // Columns run fastest, so the point at (column, row) has index row * columns + column. Heights
    // handed to Raise must be listed in the same order, as the ramp test does.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            vertices.emplace_back(column * spacing, row * spacing, 0.0f);
            normals.emplace_back(0.0f, 0.0f, -1.0f);
        }
}

TEST(SheetRelief, HeightsStayWithinTheReliefAndAreTheSameForTheSameGrid) {
    std::vector<Vector3> grid, normals;
    FlatGrid(28, 56, 0.2f, grid, normals);
    // The second argument is the bound tested below: with 0.2, each height must lie in [-0.2,
    // 0.2].
    const auto heights = ParticleMeshView::ReliefHeights(grid, 0.2f, 1.0f);
    // An assert, because on an empty list minmax_element returns end iterators, which must not be
    // dereferenced below.
    ASSERT_EQ(heights.size(), grid.size());
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    EXPECT_GE(*low, -0.2f);
    EXPECT_LE(*high, 0.2f);
    EXPECT_GT(*high - *low, 0.1f) << "a relief, not a flat sheet";
    // Exact equality on purpose: a second call with the same grid must not depend on anything left
    // over from the first.
    EXPECT_EQ(heights, ParticleMeshView::ReliefHeights(grid, 0.2f, 1.0f));
}

TEST(SheetRelief, ARampRaisesTheSheetAlongItsNormalAndTiltsTheNormalsDownTheSlope) {
    constexpr int kColumns = 4, kRows = 3;
    constexpr float kSpacing = 0.5f, kRise = 0.1f; // per column
    std::vector<Vector3> vertices, normals;
    FlatGrid(kColumns, kRows, kSpacing, vertices, normals);
    std::vector<float> heights;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            heights.push_back(kRise * column);

    // Raise works in place on both lists, so from here on they hold the raised sheet.
    ParticleMeshView::Raise(kColumns, kRows, heights, vertices, normals);

    // 0.1 / 0.5 gives a slope of 0.2. The raised surface is z = -0.2x, whose unit normal on the -z
    // side is about (-0.196, 0, -0.981).
    const float slope = kRise / kSpacing;
    const Vector3 expected = glm::normalize(Vector3(-slope, 0.0f, -1.0f));
    // Border points are checked too, so the first and last columns must find the full slope
    // although they have a neighbour on one side only.
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        EXPECT_FLOAT_EQ(vertices[v].z, -heights[v]) << "raised towards the side the sheet faces";
        EXPECT_NEAR(normals[v].x, expected.x, 1e-5f) << v;
        EXPECT_NEAR(normals[v].y, 0.0f, 1e-5f) << v;
        EXPECT_NEAR(normals[v].z, expected.z, 1e-5f) << v;
    }
}

TEST(SheetRelief, AGridOfAnotherSizeThanTheHeightsIsLeftAsItIs) {
    std::vector<Vector3> vertices, normals;
    FlatGrid(3, 3, 1.0f, vertices, normals);
    const auto before = vertices;
    // Four heights for nine points: the mismatch must leave the vertices untouched, with no
    // partial raise of the first four.
    ParticleMeshView::Raise(3, 3, std::vector<float>(4, 1.0f), vertices, normals);
    EXPECT_EQ(vertices, before);
}

} // namespace
} // namespace plimmo
