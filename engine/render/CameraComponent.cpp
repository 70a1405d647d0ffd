/*
 * Finds a world's main camera and re-places a camera from its transform, with the current frame
 * size, each time Synced() runs, so the conversions built on it use fresh values.
 */
#include "engine/render/CameraComponent.h"

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/World.h"

namespace engine {

CameraComponent* CameraComponent::Main(const World& world) {
    for (CameraComponent* camera : world.FindObjectsOfType<CameraComponent>())
        if (camera->gameObject().CompareTag(kMainCameraTag)) return camera;
    return nullptr;
}

const Camera& CameraComponent::Synced() {
    camera_.position = transform().position();
    camera_.rotation = transform().rotation();
    const Renderer* renderer = world().Service<Renderer>();
    const Input* input = world().Service<Input>();
    // GlRenderer reports 0 until its first BeginFrame. With neither size source, the camera keeps
    // the size it had.
    if (renderer && renderer->FrameSize().x > 0)
        camera_.SetTargetSize(renderer->FrameSize().x, renderer->FrameSize().y);
    else if (input)
        camera_.SetTargetSize(input->screenWidth(), input->screenHeight());
    return camera_;
}

void CameraComponent::Awake() {
    SceneRenderer::EnsureInstalled(world());
}

} // namespace engine
