/*
 * Binds a drawn mesh to particles and moves it with them. A bind checks its input before it
 * changes anything, so a refused bind leaves the previous one in place; it then stores either
 * embeddings or nearest-particle influences, and TakeMesh copies the mesh. Deform uses the
 * embeddings when there are any and the influences otherwise, which is why each bind empties or
 * replaces the other's data. Both ways write positions_ and end in RecomputeNormals.
 */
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
    // An insertion sort into a list of at most k. With k = 2 and squared distances 9, 4, 1 the
    // list goes 9, then 4 9, then 1 4. On a tie the earlier particle stays ahead. Every particle
    // is visited, so a bind costs vertices times particles.
    int found = 0;
    for (std::size_t p = 0; p < particles.size(); ++p) {
        const Vector3 d = particles[p] - point;
        const float d2 = glm::dot(d, d);
        if (found == k && d2 >= out[found - 1].distanceSquared) continue;
        // A full list gives up its last entry, which the test above has shown to be farther than
        // this particle.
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

// The later loops index without checks and rely on this. An empty triangle list passes; an empty
// vertex list does not, since Bound() tells a bound mesh by its positions.
bool SkinnedMesh::CheckMesh(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles) {
    if (vertices.empty() || triangles.size() % 3 != 0) {
        Log::Error("softbody: SkinnedMesh needs vertices and whole triangles to bind");
        return false;
    }
    for (std::uint32_t index : triangles)
        if (index >= vertices.size()) {
            Log::Error("softbody: SkinnedMesh: a triangle index is past the vertices");
            return false;
        }
    return true;
}

void SkinnedMesh::TakeMesh(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles) {
    triangles_.assign(triangles.begin(), triangles.end());
    positions_.assign(vertices.begin(), vertices.end());
    normals_.assign(vertices.size(), Vector3(0.0f));
    // Needs all three arrays in place. The mesh can be drawn in its rest pose before the first
    // Deform.
    RecomputeNormals();
}

bool SkinnedMesh::BindEmbedded(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles,
                               std::span<const SoftBody::Embedding> embedding, std::size_t particleCount) {
    if (!CheckMesh(vertices, triangles)) return false;
    if (embedding.size() != vertices.size()) {
        Log::Error("softbody: SkinnedMesh::BindEmbedded needs one embedding per vertex");
        return false;
    }
    for (const SoftBody::Embedding& e : embedding)
        for (std::uint32_t p : e.particles)
            if (p >= particleCount) {
                Log::Error(
                    "softbody: SkinnedMesh::BindEmbedded: an embedding names a particle past the body's");
                return false;
            }
    embedding_.assign(embedding.begin(), embedding.end());
    influences_ = 0;
    particle_.clear();
    weight_.clear();
    offset_.clear();
    particleCount_ = particleCount;
    TakeMesh(vertices, triangles);
    return true;
}

bool SkinnedMesh::Bind(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles,
                       std::span<const Vector3> restParticles, int influences) {
    if (restParticles.empty() || influences < 1 || influences > kMostInfluences) {
        Log::Error("softbody: SkinnedMesh::Bind needs particles and 1 to 8 influences");
        return false;
    }
    if (!CheckMesh(vertices, triangles)) return false;
    embedding_.clear();
    // FindNearest cannot fill more entries than there are particles, and the loops below read
    // exactly influences_ of them.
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
            // The offset is kept in the rest pose's axes, so the rotations given to Deform must be
            // turns away from that pose.
            offset_[slot] = vertices[v] - restParticles[nearest[k].particle];
            total += weight;
        }
        // The weights of a vertex must sum to one, or the mesh would shrink or grow towards the
        // origin. Two particles at distances 1 and 3 get about 0.75 and 0.25.
        for (int k = 0; k < influences_; ++k)
            weight_[v * influences_ + k] /= total;
    }
    TakeMesh(vertices, triangles);
    return true;
}

bool SkinnedMesh::Deform(std::span<const Vector3> particles, std::span<const Quaternion> rotations) {
    // The stored particle indices were checked or made against particleCount_, so equal counts
    // keep every look-up below in range.
    if (!Bound() || particles.size() != particleCount_ ||
        (!rotations.empty() && rotations.size() != particleCount_)) {
        Log::Error("softbody: SkinnedMesh::Deform needs as many particles (and rotations) as were bound");
        return false;
    }
    if (!embedding_.empty()) {
        PlaceEmbedded(particles);
        RecomputeNormals();
        return true;
    }
    const std::size_t vertexCount = positions_.size();
    for (std::size_t v = 0; v < vertexCount; ++v) {
        Vector3 sum(0.0f);
        for (int k = 0; k < influences_; ++k) {
            const std::size_t slot = v * influences_ + k;
            const std::uint32_t p = particle_[slot];
            const Vector3 offset = rotations.empty() ? offset_[slot] : rotations[p] * offset_[slot];
            // Each influence gives its own guess of where the vertex is. In the rest pose they all
            // agree on the bound position, so the blend returns it up to rounding.
            sum += (particles[p] + offset) * weight_[slot];
        }
        positions_[v] = sum;
    }
    RecomputeNormals();
    return true;
}

// Needs no offsets: the weights alone encode the place in the cell. A vertex at the centre of its
// cell has eight weights of 0.125 and lands on the mean of the corners.
void SkinnedMesh::PlaceEmbedded(std::span<const Vector3> particles) {
    const Vector3* x = particles.data();
    for (std::size_t v = 0; v < positions_.size(); ++v) {
        const SoftBody::Embedding& e = embedding_[v];
        float px = 0.0f, py = 0.0f, pz = 0.0f;
        for (int k = 0; k < 8; ++k) {
            const Vector3& p = x[e.particles[k]];
            px += p.x * e.weights[k];
            py += p.y * e.weights[k];
            pz += p.z * e.weights[k];
        }
        positions_[v] = Vector3(px, py, pz);
    }
}

// Triangles that share a vertex index are smoothed together; vertices duplicated at a seam keep
// separate normals.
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
        // A vertex in no triangle, or in collapsed ones, sums to zero; it gets a fixed unit normal
        // instead of a division by zero.
        n = length > 0.0f ? n / length : Vector3(0.0f, 0.0f, 1.0f);
    }
}

} // namespace engine
