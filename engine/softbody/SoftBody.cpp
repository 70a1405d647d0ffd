#include "engine/softbody/SoftBody.h"

#include "engine/base/Log.h"
#include "engine/softbody/detail/LatticeFill.h"
#include "engine/softbody/detail/ParticleArrays.h"
#include "engine/softbody/detail/Rotation.h"
#include "engine/softbody/detail/Simd.h"
#include "engine/softbody/detail/Substep.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <string>

namespace engine {

namespace {

// Lattices beyond this many cells take too long to fill to be a slime.
constexpr long kMostLatticeCells = 4'000'000;
// Clusters whose rest spread is flatter than this (determinant over the cube of the mean variance)
// cannot be stretched as a whole.
constexpr float kSolidSpread = 0.05f;
// A cluster spans 3 x 3 x 3 lattice cells.
constexpr std::uint32_t kMostMembers = 27;
// The member loops of a cluster run over whole groups of this many, padded with zeros, written so the
// compiler can run a group at once (each lane keeps its own sums, so no reordering is needed).
constexpr int kLanes = 8;
constexpr int kPaddedMembers = (kMostMembers + kLanes - 1) / kLanes * kLanes;

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The first field out of range, or null.
const char* InvalidField(const SoftBodyDef& def) {
    if (def.vertices.empty()) return "vertices (the mesh has none)";
    if (def.triangles.empty() || def.triangles.size() % 3 != 0)
        return "triangles (need three indices per triangle)";
    for (std::uint32_t index : def.triangles)
        if (index >= def.vertices.size()) return "triangles (an index is past the vertices)";
    for (const Vector3& v : def.vertices)
        if (!Finite(v)) return "vertices (a vertex is not finite)";
    if (!Finite(def.position)) return "position (not finite)";
    if (!(glm::length(def.rotation) > 0.5f)) return "rotation (not a rotation)";
    if (!(def.scale.x > 0.0f && def.scale.y > 0.0f && def.scale.z > 0.0f) || !Finite(def.scale))
        return "scale (every axis must be above 0)";
    if (!(def.particleSpacing > 0.0f) || !std::isfinite(def.particleSpacing))
        return "particleSpacing (must be above 0)";
    if (!(def.particleMass > 0.0f) || !std::isfinite(def.particleMass))
        return "particleMass (must be above 0)";
    if (!(def.stiffness > 0.0f && def.stiffness <= 1.0f)) return "stiffness (must be in (0, 1])";
    if (!(def.plasticYield >= 0.0f) || !std::isfinite(def.plasticYield))
        return "plasticYield (must be 0 or more)";
    if (!(def.plasticCreep >= 0.0f && def.plasticCreep <= 1.0f)) return "plasticCreep (must be in [0, 1])";
    if (!(def.plasticLimit >= 0.0f) || !std::isfinite(def.plasticLimit))
        return "plasticLimit (must be 0 or more)";
    if (!(def.plasticSettle >= 0.0f) || !std::isfinite(def.plasticSettle))
        return "plasticSettle (must be 0 or more)";
    if (!(def.viscosity >= 0.0f && def.viscosity <= 1.0f)) return "viscosity (must be in [0, 1])";
    if (def.maxParticles < 1) return "maxParticles (must be 1 or more)";
    return nullptr;
}

// Cells with no neighbour among the 26 around them would float free of every cluster.
std::vector<glm::ivec3> DropLoneCells(const std::vector<glm::ivec3>& cells, glm::ivec3 dims) {
    std::vector<char> filled(static_cast<std::size_t>(dims.x) * dims.y * dims.z, 0);
    auto at = [&](glm::ivec3 c) { return (static_cast<std::size_t>(c.z) * dims.y + c.y) * dims.x + c.x; };
    for (const glm::ivec3& c : cells)
        filled[at(c)] = 1;
    std::vector<glm::ivec3> kept;
    kept.reserve(cells.size());
    for (const glm::ivec3& c : cells) {
        bool neighbour = false;
        for (int dz = -1; dz <= 1 && !neighbour; ++dz)
            for (int dy = -1; dy <= 1 && !neighbour; ++dy)
                for (int dx = -1; dx <= 1 && !neighbour; ++dx) {
                    const glm::ivec3 n = c + glm::ivec3(dx, dy, dz);
                    if ((dx || dy || dz) && glm::all(glm::greaterThanEqual(n, glm::ivec3(0))) &&
                        glm::all(glm::lessThan(n, dims)) && filled[at(n)])
                        neighbour = true;
                }
        if (neighbour) kept.push_back(c);
    }
    return kept;
}

// The cell of the lattice (its lowest corner) that holds `point`, given in the lattice's unrotated space.
glm::ivec3 CellOf(const detail::LatticeFill& fill, Vector3 point) {
    const glm::ivec3 cell(glm::floor((point - fill.origin) / fill.spacing));
    return glm::clamp(cell, glm::ivec3(0), fill.dimensions - 2);
}

float FrobeniusDistanceFromIdentity(const glm::mat3& m) {
    float sum = 0.0f;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            const float d = m[c][r] - (c == r ? 1.0f : 0.0f);
            sum += d * d;
        }
    return std::sqrt(sum);
}

} // namespace

