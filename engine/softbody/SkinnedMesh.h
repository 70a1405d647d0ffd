#pragma once
// A render mesh that follows an actor's particles: each vertex is bound, in the rest pose, to its
// nearest particles with weights by inverse distance, and every Deform() places it from where those
// particles are now, then recomputes the normals. Results are plain arrays for the render module's
// mesh to take.
//
// A value type, owned by whoever draws the actor (the scene bridge, a test). Bind once, Deform after
// every step.

#include "engine/base/Math.h"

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
    bool Bound() const { return !positions_.empty(); }

    // Places the vertices from the particles' current positions. With `particleRotations` (one per
    // particle, as SoftBody::ComputeParticleRotations gives) each vertex's offset from its particles
    // turns with them, which keeps thin features right when the body rolls. False, with a log line,
    // when the counts differ from the binding.
    bool Deform(std::span<const Vector3> particlePositions,
                std::span<const Quaternion> particleRotations = {});

    std::span<const Vector3> Positions() const { return positions_; }
    std::span<const Vector3> Normals() const { return normals_; }
    std::span<const std::uint32_t> Triangles() const { return triangles_; }

private:
    void RecomputeNormals();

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
