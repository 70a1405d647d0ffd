#pragma once
// A renderer that draws nothing and records every call, for tests of modules that render.
// Read-backs give the background colour of the last camera that cleared (black before any), so code
// that takes a picture of the screen runs and gets a picture of the right size.
// Made by the test or the program; owns only its records.

#include "engine/render/Renderer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class NullRenderer : public Renderer {
public:
    enum class CallKind { Mesh, Billboards, Strip, Quads };

    struct DrawCall {
        CallKind kind;
        int cameraIndex = -1;         // order of the camera pass in the frame; -1 for 2D quads
        std::uint64_t meshId = 0;     // Mesh
        int count = 0;                // vertices (Mesh, Quads), billboards or strip points
        Matrix4x4 localToWorld{1.0f}; // Mesh
        std::string materialName;     // Mesh, Billboards, Strip
        ShaderKind shader = ShaderKind::Lit;
        Color color = Color::White();       // the material's colour
        const Texture2D* texture = nullptr; // the material's main texture, or the quads' texture
        Vector3 firstPosition{0.0f};        // first billboard or strip point
    };

    void BeginFrame(Vector2Int size) override;
    Vector2Int FrameSize() const override { return size_; }
    void SetLighting(const SceneLighting& lighting) override { lighting_ = lighting; }
    void BeginCamera(const Camera& camera) override;
    void DrawMesh(const Mesh& mesh, const Material& material, const Matrix4x4& localToWorld) override;
    void DrawBillboards(std::span<const Billboard> billboards, const Material& material) override;
    void DrawStrip(std::span<const StripPoint> points, const Material& material) override;
    void EndCamera() override {}
    void DrawQuads(const Texture2D* texture, std::span<const QuadVertex> vertices,
                   std::optional<RectInt> clip = std::nullopt) override;
    void EndFrame() override { ++framesEnded_; }
    bool ReadScenePixels(const RectInt& source, Texture2D& into, int destX = 0, int destY = 0) override;
    std::optional<Texture2D> ReadFramePixels() override;

    // The calls of the current (or last) frame, in order.
    const std::vector<DrawCall>& calls() const { return calls_; }
    // The cameras of the current (or last) frame, in pass order.
    const std::vector<Camera>& cameras() const { return cameras_; }
    const SceneLighting& lighting() const { return lighting_; }
    int framesBegun() const { return framesBegun_; }
    int framesEnded() const { return framesEnded_; }
    int CountOf(CallKind kind) const;

private:
    DrawCall MaterialCall(CallKind kind, const Material& material) const;

    Vector2Int size_{0, 0};
    SceneLighting lighting_;
    std::vector<DrawCall> calls_;
    std::vector<Camera> cameras_;
    Color background_ = Color::Black();
    int framesBegun_ = 0, framesEnded_ = 0;
};

} // namespace engine