// Every vertex of the mesh must lie in a cell whose eight corners are particles, so that the drawn
// surface can follow the lattice: the corners of those cells join the filling. Cells stay in x-fastest
// order, so neighbouring particles stay near each other in memory.
void SoftBody::AddSurfaceCorners(std::span<const Vector3> vertices, const detail::LatticeFill& fill,
                                 std::vector<glm::ivec3>& cells) {
    const glm::ivec3 dims = fill.dimensions;
    std::vector<char> filled(static_cast<std::size_t>(dims.x) * dims.y * dims.z, 0);
    auto at = [&](glm::ivec3 c) { return (static_cast<std::size_t>(c.z) * dims.y + c.y) * dims.x + c.x; };
    for (const glm::ivec3& c : cells)
        filled[at(c)] = 1;
    for (const Vector3& v : vertices) {
        const glm::ivec3 cell = CellOf(fill, v);
        for (int corner = 0; corner < 8; ++corner)
            filled[at(cell + glm::ivec3(corner & 1, (corner >> 1) & 1, corner >> 2))] = 1;
    }
    cells.clear();
    for (int z = 0; z < dims.z; ++z)
        for (int y = 0; y < dims.y; ++y)
            for (int x = 0; x < dims.x; ++x)
                if (filled[at({x, y, z})]) cells.emplace_back(x, y, z);
}

std::unique_ptr<SoftBody> SoftBody::Build(const SoftBodyDef& def) {
    if (const char* bad = InvalidField(def)) {
        Log::Error(std::string("softbody: SoftBodyDef.") + bad + "; no body made");
        return nullptr;
    }
    std::vector<Vector3> scaled(def.vertices.begin(), def.vertices.end());
    for (Vector3& v : scaled)
        v *= def.scale;
    detail::LatticeFill fill;
    if (!detail::FillLattice(scaled, def.triangles, def.particleSpacing, 1, kMostLatticeCells, fill)) {
        Log::Error("softbody: SoftBodyDef.particleSpacing is too small for the mesh; no body made");
        return nullptr;
    }
    std::vector<glm::ivec3> cells = DropLoneCells(fill.cells, fill.dimensions);
    if (cells.empty()) {
        Log::Error("softbody: the mesh holds no particles at SoftBodyDef.particleSpacing (is it closed, and "
                   "larger than the spacing?); no body made");
        return nullptr;
    }
    AddSurfaceCorners(scaled, fill, cells);
    if (static_cast<long>(cells.size()) > def.maxParticles) {
        Log::Error("softbody: the mesh fills with " + std::to_string(cells.size()) +
                   " particles, more than SoftBodyDef.maxParticles; no body made");
        return nullptr;
    }
    const Quaternion rotation = glm::normalize(def.rotation);
    std::vector<Vector3> positions;
    positions.reserve(cells.size());
    for (const glm::ivec3& c : cells)
        positions.push_back(def.position + rotation * (fill.origin + Vector3(c) * fill.spacing));
    std::vector<float> inverseMasses(cells.size(), 1.0f / def.particleMass);
    std::unique_ptr<SoftBody> body(new SoftBody(def, std::move(positions), std::move(inverseMasses)));
    body->lattice_ = {fill.origin, fill.spacing, fill.dimensions, def.position, rotation, {}};
    body->BuildClusters(cells);
    return body;
}

