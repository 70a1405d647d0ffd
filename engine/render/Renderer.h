#pragma once
// The drawing interface the scene and the UI use; GlRenderer draws with OpenGL, NullRenderer records.
// The program owns one renderer and registers it as the World's `Renderer` service.
//
// A frame, in call order:
//   BeginFrame(size)            the frame is `size` pixels
//     BeginCamera(camera)       a 3D pass: viewport and clear from the camera
//       DrawMesh / DrawBillboards / DrawStrip    in the order given (callers sort transparent ones)
//     EndCamera()               the 3D passes so far can be read back (ReadScenePixels)
//     ... more cameras ...
//     DrawQuads(...)            2D in pixels, over every 3D pass, in call order
//   EndFrame()                  the whole frame can be read back (ReadFramePixels) until the next frame
//
// Read-backs return opaque pixels (alpha 255), rows from the bottom, and are valid after the calls
// named above until the next BeginFrame.

#include "engine/render/Camera.h"
#include "engine/render/DrawData.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture2D.h"

#include <optional>
#include <span>

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void BeginFrame(Vector2Int size) = 0;
    // Size of the current (or last) frame in pixels.
    virtual Vector2Int FrameSize() const = 0;
    virtual void SetLighting(const SceneLighting& lighting) = 0;

    // The camera's target size is taken as the frame size.
    virtual void BeginCamera(const Camera& camera) = 0;
    virtual void DrawMesh(const Mesh& mesh, const Material& material, const Matrix4x4& localToWorld) = 0;
    // Billboards in world space, textured with the material's main texture.
    virtual void DrawBillboards(std::span<const Billboard> billboards, const Material& material) = 0;
    virtual void DrawStrip(std::span<const StripPoint> points, const Material& material) = 0;
    virtual void EndCamera() = 0;

    // Quads (four vertices each) in pixels of the frame; a null texture draws plain colour. When `clip`
    // is given, only pixels inside it change.
    virtual void DrawQuads(const Texture2D* texture, std::span<const QuadVertex> vertices,
                           std::optional<RectInt> clip = std::nullopt) = 0;
    virtual void EndFrame() = 0;

    // Copies `source` of the 3D passes into `into` at (destX, destY). Parts of `source` outside the frame
    // read as black; the part that does not fit `into` is dropped. False (logged) when nothing was drawn.
    virtual bool ReadScenePixels(const RectInt& source, Texture2D& into, int destX = 0, int destY = 0) = 0;
    // The whole finished frame (3D and 2D) as a texture of the frame size; empty when nothing was drawn.
    virtual std::optional<Texture2D> ReadFramePixels() = 0;
};

} // namespace engine
