/*
 * Draws the scene from one frame hook: Render sorts the cameras, gathers the renderers once for
 * all of them, and runs a pass per camera through DrawCamera. Listeners on the camera's object are
 * called after its pass has ended, when the pixels can be read back.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/render/CameraComponent.h"
#include "engine/render/PostRenderListener.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

namespace {
bool Sees(const Camera& camera, int layer) {
    // The range check must come before the shift, since shifting by 32 or more is undefined. A
    // mask of 5 (binary 101) sees layers 0 and 2.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(camera.cullingMask) >> layer & 1u);
}

void NotifyPostRender(CameraComponent& camera) {
    GameObject& object = camera.gameObject();
    for (int i = 0; i < object.componentCount(); ++i) {
        Component& c = object.GetComponentAt(i);
        // The listener interface is not a Component, so only a dynamic cast across the object's
        // bases can find it.
        if (auto* listener = dynamic_cast<PostRenderListener*>(&c); listener && c.isActiveAndEnabled())
            listener->OnPostRender(camera);
    }
}
} // namespace

SceneRenderer& SceneRenderer::EnsureInstalled(World& world) {
    // While the service is registered, this early return keeps a second hook from being added.
    if (SceneRenderer* existing = world.Service<SceneRenderer>()) return *existing;
    auto made = std::make_shared<SceneRenderer>();
    world.SetService<SceneRenderer>(made);
    // The hook looks the service up each time, so it never outlives what it draws with.
    world.AddFrameHook(
        FramePhase::Render,
        [](World& w) {
            if (SceneRenderer* scene = w.Service<SceneRenderer>()) scene->Render(w);
        },
        kHookOrder);
    return *made;
}

void SceneRenderer::Render(World& world) {
    // Reset before the renderer check, so a frame without a renderer reports 0.
    drawnLastFrame_ = 0;
    Renderer* renderer = world.Service<Renderer>();
    if (!renderer) return;
    std::vector<CameraComponent*> cameras = world.FindObjectsOfType<CameraComponent>();
    std::stable_sort(cameras.begin(), cameras.end(), [](CameraComponent* a, CameraComponent* b) {
        return a->settings().depth < b->settings().depth;
    });
    std::vector<RendererComponent*> renderers = world.FindObjectsOfType<RendererComponent>();
    for (CameraComponent* camera : cameras) {
        const Camera& view = camera->Synced();
        renderer->BeginCamera(view);
        DrawCamera(view, renderers, world);
        renderer->EndCamera();
        NotifyPostRender(*camera);
    }
}

void SceneRenderer::DrawCamera(const Camera& camera, const std::vector<RendererComponent*>& renderers,
                               World& world) {
    // Render has already returned if this service is missing.
    Renderer& renderer = *world.Service<Renderer>();
    struct Far {
        RendererComponent* component;
        float depth;
    };
    std::vector<Far> transparent;
    for (RendererComponent* r : renderers) {
        if (!Sees(camera, r->gameObject().layer())) continue;
        if (r->IsTransparent()) {
            // Depth is measured along the view direction, not as straight distance: 10 ahead and 3
            // aside counts as 10. It is stored once here because WorldBounds can be costly, as for
            // particles, and the sort compares many times.
            transparent.push_back({r, glm::dot(r->WorldBounds().center - camera.position, camera.forward())});
            continue;
        }
        r->Draw(renderer, camera);
        ++drawnLastFrame_;
    }
    // sortingOrder wins over depth: a near renderer of order 0 draws before a far one of order 1.
    // Within one order, depth 10 draws before depth 4, and equal ones keep their tree order.
    std::stable_sort(transparent.begin(), transparent.end(), [](const Far& a, const Far& b) {
        if (a.component->sortingOrder != b.component->sortingOrder)
            return a.component->sortingOrder < b.component->sortingOrder;
        return a.depth > b.depth;
    });
    for (const Far& f : transparent) {
        f.component->Draw(renderer, camera);
        ++drawnLastFrame_;
    }
}

} // namespace engine
