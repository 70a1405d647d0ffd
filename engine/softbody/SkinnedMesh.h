#pragma once
// A render mesh that follows an actor's particles, bound in the rest pose in one of two ways:
//   BindEmbedded  each vertex follows the trilinear blend of the eight particles of its lattice cell
//                 (SoftBody::Embed): the surface bends smoothly with the body, whatever its shape;
//   Bind          each vertex follows its nearest particles, weighted by inverse distance (for meshes
//                 without a lattice, such as a sheet's own grid).
// Every Deform() places the vertices from where their particles are now, then recomputes the normals
// from the deformed surface. Results are plain arrays for the render module's mesh to take.
//
// A value type, owned by whoever draws the actor (the scene bridge, a test). Bind once, Deform after
// every step.

#include "engine/base/Math.h"
#include "engine/softbody/SoftBody.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class SkinnedMesh {
public:
    static constexpr int kMostInfluences = 8;

    // Binds the mesh `vertices` / `triangles` to `restParticles` (the actor's positions in the same
    // space and pose, usually its initial positions) with `influences` particles per vertex (1 to 8;
    // fewer when there are fewer particles). False, with a log line, on empty or mismatched input.
    bool Bind(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles,
              std::span<const Vector3> restParticles, int influences = 4);
    // Binds each vertex to its embedding (one per vertex) in a body of `particleCount` particles.
    // False, with a log line, on empty or mismatched input or a particle index past the count.
    bool BindEmbedded(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles,
                      std::span<const SoftBody::Embedding> embedding, std::size_t particleCount);
    bool Bound() const { return !positions_.empty(); }

    // Places the vertices from the particles' current positions. With `particleRotations` (one per
    // particle, as SoftBody::ComputeParticleRotations gives) each vertex's offset from its nearest
    // particles turns with them (an embedded mesh needs none: it has no offsets). False, with a log
    // line, when the counts differ from the binding.
    bool Deform(std::span<const Vector3> particlePositions,
                std::span<const Quaternion> particleRotations = {});

    std::span<const Vector3> Positions() const { return positions_; }
    std::span<const Vector3> Normals() const { return normals_; }
    std::span<const std::uint32_t> Triangles() const { return triangles_; }

private:
    bool CheckMesh(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles);
    void TakeMesh(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles);
    void PlaceEmbedded(std::span<const Vector3> particles);
    void RecomputeNormals();

    // Embedded: eight corners and weights per vertex.
    std::vector<SoftBody::Embedding> embedding_;
    int influences_ = 0;
    std::size_t particleCount_ = 0;
    // influences_ entries per vertex.
    std::vector<std::uint32_t> particle_;
    std::vector<float> weight_;
    std::vector<Vector3> offset_;
    std::vector<std::uint32_t> triangles_;
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
};

} // namespace engine
