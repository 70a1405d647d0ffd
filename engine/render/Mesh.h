#pragma once
// A triangle mesh on the CPU: vertices, normals, uvs, colours and triangles (three indices each).
// Owned through std::shared_ptr by mesh filters and templates; usable without a GL context.
// Every change bumps version(), so the renderer's GPU copy (keyed by id()) re-uploads on the next draw.
// A copy (or Clone()) is a new mesh with a new id: deforming it never touches the original.
//
// Attribute arrays are either empty or as long as the vertex array; the renderer fills empty ones with
// defaults (normal (0, 0, -1), uv (0, 0), colour white). Front faces wind clockwise as the camera sees
// them (see Camera.h); RecalculateNormals follows that winding.

#include "engine/base/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/ResourceId.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<int>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Setting the vertices also recalculates the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetUV(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> colors);
    // Three indices per triangle, each into the vertex array.
    void SetTriangles(std::vector<int> triangles);
    // Empties every array.
    void Clear();

    // Smooth normals: each vertex gets the area-weighted sum of the faces that use it, normalised.
    // Vertices no triangle uses get (0, 0, -1).
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

    // Whether the arrays fit together (attribute lengths, whole triangles, indices in range); when not,
    // `why` (if given) says what is wrong. The renderer does not draw a mesh that is not valid.
    bool IsValid(std::string* why = nullptr) const;

    std::uint64_t id() const { return id_.value(); }
    std::uint64_t version() const { return version_; }

    std::shared_ptr<Mesh> Clone() const { return std::make_shared<Mesh>(*this); }

private:
    void Touch() { ++version_; }

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    Bounds bounds_;
    ResourceId id_;
    std::uint64_t version_ = 1;
};

} // namespace engine
