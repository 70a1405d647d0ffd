#pragma once
// SceneRenderer: the Render-phase hook that draws the scene. Once a frame, for every enabled camera on
// an active object, in increasing camera depth (ties in tree order):
//   BeginCamera; the enabled renderers on active objects whose layer the camera's culling mask holds:
//   opaque ones in tree order, then transparent ones by sortingOrder and from far to near along the
//   camera's view; EndCamera; then OnPostRender of the camera object's PostRenderListeners.
// It draws with the World's Renderer service and does nothing while there is none. The frame itself
// is begun and ended by the program's own hooks around it (lower and higher orders).
// One per World, kept as a World service; EnsureInstalled makes it on first use (a waking camera calls it).

#include "engine/render/Camera.h"

#include <vector>

namespace engine {

class RendererComponent;
class World;

class SceneRenderer {
public:
    // The Render-phase hook order of the scene's 3D passes.
    static constexpr int kHookOrder = 0;

    // The world's scene renderer, installed with its hook when it has none yet.
    static SceneRenderer& EnsureInstalled(World& world);

    // Draws the world's cameras now (what the hook does each frame).
    void Render(World& world);
    // Renderers drawn in the last Render, summed over its cameras.
    int drawnLastFrame() const { return drawnLastFrame_; }

private:
    void DrawCamera(const Camera& camera, const std::vector<RendererComponent*>& renderers, World& world);
    int drawnLastFrame_ = 0;
};

} // namespace engine
