#pragma once
// An interface for components on a camera's object that act right after that camera has drawn its
// 3D pass, while the pass can be read back (Renderer::ReadScenePixels) without the UI over it.
// Implement it next to Component: class Shot : public Component, public PostRenderListener {...}.
// Called by SceneRenderer for enabled components of the camera's object, in component order.

namespace engine {

class CameraComponent;

class PostRenderListener {
public:
    virtual ~PostRenderListener() = default;
    virtual void OnPostRender(CameraComponent& camera) = 0;
};

} // namespace engine
