/*
 * Converts between world, viewport (0 to 1) and screen pixels, from the camera's placement, its
 * lens and the target size. The screen methods go through pixelRect and then the viewport methods,
 * so SetTargetSize must be kept current for aspect and picking to be right. In all point
 * conversions z is the distance in front of the camera, which lets a result be fed back the other
 * way.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Camera::SetTargetSize(int width, int height) {
    target_ = {std::max(0, width), std::max(0, height)};
}

RectInt Camera::pixelRect() const {
    // Edges are rounded separately, so neighbouring viewports share their border pixel exactly.
    auto edge = [](float fraction, int size) { return static_cast<int>(std::lround(fraction * size)); };
    // On a 375 pixel target, halves meet at round(187.5) = 188, giving widths of 188 and 187.
    // Rounding each width alone would give 188 twice, one pixel too many.
    int x0 = edge(viewportRect.x, target_.x), x1 = edge(viewportRect.xMax(), target_.x);
    int y0 = edge(viewportRect.y, target_.y), y1 = edge(viewportRect.yMax(), target_.y);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

float Camera::aspect() const {
    RectInt r = pixelRect();
    // An empty viewport gives 1, which keeps the projection finite.
    return r.width > 0 && r.height > 0 ? static_cast<float>(r.width) / static_cast<float>(r.height) : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    Matrix4x4 placement = glm::translate(Matrix4x4(1.0f), position) * glm::mat4_cast(rotation);
    // The camera looks along its own +z, while glm's projections expect to look along -z. The flip
    // must come after the inverse, so that it acts in camera space.
    return glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(placement);
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // orthographicSize is half the height: size 5 at aspect 2 shows 10 units by 20.
        float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
        return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 eye = worldToCameraMatrix() * Vector4(world, 1.0f);
    Vector4 clip = projectionMatrix() * eye;
    // The sign of w keeps points behind a perspective camera mirrored, as a projection does.
    float w = std::abs(clip.w) > 1e-20f ? clip.w : 1e-20f;
    // Maps -1..1 to 0..1, so the centre is 0.5. Eye z is negative in front of the camera, hence
    // the sign.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -eye.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    RectInt r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ViewportFromScreen(const Vector3& screen) const {
    RectInt r = pixelRect();
    float w = r.width > 0 ? static_cast<float>(r.width) : 1.0f;
    float h = r.height > 0 ? static_cast<float>(r.height) : 1.0f;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

// Undoes the projection by hand from a depth in viewport.z. With a 90 degree field of view, aspect
// 1 and viewport (1, 0.5, 10), halfHeight is 1 and the eye point is (10, 0, -10). An orthographic
// camera's x and y do not depend on depth.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    float ndcX = viewport.x * 2.0f - 1.0f, ndcY = viewport.y * 2.0f - 1.0f;
    Vector3 eye;
    if (orthographic) {
        eye = {ndcX * orthographicSize * aspect(), ndcY * orthographicSize, -viewport.z};
    } else {
        float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
        eye = {ndcX * halfHeight * aspect() * viewport.z, ndcY * halfHeight * viewport.z, -viewport.z};
    }
    return Vector3(glm::inverse(worldToCameraMatrix()) * Vector4(eye, 1.0f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ViewportFromScreen(screen));
}

// The ray starts on the near plane, not at the camera. Two depths one unit apart give the
// direction for both projections, and the points can never coincide.
Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    Vector3 v = ViewportFromScreen({screen.x, screen.y, 0.0f});
    return ViewportPointToRay({v.x, v.y});
}

} // namespace engine