SoftBody::SoftBody(const SoftBodyDef& def, std::vector<Vector3> positions, std::vector<float> inverseMasses)
    : Actor(ActorKind::Body, std::move(positions), std::move(inverseMasses), def.particleSpacing),
      spacing_(def.particleSpacing), stiffness_(def.stiffness), plasticYield_(def.plasticYield),
      plasticCreep_(def.plasticCreep), plasticLimit_(def.plasticLimit), plasticSettle_(def.plasticSettle),
      viscosity_(def.viscosity) {}

void SoftBody::BuildClusters(const std::vector<glm::ivec3>& cells) {
    const glm::ivec3 dims = lattice_.dimensions;
    std::vector<int>& particleAt = lattice_.particleAt;
    particleAt.assign(static_cast<std::size_t>(dims.x) * dims.y * dims.z, -1);
    auto at = [&](glm::ivec3 c) { return lattice_.Slot(c); };
    for (std::size_t i = 0; i < cells.size(); ++i)
        particleAt[at(cells[i])] = static_cast<int>(i);
    const std::span<const Vector3> rest = InitialPositions();

    std::vector<std::uint32_t> members;
    for (int cz = 0; cz < dims.z; cz += 2)
        for (int cy = 0; cy < dims.y; cy += 2)
            for (int cx = 0; cx < dims.x; cx += 2) {
                members.clear();
                for (int z = std::max(cz - 1, 0); z <= std::min(cz + 1, dims.z - 1); ++z)
                    for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, dims.y - 1); ++y)
                        for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, dims.x - 1); ++x)
                            if (const int p = particleAt[at({x, y, z})]; p >= 0) members.push_back(p);
                if (members.size() < 2) continue;

                Vector3 centre(0.0f);
                for (std::uint32_t p : members)
                    centre += rest[p];
                centre /= static_cast<float>(members.size());
                glm::mat3 covariance(0.0f);
                const auto first = static_cast<std::uint32_t>(memberParticle_.size());
                for (std::uint32_t p : members) {
                    const Vector3 q = rest[p] - centre;
                    memberParticle_.push_back(p);
                    initialShape_.memberRest.Add(q);
                    covariance += glm::outerProduct(q, q);
                }
                memberCount_ += static_cast<int>(members.size());
                while (memberParticle_.size() % kLanes != 0) {
                    memberParticle_.push_back(members[0]);
                    initialShape_.memberRest.Add(Vector3(0.0f));
                }
                const float meanVariance = (covariance[0][0] + covariance[1][1] + covariance[2][2]) / 3.0f;
                const bool solid =
                    glm::determinant(covariance) > kSolidSpread * meanVariance * meanVariance * meanVariance;
                clusters_.push_back({first, static_cast<std::uint32_t>(members.size()),
                                     1.0f / static_cast<float>(members.size()), solid});
                initialShape_.covariance.push_back(covariance);
                initialShape_.covarianceInverse.push_back(solid ? glm::inverse(covariance) : glm::mat3(0.0f));
                initialShape_.rotationGain.push_back(detail::RotationGain(covariance));
                initialShape_.plasticStretch.push_back(glm::mat3(1.0f));
            }
    ResetShape();
}

