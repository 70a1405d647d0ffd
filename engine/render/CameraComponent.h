#pragma once
// CameraComponent: a camera of the scene, placed by its object's transform (it looks along the
// object's forward, +Z). SceneRenderer draws through every enabled camera on an active object each
// frame, in increasing camera depth, and after each one calls OnPostRender on the PostRenderListener
// components of the camera's object.
// Main(world) is the scene's main camera: the first enabled one on an active object tagged
// "MainCamera". Waking a camera installs the world's SceneRenderer if it has none yet.
// Owned by its object.

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace engine {

class World;

class CameraComponent : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera on an active object tagged "MainCamera"; nullptr when there is none.
    static CameraComponent* Main(const World& world);

    // Projection, viewport, clear and culling settings. Position and rotation are overwritten from
    // the transform by Synced().
    Camera& settings() { return camera_; }
    // The camera placed by the transform, sized to the renderer's frame (or, before any frame, to the
    // input's screen).
    const Camera& Synced();

    // As Camera's, with the placement and size of Synced().
    Vector3 WorldToScreenPoint(const Vector3& world) { return Synced().WorldToScreenPoint(world); }
    Vector3 ScreenToWorldPoint(const Vector3& screen) { return Synced().ScreenToWorldPoint(screen); }
    Ray ScreenPointToRay(const Vector2& screen) { return Synced().ScreenPointToRay(screen); }

protected:
    void Awake() override;

private:
    Camera camera_;
};

} // namespace engine
