#pragma once
// A soft body: particles filling a closed mesh on a cubic lattice, held together by overlapping
// shape-matching clusters (each a block of 3 x 3 x 3 lattice cells, one centred on every second cell
// along each axis, so neighbouring clusters share a layer of particles). Each substep every cluster
// pulls its particles towards its rest shape turned and moved to best fit them, which keeps the volume
// of every cluster and so, roughly, of the body. With plastic creep the rest shapes themselves give way
// to a lasting stretch, keeping their volume.
//
// The lattice also carries the drawn surface: the corners of every cell that holds a vertex of the mesh
// are particles too (some just outside the mesh), so each vertex can follow the trilinear blend of its
// cell's eight particles (Embed), and a bent body shows no creases from its skin.
//
// Made by Solver::CreateBody from a SoftBodyDef, owned and destroyed by the Solver; see Actor.

#include "engine/softbody/Actor.h"
#include "engine/softbody/SoftBodyDef.h"
#include "engine/softbody/detail/Rotation.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

namespace detail {
struct LatticeFill;
} // namespace detail

class SoftBody final : public Actor {
public:
    // Null, with a log line naming the field, when the def is not valid or fills with no particle.
    static std::unique_ptr<SoftBody> Build(const SoftBodyDef& def);

    float Spacing() const { return spacing_; }
    int ClusterCount() const { return static_cast<int>(clusters_.size()); }
    // Sum over clusters of their particle counts: the work of one constraint pass.
    int ClusterMemberCount() const { return memberCount_; }

    // How each particle is turned from its rest orientation (the mean of its clusters' rotations), for
    // skinning with rotation. `out` needs ParticleCount() entries.
    void ComputeParticleRotations(std::span<Quaternion> out) const;

    // Where a point sits in the lattice: the eight particles at the corners of its cell and their
    // trilinear weights (which sum to 1), so that sum(weights[k] * position(particles[k])) follows it.
    struct Embedding {
        std::array<std::uint32_t, 8> particles;
        std::array<float, 8> weights;
    };
    // Embeds points given in world space in the pose the body was made in (its initial positions), one
    // Embedding per point. Points of the def's mesh land in their own cells; any other point in the
    // nearest cell whose corners are all particles.
    std::vector<Embedding> Embed(std::span<const Vector3> restPoints) const;

protected:
    void SolveConstraints(const detail::Substep& substep, const detail::ParticleView& particles) override;
    void EndSubstep(const detail::Substep& substep, const detail::ParticleView& particles) override;
    void EndStep(float stepLength, const detail::ParticleView& particles) override;
    void ResetShape() override;

private:
    struct Cluster {
        std::uint32_t first;
        std::uint32_t count;
        float inverseCount;
        // Full 3D rest shape: plastic flow stretches it as a whole. Flat or tiny clusters (at edges)
        // flow particle by particle instead.
        bool solid;
    };
    struct RestShape {
        // Per member, one array per coordinate, each cluster's run padded with zeros to whole groups of
        // the cluster pass's lanes.
        struct Offsets {
            std::vector<float> x, y, z;
            Vector3 At(std::size_t m) const { return {x[m], y[m], z[m]}; }
            void Set(std::size_t m, Vector3 v) { x[m] = v.x, y[m] = v.y, z[m] = v.z; }
            void Add(Vector3 v) { x.push_back(v.x), y.push_back(v.y), z.push_back(v.z); }
        } memberRest;
        std::vector<glm::mat3> covariance;
        std::vector<glm::mat3> covarianceInverse;
        std::vector<glm::mat3> rotationGain;
        std::vector<glm::mat3> plasticStretch;
    };

    // The filling lattice, as made.
    struct Lattice {
        Vector3 origin{0.0f}; // the place of cell (0, 0, 0) in the body's unrotated space
        float spacing = 0.0f;
        glm::ivec3 dimensions{0};
        Vector3 position{0.0f};
        Quaternion rotation = glm::identity<Quaternion>();
        // The particle at each lattice point (x fastest), or -1.
        std::vector<int> particleAt;

        std::size_t Slot(glm::ivec3 c) const {
            return (static_cast<std::size_t>(c.z) * dimensions.y + c.y) * dimensions.x + c.x;
        }
    };

    SoftBody(const SoftBodyDef& def, std::vector<Vector3> positions, std::vector<float> inverseMasses);
    static void AddSurfaceCorners(std::span<const Vector3> vertices, const detail::LatticeFill& fill,
                                  std::vector<glm::ivec3>& cells);
    void BuildClusters(const std::vector<glm::ivec3>& cells);
    bool WholeCell(glm::ivec3 cell) const;
    glm::ivec3 NearestWholeCell(Vector3 latticePoint) const;
    void FlowSolid(std::size_t cluster, float creep);
    // The share of the plastic creep left after the time the body has been free (plasticSettle).
    float SettledShare() const;
    // Takes `share` of each free member's velocity relative to its cluster's rigid motion away.
    void DampWithinClusters(float share, const detail::ParticleView& particles) const;
    void FlowByParticle(std::size_t cluster, float creep, const detail::ParticleView& particles);

    Lattice lattice_;
    float spacing_;
    float stiffness_;
    float plasticYield_;
    float plasticCreep_;
    float plasticLimit_;
    float plasticSettle_;
    float viscosity_;
    // Seconds since a handle last held one of the particles.
    float freeTime_ = 0.0f;
    std::vector<Cluster> clusters_;
    // Cluster members in cluster order: particle index and rest offset from the cluster's centre.
    std::vector<std::uint32_t> memberParticle_;
    int memberCount_ = 0;
    RestShape rest_;
    RestShape initialShape_;
    std::vector<Quaternion> rotations_;
    // Each rotation's matrix, kept so the substeps need not rebuild it.
    std::vector<detail::Matrix3> rotationMatrices_;
    // Each cluster's position-times-rest sums of the last constraint pass, for plastic flow.
    std::vector<glm::mat3> deformations_;
};

} // namespace engine