void SoftBody::ResetShape() {
    rest_ = initialShape_;
    rotations_.assign(clusters_.size(), glm::identity<Quaternion>());
    rotationMatrices_.assign(clusters_.size(), detail::RotationMatrix(glm::identity<Quaternion>()));
    deformations_.assign(clusters_.size(), glm::mat3(0.0f));
    freeTime_ = 0.0f;
}

namespace {

// A cluster's members, copied out of the particle arrays: positions about the first member, and the
// share of the pull each takes (0 for padding). Their rest offsets are read in place, padded with zeros.
struct MemberBlock {
    alignas(32) float dx[kPaddedMembers], dy[kPaddedMembers], dz[kPaddedMembers];
    alignas(32) float share[kPaddedMembers];
};

// Sums over the padded members, lane by lane, then across the lanes.
struct ClusterSums {
    float sx, sy, sz;
    detail::Matrix3 a; // a_rk = sum of d_r * q_k
};

// Each row's lanes added up, always in the same order.
template <int Rows>
[[gnu::always_inline]] inline void SumLanes(const float (&lanes)[Rows][kLanes], float (&out)[Rows]) {
    for (int k = 0; k < Rows; ++k) {
        float sum = 0.0f;
        for (int l = 0; l < kLanes; ++l)
            sum += lanes[k][l];
        out[k] = sum;
    }
}

// Inlined into the pass, so that the pass's wider build runs it too.
[[gnu::always_inline]] inline ClusterSums SumMembers(const MemberBlock& b, const float* rx, const float* ry,
                                                     const float* rz, int padded) {
    float acc[12][kLanes] = {};
    for (int m = 0; m < padded; m += kLanes)
        for (int l = 0; l < kLanes; ++l) {
            const float dx = b.dx[m + l], dy = b.dy[m + l], dz = b.dz[m + l];
            const float qx = rx[m + l], qy = ry[m + l], qz = rz[m + l];
            acc[0][l] += dx, acc[1][l] += dy, acc[2][l] += dz;
            acc[3][l] += dx * qx, acc[4][l] += dx * qy, acc[5][l] += dx * qz;
            acc[6][l] += dy * qx, acc[7][l] += dy * qy, acc[8][l] += dy * qz;
            acc[9][l] += dz * qx, acc[10][l] += dz * qy, acc[11][l] += dz * qz;
        }
    float total[12];
    SumLanes(acc, total);
    return {
        total[0],
        total[1],
        total[2],
        {{{total[3], total[4], total[5]}, {total[6], total[7], total[8]}, {total[9], total[10], total[11]}}}};
}

// One pass over the clusters, in order (each sees the corrections of those before it). The clusters'
// own type is the body's; the pass takes it as it comes.
template <class ClusterList>
PLIMMO_WIDE_LOOPS void MatchClusters(const ClusterList& clusters, const std::uint32_t* memberParticle,
                                     const float* restX, const float* restY, const float* restZ,
                                     const glm::mat3* rotationGain, Quaternion* rotations,
                                     detail::Matrix3* rotationMatrices, glm::mat3* deformations, float share,
                                     const detail::ParticleView& p) {
    float* __restrict x = p.x;
    float* __restrict y = p.y;
    float* __restrict z = p.z;
    const float* w = p.w;
    MemberBlock b;
    for (std::size_t c = 0; c < clusters.size(); ++c) {
        const auto& cluster = clusters[c];
        const std::uint32_t* index = memberParticle + cluster.first;
        const float* rx = restX + cluster.first;
        const float* ry = restY + cluster.first;
        const float* rz = restZ + cluster.first;
        const int count = static_cast<int>(cluster.count);
        const int padded = (count + kLanes - 1) / kLanes * kLanes;
        // Positions about one member, not the world origin, so far-off bodies keep their precision; the
        // rest offsets sum to zero, so the origin drops out of the deformation.
        const float ox = x[index[0]], oy = y[index[0]], oz = z[index[0]];
        bool allMovable = true;
        for (int m = 0; m < count; ++m) {
            const std::uint32_t i = index[m];
            b.dx[m] = x[i] - ox, b.dy[m] = y[i] - oy, b.dz[m] = z[i] - oz;
            b.share[m] = share;
            allMovable = allMovable && w[i] > 0.0f;
        }
        for (int m = count; m < padded; ++m)
            b.dx[m] = b.dy[m] = b.dz[m] = b.share[m] = 0.0f;

        const ClusterSums sums = SumMembers(b, rx, ry, rz, padded);
        const float cx = sums.sx * cluster.inverseCount;
        const float cy = sums.sy * cluster.inverseCount;
        const float cz = sums.sz * cluster.inverseCount;
        detail::ExtractRotation(sums.a, rotationGain[c], rotations[c], rotationMatrices[c]);
        const detail::Matrix3& r = rotationMatrices[c];
        if (deformations) {
            const auto& a = sums.a.m;
            deformations[c] =
                glm::mat3(a[0][0], a[1][0], a[2][0], a[0][1], a[1][1], a[2][1], a[0][2], a[1][2], a[2][2]);
        }

        // Each member's pull towards its place in the turned rest shape, kept in dx, dy, dz.
        float pull[3][kLanes] = {};
        for (int m = 0; m < padded; m += kLanes)
            for (int l = 0; l < kLanes; ++l) {
                const int k = m + l;
                const float qx = rx[k], qy = ry[k], qz = rz[k];
                const float gx =
                    (r.m[0][0] * qx + r.m[0][1] * qy + r.m[0][2] * qz + cx - b.dx[k]) * b.share[k];
                const float gy =
                    (r.m[1][0] * qx + r.m[1][1] * qy + r.m[1][2] * qz + cy - b.dy[k]) * b.share[k];
                const float gz =
                    (r.m[2][0] * qx + r.m[2][1] * qy + r.m[2][2] * qz + cz - b.dz[k]) * b.share[k];
                b.dx[k] = gx, b.dy[k] = gy, b.dz[k] = gz;
                pull[0][l] += gx, pull[1][l] += gy, pull[2][l] += gz;
            }
        // A free cluster must not move its own centre, or rounding in the rest offsets and the centre
        // would push the body along by a steady hair each substep, which adds up to a drift. Clusters
        // with pinned members are held from outside anyway.
        float mean[3] = {0.0f, 0.0f, 0.0f};
        if (allMovable)
            for (int d = 0; d < 3; ++d) {
                for (int l = 0; l < kLanes; ++l)
                    mean[d] += pull[d][l];
                mean[d] *= cluster.inverseCount;
            }
        for (int m = 0; m < count; ++m) {
            const std::uint32_t i = index[m];
            if (w[i] <= 0.0f) continue;
            x[i] += b.dx[m] - mean[0];
            y[i] += b.dy[m] - mean[1];
            z[i] += b.dz[m] - mean[2];
        }
    }
}

// Takes `share` of each free member's velocity relative to its cluster's rigid motion (its mean
// velocity and its turn) away.
template <class ClusterList>
PLIMMO_WIDE_LOOPS void DampClusters(const ClusterList& clusters, const std::uint32_t* memberParticle,
                                    float share, const detail::ParticleView& p) {
    alignas(32) float rx[kPaddedMembers], ry[kPaddedMembers], rz[kPaddedMembers];
    alignas(32) float ux[kPaddedMembers], uy[kPaddedMembers], uz[kPaddedMembers];
    alignas(32) float real[kPaddedMembers];
    for (const auto& cluster : clusters) {
        const std::uint32_t* index = memberParticle + cluster.first;
        const int count = static_cast<int>(cluster.count);
        const int padded = (count + kLanes - 1) / kLanes * kLanes;
        const float ox = p.x[index[0]], oy = p.y[index[0]], oz = p.z[index[0]];
        for (int m = 0; m < count; ++m) {
            const std::uint32_t i = index[m];
            rx[m] = p.x[i] - ox, ry[m] = p.y[i] - oy, rz[m] = p.z[i] - oz;
            ux[m] = p.vx[i], uy[m] = p.vy[i], uz[m] = p.vz[i];
            real[m] = 1.0f;
        }
        for (int m = count; m < padded; ++m)
            rx[m] = ry[m] = rz[m] = ux[m] = uy[m] = uz[m] = real[m] = 0.0f;
        float first[6][kLanes] = {};
        for (int m = 0; m < padded; m += kLanes)
            for (int l = 0; l < kLanes; ++l) {
                first[0][l] += rx[m + l], first[1][l] += ry[m + l], first[2][l] += rz[m + l];
                first[3][l] += ux[m + l], first[4][l] += uy[m + l], first[5][l] += uz[m + l];
            }
        float mean[6];
        SumLanes(first, mean);
        for (float& m : mean)
            m *= cluster.inverseCount;
        // Spin (sum of r x v) and inertia (sum of |r|^2 - r r^T) about the centre.
        float second[9][kLanes] = {};
        for (int m = 0; m < padded; m += kLanes)
            for (int l = 0; l < kLanes; ++l) {
                const int k = m + l;
                const float x = (rx[k] - mean[0]) * real[k], y = (ry[k] - mean[1]) * real[k],
                            z = (rz[k] - mean[2]) * real[k];
                rx[k] = x, ry[k] = y, rz[k] = z;
                second[0][l] += y * uz[k] - z * uy[k];
                second[1][l] += z * ux[k] - x * uz[k];
                second[2][l] += x * uy[k] - y * ux[k];
                second[3][l] += y * y + z * z, second[4][l] += x * x + z * z, second[5][l] += x * x + y * y;
                second[6][l] += x * y, second[7][l] += x * z, second[8][l] += y * z;
            }
        float total[9];
        SumLanes(second, total);
        // Slightly regularised: a cluster on a line has no inertia about it, and no turn about it either.
        const float regular = (total[3] + total[4] + total[5]) * 1e-3f + 1e-12f;
        const glm::mat3 inertia(total[3] + regular, -total[6], -total[7], -total[6], total[4] + regular,
                                -total[8], -total[7], -total[8], total[5] + regular);
        const Vector3 turn = glm::inverse(inertia) * Vector3(total[0], total[1], total[2]);
        for (int m = 0; m < count; ++m) {
            const std::uint32_t i = index[m];
            if (p.w[i] <= 0.0f) continue;
            const Vector3 rigid =
                Vector3(mean[3], mean[4], mean[5]) + glm::cross(turn, Vector3(rx[m], ry[m], rz[m]));
            p.vx[i] += (rigid.x - ux[m]) * share;
            p.vy[i] += (rigid.y - uy[m]) * share;
            p.vz[i] += (rigid.z - uz[m]) * share;
        }
    }
}

} // namespace

