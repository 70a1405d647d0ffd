/*
 * Get finds or creates the entry for a mesh, stamps it with the frame and uploads again if the
 * version differs. Upload interleaves the mesh into one vertex buffer and fills the index buffer.
 * Evict uses the frame stamps to free old entries. Uploading and releasing, the destructor
 * included, need the GL context to be current.
 */
#include "engine/render/detail/GlMeshCache.h"

#include "engine/base/Log.h"

#include <cstddef>
#include <vector>

namespace engine::detail {

namespace {
// Attribute locations match the vertex shader: 0 position, 1 normal, 2 uv, 3 colour.
struct GpuVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Vector4 color;
};

std::vector<GpuVertex> Interleave(const Mesh& mesh) {
    std::vector<GpuVertex> out(mesh.vertices().size());
    for (size_t i = 0; i < out.size(); ++i) {
        out[i].position = mesh.vertices()[i];
        // Missing normals, uvs and colours get defaults; a non-empty array is indexed by vertex
        // and so needs an entry for each one.
        out[i].normal = mesh.normals().empty() ? Vector3(0, 0, -1) : mesh.normals()[i];
        out[i].uv = mesh.uv().empty() ? Vector2(0.0f) : mesh.uv()[i];
        out[i].color = mesh.colors().empty() ? Vector4(1.0f) : mesh.colors()[i].ToVector();
    }
    return out;
}

void Attribute(GLuint location, GLint components, size_t offset) {
    glEnableVertexAttribArray(location);
    // Records the buffer bound to GL_ARRAY_BUFFER in the bound vertex array, so both must be bound
    // before this runs.
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                          reinterpret_cast<const void*>(offset));
}
} // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, gpu] : entries_)
        Release(gpu);
}

const GlMesh* GlMeshCache::Get(const Mesh& mesh, std::uint64_t frame) {
    GlMesh& gpu = entries_[mesh.id()];
    gpu.lastFrame = frame;
    if (gpu.version != mesh.version()) {
        // Stored before the validity check, so an invalid mesh is not checked and logged again
        // until its version changes.
        gpu.version = mesh.version();
        std::string why;
        gpu.drawable = mesh.IsValid(&why);
        if (gpu.drawable)
            Upload(mesh, gpu);
        else
            Log::Error("mesh " + mesh.name() + " is not drawn: " + why);
    }
    // The pointer refers into the map: later insertions leave it valid, but evicting this entry
    // does not.
    return gpu.drawable && gpu.indexCount > 0 ? &gpu : nullptr;
}

void GlMeshCache::Upload(const Mesh& mesh, GlMesh& gpu) {
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
        Attribute(0, 3, offsetof(GpuVertex, position));
        Attribute(1, 3, offsetof(GpuVertex, normal));
        Attribute(2, 2, offsetof(GpuVertex, uv));
        Attribute(3, 4, offsetof(GpuVertex, color));
    }
    // Binding the vertex array also restores its index buffer; the array buffer is not part of
    // that state and is bound separately.
    glBindVertexArray(gpu.vao);
    std::vector<GpuVertex> vertices = Interleave(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
                 vertices.data(), GL_DYNAMIC_DRAW);
    const std::vector<int>& indices = mesh.triangles();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(int)),
                 indices.data(), GL_DYNAMIC_DRAW);
    gpu.indexCount = static_cast<GLsizei>(indices.size());
    // Unbound so that a later index buffer binding cannot alter this mesh's vertex array.
    glBindVertexArray(0);
}

void GlMeshCache::Release(GlMesh& gpu) {
    if (!gpu.vao) return;
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ebo);
    gpu = GlMesh();
}

void GlMeshCache::Evict(std::uint64_t frame, std::uint64_t unusedFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With frame 100 and unusedFrames 60, an entry last used at 40 stays and one at 39 goes.
        // Adding instead of subtracting avoids unsigned wrap-around in the first frames.
        if (it->second.lastFrame + unusedFrames >= frame) {
            ++it;
            continue;
        }
        Release(it->second);
        it = entries_.erase(it);
    }
}

} // namespace engine::detail
