#include "engine/softbody/SkinnedMesh.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <limits>

namespace engine {

namespace {

struct Nearest {
    float distanceSquared;
    std::uint32_t particle;
};

// The k nearest particles to `point`, nearest first.
int FindNearest(Vector3 point, std::span<const Vector3> particles, int k,
                std::array<Nearest, SkinnedMesh::kMostInfluences>& out) {
    int found = 0;
    for (std::size_t p = 0; p < particles.size(); ++p) {
        const Vector3 d = particles[p] - point;
        const float d2 = glm::dot(d, d);
        if (found == k && d2 >= out[found - 1].distanceSquared) continue;
        int place = found < k ? found++ : k - 1;
        while (place > 0 && out[place - 1].distanceSquared > d2) {
            out[place] = out[place - 1];
            --place;
        }
        out[place] = {d2, static_cast<std::uint32_t>(p)};
    }
    return found;
}

} // namespace

bool SkinnedMesh::Bind(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles,
                       std::span<const Vector3> restParticles, int influences) {
    if (vertices.empty() || restParticles.empty() || triangles.size() % 3 != 0 || influences < 1 ||
        influences > kMostInfluences) {
        Log::Error(
            "softbody: SkinnedMesh::Bind needs vertices, particles, whole triangles and 1 to 8 influences");
        return false;
    }
    for (std::uint32_t index : triangles)
        if (index >= vertices.size()) {
            Log::Error("softbody: SkinnedMesh::Bind: a triangle index is past the vertices");
            return false;
        }
    influences_ = std::min<int>(influences, static_cast<int>(restParticles.size()));
    particleCount_ = restParticles.size();
    particle_.resize(vertices.size() * influences_);
    weight_.resize(vertices.size() * influences_);
    offset_.resize(vertices.size() * influences_);
    std::array<Nearest, kMostInfluences> nearest{};
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        FindNearest(vertices[v], restParticles, influences_, nearest);
        float total = 0.0f;
        for (int k = 0; k < influences_; ++k) {
            const std::size_t slot = v * influences_ + k;
            // Inverse distance, softened so a vertex sitting on a particle still blends its neighbours.
            const float weight = 1.0f / (std::sqrt(nearest[k].distanceSquared) + 1.0e-4f);
            particle_[slot] = nearest[k].particle;
            weight_[slot] = weight;
            offset_[slot] = vertices[v] - restParticles[nearest[k].particle];
            total += weight;
        }
        for (int k = 0; k < influences_; ++k)
            weight_[v * influences_ + k] /= total;
    }
    triangles_.assign(triangles.begin(), triangles.end());
    positions_.assign(vertices.begin(), vertices.end());
    normals_.assign(vertices.size(), Vector3(0.0f));
    RecomputeNormals();
    return true;
}

bool SkinnedMesh::Deform(std::span<const Vector3> particles, std::span<const Quaternion> rotations) {
    if (!Bound() || particles.size() != particleCount_ ||
        (!rotations.empty() && rotations.size() != particleCount_)) {
        Log::Error("softbody: SkinnedMesh::Deform needs as many particles (and rotations) as were bound");
        return false;
    }
    const std::size_t vertexCount = positions_.size();
    for (std::size_t v = 0; v < vertexCount; ++v) {
        Vector3 sum(0.0f);
        for (int k = 0; k < influences_; ++k) {
            const std::size_t slot = v * influences_ + k;
            const std::uint32_t p = particle_[slot];
            const Vector3 offset = rotations.empty() ? offset_[slot] : rotations[p] * offset_[slot];
            sum += (particles[p] + offset) * weight_[slot];
        }
        positions_[v] = sum;
    }
    RecomputeNormals();
    return true;
}

void SkinnedMesh::RecomputeNormals() {
    std::fill(normals_.begin(), normals_.end(), Vector3(0.0f));
    // Unnormalised face normals are as long as twice the face's area, so big faces weigh more.
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const std::uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        const Vector3 n = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
        normals_[a] += n;
        normals_[b] += n;
        normals_[c] += n;
    }
    for (Vector3& n : normals_) {
        const float length = glm::length(n);
        n = length > 0.0f ? n / length : Vector3(0.0f, 0.0f, 1.0f);
    }
}

} // namespace engine
