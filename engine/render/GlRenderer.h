#pragma once
// The OpenGL 3.3 core renderer. Made with Create on a current GlContext (nullptr, logged, when the
// context lacks GL 3.3 or a shader fails to build); the program owns it and destroys it before the
// context. It owns every GPU resource: shader programs, the frame's render targets, and caches of
// meshes and textures keyed by their id and re-uploaded when their version changes (an entry not
// drawn for a few seconds of frames is freed).
//
// The 3D passes draw into an off-screen target (multisampled when asked), which is resolved into the
// frame when the 2D quads start or the frame ends; so ReadScenePixels sees the 3D picture without the
// UI over it. Present() copies the finished frame to the context's framebuffer and shows it.

#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

struct GlRendererOptions {
    int samples = 4; // multisampling of the 3D passes; 1 for none
};

class GlRenderer : public Renderer {
public:
    static std::unique_ptr<GlRenderer> Create(GlContext& context, const GlRendererOptions& options = {});
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void BeginFrame(Vector2Int size) override;
    Vector2Int FrameSize() const override;
    void SetLighting(const SceneLighting& lighting) override;
    void BeginCamera(const Camera& camera) override;
    void DrawMesh(const Mesh& mesh, const Material& material, const Matrix4x4& localToWorld) override;
    void DrawBillboards(std::span<const Billboard> billboards, const Material& material) override;
    void DrawStrip(std::span<const StripPoint> points, const Material& material) override;
    void EndCamera() override;
    void DrawQuads(const Texture2D* texture, std::span<const QuadVertex> vertices,
                   std::optional<RectInt> clip = std::nullopt) override;
    void EndFrame() override;
    bool ReadScenePixels(const RectInt& source, Texture2D& into, int destX = 0, int destY = 0) override;
    std::optional<Texture2D> ReadFramePixels() override;

    // Copies the finished frame to the context's framebuffer (scaled to its drawable size) and shows it.
    void Present();
    // Meshes and textures currently held on the GPU.
    int CachedMeshCount() const;
    int CachedTextureCount() const;

private:
    struct State;
    GlRenderer(GlContext& context, std::unique_ptr<State> state);
    GlContext& context_;
    std::unique_ptr<State> state_;
};

} // namespace engine