void SoftBody::SolveConstraints(const detail::Substep& substep, const detail::ParticleView& p) {
    const auto& rest = rest_.memberRest;
    MatchClusters(clusters_, memberParticle_.data(), rest.x.data(), rest.y.data(), rest.z.data(),
                  rest_.rotationGain.data(), rotations_.data(), rotationMatrices_.data(),
                  plasticCreep_ > 0.0f ? deformations_.data() : nullptr, substep.Share(stiffness_), p);
}

void SoftBody::EndSubstep(const detail::Substep& substep, const detail::ParticleView& p) {
    if (plasticCreep_ <= 0.0f) return;
    freeTime_ = HeldThisStep() ? 0.0f : freeTime_ + substep.length;
    const float creep = substep.ShareOfRate(plasticCreep_) * SettledShare();
    if (creep <= 0.0f) return;
    for (std::size_t c = 0; c < clusters_.size(); ++c) {
        if (clusters_[c].solid)
            FlowSolid(c, creep);
        else
            FlowByParticle(c, creep, p);
    }
}

float SoftBody::SettledShare() const {
    if (plasticSettle_ <= 0.0f || freeTime_ <= 0.0f) return 1.0f;
    return std::exp2(-freeTime_ / plasticSettle_);
}

void SoftBody::EndStep(float stepLength, const detail::ParticleView& p) {
    if (viscosity_ > 0.0f) DampWithinClusters(detail::Substep{stepLength}.ShareOfRate(viscosity_), p);
}

