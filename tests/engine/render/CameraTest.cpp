/*
 * Checks the camera's conversions between world points, screen points and rays, for perspective
 * and orthographic views. Most tests go one way and compare with the way back or with a
 * hand-computed pixel. Screen points are in pixels with y pointing up, and their z is the distance
 * in front of the camera in world units.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Turned about all three axes, off the origin and with a non-square target, so that a swapped axis
// or sign can't cancel out.
Camera Perspective() {
    Camera c;
    c.position = {1, 2, -10};
    c.rotation = math::Euler(10, -20, 5);
    c.fieldOfView = 50;
    c.SetTargetSize(1125, 2436);
    return c;
}

Camera Orthographic() {
    Camera c = Perspective();
    c.orthographic = true;
    c.orthographicSize = 6;
    return c;
}

TEST(Camera, WorldToScreenAndBackReturnsThePoint) {
    const Vector3 points[] = {{0, 0, 0}, {1, -3, 4}, {-2, 5, 20}, {0.5f, 2, -7}};
    for (const Camera& camera : {Perspective(), Orthographic()}) {
        for (const Vector3& p : points) {
            Vector3 screen = camera.WorldToScreenPoint(p);
            ExpectNear(camera.ScreenToWorldPoint(screen), p, 1e-3f);
        }
    }
}

// The point at z = 5 is 15 away, as the default camera stands at z = -10 and looks along +z. The x
// and y are the middle of 800 by 600.
TEST(Camera, ScreenPointCarriesTheDistanceInFrontOfTheCamera) {
    Camera camera;
    camera.SetTargetSize(800, 600);
    Vector3 screen = camera.WorldToScreenPoint({0, 0, 5});
    EXPECT_NEAR(screen.x, 400.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 300.0f, 1e-3f);
    EXPECT_NEAR(screen.z, 15.0f, 1e-4f);
}

TEST(Camera, PositiveXIsRightAndPositiveYIsUpOnScreen) {
    for (Camera camera : {Perspective(), Orthographic()}) {
        // The identity rotation, with w first. The loop works on copies, so the pose can be
        // changed here.
        camera.rotation = Quaternion(1, 0, 0, 0);
        Vector3 centre = camera.WorldToScreenPoint(camera.position + Vector3(0, 0, 10));
        Vector3 right = camera.WorldToScreenPoint(camera.position + Vector3(1, 0, 10));
        Vector3 up = camera.WorldToScreenPoint(camera.position + Vector3(0, 1, 10));
        EXPECT_GT(right.x, centre.x + 1);
        EXPECT_NEAR(right.y, centre.y, 1e-3f);
        EXPECT_GT(up.y, centre.y + 1);
    }
}

TEST(Camera, RayThroughTheScreenCentreRunsAlongTheViewDirection) {
    for (const Camera& camera : {Perspective(), Orthographic()}) {
        Ray ray = camera.ScreenPointToRay({1125 / 2.0f, 2436 / 2.0f});
        ExpectNear(ray.direction, camera.forward(), 1e-4f);
        // Rays start on the near plane, not at the camera's position.
        ExpectNear(ray.origin, camera.position + camera.forward() * camera.nearClipPlane, 1e-3f);
    }
}

TEST(Camera, RayThroughAPixelHitsWhatProjectsThere) {
    Camera camera = Perspective();
    Vector3 target(2, 1, 8);
    Vector3 screen = camera.WorldToScreenPoint(target);
    Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    Vector3 toTarget = target - ray.origin;
    // The point on the ray nearest to the target. The dot product is a distance along the ray only
    // because the direction has length 1.
    Vector3 closest = ray.GetPoint(glm::dot(toTarget, ray.direction));
    ExpectNear(closest, target, 1e-3f);
}

TEST(Camera, ViewportRectOffsetsScreenPointsAndSetsTheAspect) {
    Camera camera;
    // The right half and lower half of 1000 by 1000: x from 500 to 1000 and y from 0 to 500, so
    // the centre lands on (750, 250) and the aspect is 500 / 500.
    camera.viewportRect = {0.5f, 0.0f, 0.5f, 0.5f};
    camera.SetTargetSize(1000, 1000);
    EXPECT_EQ(camera.pixelRect(), (RectInt{500, 0, 500, 500}));
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
    Vector3 centre = camera.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 750.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 250.0f, 1e-3f);
}

TEST(Camera, OrthographicSizeIsHalfTheVisibleHeight) {
    Camera camera;
    camera.orthographic = true;
    camera.orthographicSize = 4;
    // Size 4 shows 8 units over 400 pixels, 50 pixels per unit, so y = 4 lands at 200 + 200 = 400.
    // The aspect of 0.5 makes the half width 2, so x = 2 lands on the right edge at 200.
    camera.SetTargetSize(200, 400);
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 4, 0}).y, 400.0f, 1e-3f);
    EXPECT_NEAR(camera.WorldToScreenPoint({2, 0, 0}).x, 200.0f, 1e-3f);
}

} // namespace
} // namespace engine
