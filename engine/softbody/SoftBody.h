#pragma once
// A soft body: particles filling a closed mesh on a cubic lattice, held together by overlapping
// shape-matching clusters (each a block of 3 x 3 x 3 lattice cells, one centred on every second cell
// along each axis, so neighbouring clusters share a layer of particles). Each substep every cluster
// pulls its particles towards its rest shape turned and moved to best fit them, which keeps the volume
// of every cluster and so, roughly, of the body. With plastic creep the rest shapes themselves give way
// to a lasting stretch, keeping their volume.
//
// Made by Solver::CreateBody from a SoftBodyDef, owned and destroyed by the Solver; see Actor.

#include "engine/softbody/Actor.h"
#include "engine/softbody/SoftBodyDef.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class SoftBody final : public Actor {
public:
    // Null, with a log line naming the field, when the def is not valid or fills with no particle.
    static std::unique_ptr<SoftBody> Build(const SoftBodyDef& def);

    float Spacing() const { return spacing_; }
    int ClusterCount() const { return static_cast<int>(clusters_.size()); }
    // Sum over clusters of their particle counts: the work of one constraint pass.
    int ClusterMemberCount() const { return static_cast<int>(memberParticle_.size()); }

    // How each particle is turned from its rest orientation (the mean of its clusters' rotations), for
    // skinning with rotation. `out` needs ParticleCount() entries.
    void ComputeParticleRotations(std::span<Quaternion> out) const;

protected:
    void SolveConstraints(const detail::Substep& substep, Vector3* positions,
                          const float* inverseMasses) override;
    void EndSubstep(const detail::Substep& substep, const Vector3* positions) override;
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
        std::vector<Vector3> memberRest;
        std::vector<glm::mat3> covariance;
        std::vector<glm::mat3> covarianceInverse;
        std::vector<glm::mat3> rotationGain;
        std::vector<glm::mat3> plasticStretch;
    };

    SoftBody(const SoftBodyDef& def, std::vector<Vector3> positions, std::vector<float> inverseMasses);
    void BuildClusters(const std::vector<glm::ivec3>& cells, glm::ivec3 dimensions);
    void FlowSolid(std::size_t cluster, float creep);
    void FlowByParticle(std::size_t cluster, float creep, const Vector3* positions);

    float spacing_;
    float stiffness_;
    float plasticYield_;
    float plasticCreep_;
    float plasticLimit_;
    std::vector<Cluster> clusters_;
    // Cluster members in cluster order: particle index and rest offset from the cluster's centre.
    std::vector<std::uint32_t> memberParticle_;
    RestShape rest_;
    RestShape initialShape_;
    std::vector<Quaternion> rotations_;
    // Each cluster's last position-times-rest sums, kept for plastic flow.
    std::vector<glm::mat3> deformations_;
};

} // namespace engine