void SoftBody::DampWithinClusters(float share, const detail::ParticleView& p) const {
    DampClusters(clusters_, memberParticle_.data(), share, p);
}

void SoftBody::FlowSolid(std::size_t c, float creep) {
    const glm::mat3 r = glm::mat3_cast(rotations_[c]);
    // The best linear fit of the rest shape to the particles, with the rotation taken out.
    glm::mat3 stretch = glm::transpose(r) * (deformations_[c] * rest_.covarianceInverse[c]);
    stretch = 0.5f * (stretch + glm::transpose(stretch));
    const float strain = FrobeniusDistanceFromIdentity(stretch);
    if (strain <= plasticYield_) return;
    // Past the yield the stretch flows whole into the rest shape (at the creep's pace). Flowing only
    // the part beyond the yield would leave every yielded cluster pulling at the yield strain, a stress
    // the overlapping clusters never balance, and the body would creep on for ever.
    glm::mat3 flow = glm::mat3(1.0f) + (stretch - glm::mat3(1.0f)) * creep;
    const float det = glm::determinant(flow);
    if (det < 0.01f) return;
    // Flow keeps the cluster's volume: slime is stretched thin, not made more of.
    flow *= 1.0f / std::cbrt(det);
    const glm::mat3 total = flow * rest_.plasticStretch[c];
    if (FrobeniusDistanceFromIdentity(total) > plasticLimit_) return;
    rest_.plasticStretch[c] = total;
    const Cluster& cluster = clusters_[c];
    for (std::uint32_t m = cluster.first; m < cluster.first + cluster.count; ++m)
        rest_.memberRest.Set(m, flow * rest_.memberRest.At(m));
    rest_.covariance[c] = flow * rest_.covariance[c] * glm::transpose(flow);
    rest_.covarianceInverse[c] = glm::inverse(rest_.covariance[c]);
    rest_.rotationGain[c] = detail::RotationGain(rest_.covariance[c]);
}

