#pragma once
// GPU copies of meshes, keyed by Mesh::id() and uploaded again when Mesh::version() changes. Owned by
// GlRenderer; entries not drawn for a while are freed by Evict.

#include "engine/render/Mesh.h"

#include <cstdint>
#include <epoxy/gl.h>
#include <unordered_map>

namespace engine::detail {

struct GlMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
    std::uint64_t version = 0;
    std::uint64_t lastFrame = 0;
    bool drawable = false; // false for a mesh that is not valid at this version
};

class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The up-to-date GPU copy; null when the mesh cannot be drawn (an invalid mesh is logged once per
    // version).
    const GlMesh* Get(const Mesh& mesh, std::uint64_t frame);
    // Frees entries last drawn more than `unusedFrames` before `frame`.
    void Evict(std::uint64_t frame, std::uint64_t unusedFrames);
    int size() const { return static_cast<int>(entries_.size()); }

private:
    static void Upload(const Mesh& mesh, GlMesh& gpu);
    static void Release(GlMesh& gpu);
    std::unordered_map<std::uint64_t, GlMesh> entries_;
};

} // namespace engine::detail
