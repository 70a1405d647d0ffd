#pragma once
// How to make a SoftBody: a closed mesh to fill with particles and the material it behaves like.
// Start from the defaults and change what the slime needs; Solver::CreateBody checks every field and
// refuses a def with a value out of range (one log line naming the field). The mesh is only read
// during creation.

#include "engine/base/Math.h"

#include <cstdint>
#include <span>

namespace engine {

struct SoftBodyDef {
    // The shape: a closed triangle mesh in its own space, three indices per triangle.
    std::span<const Vector3> vertices;
    std::span<const std::uint32_t> triangles;
    // Where the body goes in the world: the mesh is scaled, then rotated, then moved.
    Vector3 position{0.0f};
    Quaternion rotation = glm::identity<Quaternion>();
    Vector3 scale{1.0f};

    // World distance between neighbouring particles of the filling lattice; sets the particle count
    // (a sphere of radius 1 at 0.13 gets about 1,900).
    float particleSpacing = 0.1f;
    // Mass of each particle; above 0.
    float particleMass = 1.0f;
    // Pull of each cluster back to its rest shape, in (0, 1]: the share of the difference removed per
    // 1/240 s. 1 is as stiff as the substeps allow; 0.05 is a soft jelly.
    float stiffness = 0.5f;
    // Plastic flow: a cluster stretched by more than plasticYield (a strain: 0.1 = ten percent) takes
    // plasticCreep (a share per second, 0 to 1) of the stretch beyond the yield into its rest shape, so a
    // pulled shape stays pulled. plasticCreep 0 makes the body fully elastic: it springs back.
    float plasticYield = 0.05f;
    float plasticCreep = 0.0f;
    // The most strain a cluster's rest shape may gather in total; beyond it the cluster stays elastic.
    float plasticLimit = 2.0f;
    // Slime sets when it is let go: once no handle holds the body, its plastic flow slows, halving every
    // plasticSettle seconds, and is back at plasticCreep as soon as a handle takes hold again. Without it
    // clusters that cannot flow further keep pulling and the flowing body round them gives way to them
    // for ever (a slow crawl long after the fingers are gone). 0: the flow never slows.
    float plasticSettle = 0.0f;
    // Slime is thick: the share, per second (0 to 1), of each particle's motion relative to the
    // clusters around it that is lost, so wobbles, snaps and jostling die out while the body as a whole
    // keeps moving and turning. 0.99 stills a poked slime within a second or two; 0 leaves only the
    // solver's damping.
    float viscosity = 0.99f;
    // Refuse meshes that would fill with more particles than this.
    int maxParticles = 20000;
};

} // namespace engine
