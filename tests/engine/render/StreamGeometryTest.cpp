/*
 * Feeds a few points and one billboard to the geometry builders with a turned camera and measures
 * the vertices that come out. The checks use distances, dot products and screen positions instead
 * of fixed coordinates, so they state what the shape must satisfy for the camera it was built for.
 */
#include "engine/render/detail/StreamGeometry.h"

#include <gtest/gtest.h>

namespace engine::detail {
namespace {

// Pitch and yaw are both non-zero, so a quad built on the world axes would fail the plane check.
Camera TurnedCamera() {
    Camera camera;
    camera.position = {3, 4, -6};
    camera.rotation = math::Euler(25, 40, 0);
    camera.SetTargetSize(400, 400);
    return camera;
}

TEST(StreamGeometry, BillboardFacesTheCameraAndSpansItsSize) {
    Camera camera = TurnedCamera();
    std::vector<StreamVertex> out;
    Billboard b{{1, 2, 3}, 2.0f, 30.0f, Color::White()};
    AppendBillboards(std::span(&b, 1), camera, out);
    ASSERT_EQ(out.size(), 4u);
    for (const StreamVertex& v : out)
        EXPECT_NEAR(glm::dot(v.position - b.position, camera.forward()), 0.0f, 1e-5f);
    // Corners come out in order around the quad, so neighbours are one side of 2 units apart.
    EXPECT_NEAR(glm::distance(out[0].position, out[1].position), 2.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(out[1].position, out[2].position), 2.0f, 1e-5f);
    // Bottom-left to top-left runs up the screen, turned 30 degrees counter-clockwise (towards the left).
    Vector3 a = camera.WorldToScreenPoint(out[0].position), top = camera.WorldToScreenPoint(out[1].position);
    EXPECT_GT(top.y, a.y);
    EXPECT_LT(top.x, a.x);
}

TEST(StreamGeometry, StripIsAsWideAsItsPointsAcrossTheViewDirection) {
    Camera camera = TurnedCamera();
    std::vector<StripPoint> points = {{{0, 0, 0}, 0.5f}, {{1, 0.2f, 0}, 0.5f}, {{2, 0, 0.3f}, 0.25f}};
    std::vector<StreamVertex> out;
    AppendStrip(points, camera, out);
    // Each point gives a pair of vertices at 2*i and 2*i+1, one on either side, so 3 points give
    // 6.
    ASSERT_EQ(out.size(), 6u);
    for (size_t i = 0; i < points.size(); ++i) {
        Vector3 across = out[2 * i].position - out[2 * i + 1].position;
        EXPECT_NEAR(glm::length(across), points[i].width, 1e-5f);
        Vector3 toEye = glm::normalize(camera.position - points[i].position);
        // The pair is perpendicular to the line from its own point to the eye, not to the camera's
        // forward direction as for billboards.
        EXPECT_NEAR(glm::dot(glm::normalize(across), toEye), 0.0f, 1e-5f);
    }
}

TEST(StreamGeometry, StripOfOnePointMakesNothing) {
    std::vector<StripPoint> points = {{{0, 0, 0}, 1.0f}};
    std::vector<StreamVertex> out;
    AppendStrip(points, TurnedCamera(), out);
    EXPECT_TRUE(out.empty());
}

} // namespace
} // namespace engine::detail
