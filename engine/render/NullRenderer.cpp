/*
 * Records draw calls as plain entries instead of drawing them. BeginFrame empties the lists,
 * BeginCamera adds a camera, and the mesh, billboard and strip calls that follow carry that
 * camera's index, so the order of calls matters. The background colour outlives the frame, and
 * both read-backs fill their pixels from it.
 */
#include "engine/render/NullRenderer.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

void NullRenderer::BeginFrame(Vector2Int size) {
    size_ = size;
    calls_.clear();
    cameras_.clear();
    ++framesBegun_;
}

void NullRenderer::BeginCamera(const Camera& camera) {
    cameras_.push_back(camera);
    // Only the recorded copy gets the frame size; the caller's camera stays as it was.
    cameras_.back().SetTargetSize(size_.x, size_.y);
    if (camera.clearFlags == CameraClearFlags::SolidColor) background_ = camera.backgroundColor;
}

NullRenderer::DrawCall NullRenderer::MaterialCall(CallKind kind, const Material& material) const {
    DrawCall call{kind};
    // Gives -1 when no camera has begun in this frame. EndCamera changes nothing, so a draw after
    // it still counts towards the last camera.
    call.cameraIndex = static_cast<int>(cameras_.size()) - 1;
    call.materialName = material.name();
    call.shader = material.shader();
    call.color = material.color();
    // A bare pointer that does not keep the texture alive; compare it, but do not follow it once
    // the texture may be gone.
    call.texture = material.mainTexture().get();
    return call;
}

void NullRenderer::DrawMesh(const Mesh& mesh, const Material& material, const Matrix4x4& localToWorld) {
    DrawCall call = MaterialCall(CallKind::Mesh, material);
    call.meshId = mesh.id();
    call.count = mesh.vertexCount();
    call.localToWorld = localToWorld;
    calls_.push_back(std::move(call));
}

void NullRenderer::DrawBillboards(std::span<const Billboard> billboards, const Material& material) {
    DrawCall call = MaterialCall(CallKind::Billboards, material);
    call.count = static_cast<int>(billboards.size());
    // An empty span is still recorded, with count 0 and the default position.
    if (!billboards.empty()) call.firstPosition = billboards.front().position;
    calls_.push_back(std::move(call));
}

void NullRenderer::DrawStrip(std::span<const StripPoint> points, const Material& material) {
    DrawCall call = MaterialCall(CallKind::Strip, material);
    call.count = static_cast<int>(points.size());
    if (!points.empty()) call.firstPosition = points.front().position;
    calls_.push_back(std::move(call));
}

void NullRenderer::DrawQuads(const Texture2D* texture, std::span<const QuadVertex> vertices,
                             std::optional<RectInt>) {
    // cameraIndex stays -1 even between BeginCamera and EndCamera, and the clip rectangle is not
    // recorded.
    DrawCall call{CallKind::Quads};
    call.count = static_cast<int>(vertices.size());
    call.texture = texture;
    calls_.push_back(std::move(call));
}

// Works from the first BeginFrame on, whereas ReadFramePixels needs a frame that has ended. Pixels
// of `source` outside the frame come out opaque black.
bool NullRenderer::ReadScenePixels(const RectInt& source, Texture2D& into, int destX, int destY) {
    if (framesBegun_ == 0) {
        Log::Error("read-back of the screen before anything was drawn");
        return false;
    }
    Color32 fill = Color32::From(background_);
    fill.a = 255;
    RectInt frame{0, 0, size_.x, size_.y};
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            // Cuts a one-pixel rectangle with the frame: in a frame 4 wide, x = 3 is inside and x
            // = 4 is not. This relies on Intersect giving a width other than 1 also for a pixel
            // that misses only above or below.
            bool inside = frame.Intersect({source.x + x, source.y + y, 1, 1}).width == 1;
            into.SetPixel32(destX + x, destY + y, inside ? fill : Color32(0, 0, 0, 255));
        }
    return true;
}

std::optional<Texture2D> NullRenderer::ReadFramePixels() {
    if (framesEnded_ == 0) return std::nullopt;
    Texture2D frame(size_.x, size_.y, false);
    Color32 fill = Color32::From(background_);
    // Forces an opaque picture, whatever alpha the camera's background colour has.
    fill.a = 255;
    frame.Fill(fill);
    return frame;
}

int NullRenderer::CountOf(CallKind kind) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [kind](const DrawCall& c) { return c.kind == kind; }));
}

} // namespace engine
