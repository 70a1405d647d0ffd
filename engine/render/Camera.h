#pragma once
// Camera math: where a camera stands, what it sees (perspective or orthographic) and how world points
// map to the screen. A plain value; CameraComponent keeps one in step with its object's transform.
//
// Conventions: the camera looks along its rotation's +Z, with its +X to the right of the screen and
// +Y up (identity rotation at (0, 0, -10) sees the origin, x growing to the right). Screen points are
// pixels of the whole target with the origin at the bottom-left; a screen point's z is the distance
// in world units in front of the camera, along its view direction. Front faces wind clockwise as the
// camera sees them.
//
// The target size comes from the renderer each frame (SetTargetSize); the viewport is a normalised
// rect of that target and sets the aspect.

#include "engine/base/Math.h"
#include "engine/render/Ray.h"
#include "engine/render/Rect.h"

namespace engine {

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

class Camera {
public:
    Vector3 position{0.0f, 0.0f, -10.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool orthographic = false;
    float fieldOfView = 60.0f;     // vertical, degrees (perspective)
    float orthographicSize = 5.0f; // half the visible height, world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect viewportRect{0.0f, 0.0f, 1.0f, 1.0f}; // normalised part of the target
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::FromBytes(49, 77, 121);
    float depth = 0.0f;   // cameras draw in increasing depth
    int cullingMask = ~0; // layers drawn: bit n for layer n

    void SetTargetSize(int width, int height);
    Vector2Int targetSize() const { return target_; }
    // The viewport in pixels of the target.
    RectInt pixelRect() const;
    int pixelWidth() const { return pixelRect().width; }
    int pixelHeight() const { return pixelRect().height; }
    // Viewport width / height (1 while the target has no size).
    float aspect() const;

    Vector3 forward() const { return rotation * Vector3(0.0f, 0.0f, 1.0f); }
    // World to the GL eye space (looking down -Z): the camera's inverse placement, z mirrored.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // x, y in pixels; z = distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // `screen` as above: the world point at distance z in front of the camera under pixel (x, y).
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // x, y in fractions of the viewport (0..1), z as above.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    // The ray from the camera through pixel (x, y): from the near plane, unit direction.
    Ray ScreenPointToRay(const Vector2& screen) const;
    Ray ViewportPointToRay(const Vector2& viewport) const;

private:
    Vector3 ViewportFromScreen(const Vector3& screen) const;
    Vector2Int target_{0, 0};
};

} // namespace engine