void SoftBody::FlowByParticle(std::size_t c, float creep, const detail::ParticleView& p) {
    const Cluster& cluster = clusters_[c];
    Vector3 centre(0.0f);
    for (std::uint32_t m = cluster.first; m < cluster.first + cluster.count; ++m)
        centre += p.Position(memberParticle_[m]);
    centre *= cluster.inverseCount;
    const glm::mat3 unrotate = glm::transpose(glm::mat3_cast(rotations_[c]));
    const float yieldDistance = plasticYield_ * spacing_;
    const float limitDistance = plasticLimit_ * spacing_;
    Vector3 shift(0.0f);
    for (std::uint32_t m = cluster.first; m < cluster.first + cluster.count; ++m) {
        const Vector3 off = unrotate * (p.Position(memberParticle_[m]) - centre) - rest_.memberRest.At(m);
        const float distance = glm::length(off);
        if (distance <= yieldDistance) continue;
        const Vector3 moved = rest_.memberRest.At(m) + off * creep; // whole, as in FlowSolid
        if (glm::length(moved - initialShape_.memberRest.At(m)) > limitDistance) continue;
        rest_.memberRest.Set(m, moved);
    }
    // Offsets must keep summing to zero for the cluster's centre to stay its mean.
    for (std::uint32_t m = cluster.first; m < cluster.first + cluster.count; ++m)
        shift += rest_.memberRest.At(m);
    shift *= cluster.inverseCount;
    glm::mat3 covariance(0.0f);
    for (std::uint32_t m = cluster.first; m < cluster.first + cluster.count; ++m) {
        const Vector3 q = rest_.memberRest.At(m) - shift;
        rest_.memberRest.Set(m, q);
        covariance += glm::outerProduct(q, q);
    }
    rest_.covariance[c] = covariance;
    rest_.rotationGain[c] = detail::RotationGain(covariance);
}

void SoftBody::ComputeParticleRotations(std::span<Quaternion> out) const {
    assert(static_cast<int>(out.size()) >= ParticleCount());
    std::fill(out.begin(), out.end(), Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
    for (std::size_t c = 0; c < clusters_.size(); ++c) {
        const Cluster& cluster = clusters_[c];
        for (std::uint32_t m = cluster.first; m < cluster.first + cluster.count; ++m) {
            Quaternion& sum = out[memberParticle_[m]];
            const Quaternion q = rotations_[c];
            // q and -q are the same turn; add them on one side so they do not cancel.
            sum = sum + (glm::dot(sum, q) < 0.0f ? -q : q);
        }
    }
    for (Quaternion& q : out)
        q = glm::dot(q, q) > 0.0f ? glm::normalize(q) : glm::identity<Quaternion>();
}

std::vector<SoftBody::Embedding> SoftBody::Embed(std::span<const Vector3> restPoints) const {
    std::vector<Embedding> out;
    out.reserve(restPoints.size());
    const Quaternion unrotate = glm::inverse(lattice_.rotation);
    for (const Vector3& point : restPoints) {
        // In lattice units, 0 at the first particle's place.
        const Vector3 local = (unrotate * (point - lattice_.position) - lattice_.origin) / lattice_.spacing;
        const glm::ivec3 cell = NearestWholeCell(local);
        // Outside [0, 1] when the point lies beyond its cell (a drawn mesh larger than the body's):
        // the blend then reaches out past the corners, still following the lattice.
        const Vector3 f = local - Vector3(cell);
        Embedding e;
        for (int corner = 0; corner < 8; ++corner) {
            const glm::ivec3 d(corner & 1, (corner >> 1) & 1, corner >> 2);
            e.particles[corner] = static_cast<std::uint32_t>(lattice_.particleAt[lattice_.Slot(cell + d)]);
            e.weights[corner] =
                (d.x ? f.x : 1.0f - f.x) * (d.y ? f.y : 1.0f - f.y) * (d.z ? f.z : 1.0f - f.z);
        }
        out.push_back(e);
    }
    return out;
}

bool SoftBody::WholeCell(glm::ivec3 cell) const {
    if (glm::any(glm::lessThan(cell, glm::ivec3(0))) ||
        glm::any(glm::greaterThan(cell, lattice_.dimensions - 2)))
        return false;
    for (int corner = 0; corner < 8; ++corner)
        if (lattice_
                .particleAt[lattice_.Slot(cell + glm::ivec3(corner & 1, (corner >> 1) & 1, corner >> 2))] < 0)
            return false;
    return true;
}

glm::ivec3 SoftBody::NearestWholeCell(Vector3 local) const {
    const glm::ivec3 own = glm::clamp(glm::ivec3(glm::floor(local)), glm::ivec3(0), lattice_.dimensions - 2);
    if (WholeCell(own)) return own;
    // A point the filling did not see (of another mesh than the body's): the whole cell whose centre is
    // nearest.
    glm::ivec3 best = own;
    float bestDistance = std::numeric_limits<float>::max();
    const glm::ivec3 last = lattice_.dimensions - 2;
    for (int z = 0; z <= last.z; ++z)
        for (int y = 0; y <= last.y; ++y)
            for (int x = 0; x <= last.x; ++x) {
                const glm::ivec3 cell(x, y, z);
                const float distance = glm::distance(Vector3(cell) + 0.5f, local);
                if (distance < bestDistance && WholeCell(cell)) {
                    bestDistance = distance;
                    best = cell;
                }
            }
    return best;
}

} // namespace engine
