#include "engine/softbody/SoftSheet.h"

#include "engine/base/Log.h"
#include "engine/softbody/detail/ParticleArrays.h"
#include "engine/softbody/detail/Simd.h"
#include "engine/softbody/detail/Substep.h"

#include <string>

namespace engine {

namespace {

constexpr int kMostParticles = 1 << 20;

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool InUnitRange(float v) {
    return v >= 0.0f && v <= 1.0f;
}

const char* InvalidField(const SoftSheetDef& def) {
    if (def.columns < 2 || def.rows < 2) return "columns and rows (need at least 2 each)";
    if (static_cast<long>(def.columns) * def.rows > kMostParticles)
        return "columns and rows (more than 1,048,576 particles)";
    if (!(def.size.x > 0.0f && def.size.y > 0.0f) || !std::isfinite(def.size.x) || !std::isfinite(def.size.y))
        return "size (width and height must be above 0)";
    if (!Finite(def.position)) return "position (not finite)";
    if (!(glm::length(def.rotation) > 0.5f)) return "rotation (not a rotation)";
    if (!(def.particleMass > 0.0f) || !std::isfinite(def.particleMass))
        return "particleMass (must be above 0)";
    if (!(def.stretchStiffness > 0.0f && def.stretchStiffness <= 1.0f))
        return "stretchStiffness (must be in (0, 1])";
    if (!InUnitRange(def.shearStiffness)) return "shearStiffness (must be in [0, 1])";
    if (!InUnitRange(def.bendStiffness)) return "bendStiffness (must be in [0, 1])";
    if (!InUnitRange(def.restPull)) return "restPull (must be in [0, 1])";
    if (!(def.tetherStretch == 0.0f || (def.tetherStretch >= 1.0f && std::isfinite(def.tetherStretch))))
        return "tetherStretch (must be 0, or 1 or more)";
    return nullptr;
}

} // namespace

std::unique_ptr<SoftSheet> SoftSheet::Build(const SoftSheetDef& def) {
    if (const char* bad = InvalidField(def)) {
        Log::Error(std::string("softbody: SoftSheetDef.") + bad + "; no sheet made");
        return nullptr;
    }
    const Quaternion rotation = glm::normalize(def.rotation);
    const Vector2 cell = def.size / Vector2(def.columns - 1, def.rows - 1);
    std::vector<Vector3> positions;
    std::vector<float> inverseMasses;
    positions.reserve(static_cast<std::size_t>(def.columns) * def.rows);
    for (int row = 0; row < def.rows; ++row)
        for (int column = 0; column < def.columns; ++column) {
            const Vector3 local(column * cell.x - def.size.x * 0.5f, row * cell.y - def.size.y * 0.5f, 0.0f);
            positions.push_back(def.position + rotation * local);
            const bool border = row == 0 || column == 0 || row == def.rows - 1 || column == def.columns - 1;
            inverseMasses.push_back(def.pinBorder && border ? 0.0f : 1.0f / def.particleMass);
        }
    std::unique_ptr<SoftSheet> sheet(new SoftSheet(def, std::move(positions), std::move(inverseMasses)));
    sheet->tetherStretch_ = def.tetherStretch;
    sheet->MeasureRestLengths();
    return sheet;
}

void SoftSheet::MeasureRestLengths() {
    // Measured on the made grid, not taken from the cell size, so a sheet left alone does not move by
    // a hair.
    const std::span<const Vector3> rest = InitialPositions();
    const struct {
        Kind kind;
        int dc, dr; // the second particle, from the first
    } offsets[] = {{kAlong, 1, 0}, {kAcross, 0, 1}, {kRising, 1, 1}, {kAlongTwo, 2, 0}, {kAcrossTwo, 0, 2}};
    for (const auto& o : offsets) {
        std::vector<float>& lengths = restLength_[o.kind];
        lengths.assign(rest.size(), 0.0f);
        for (int row = 0; row + o.dr < rows_; ++row)
            for (int column = 0; column + o.dc < columns_; ++column)
                lengths[Index(column, row)] =
                    glm::distance(rest[Index(column, row)], rest[Index(column + o.dc, row + o.dr)]);
    }
    std::vector<float>& falling = restLength_[kFalling];
    falling.assign(rest.size(), 0.0f);
    for (int row = 0; row + 1 < rows_; ++row)
        for (int column = 1; column < columns_; ++column)
            falling[Index(column, row)] =
                glm::distance(rest[Index(column, row)], rest[Index(column - 1, row + 1)]);
}

SoftSheet::SoftSheet(const SoftSheetDef& def, std::vector<Vector3> positions,
                     std::vector<float> inverseMasses)
    : Actor(ActorKind::Sheet, std::move(positions), std::move(inverseMasses),
            std::min(def.size.x / (def.columns - 1), def.size.y / (def.rows - 1))),
      columns_(def.columns), rows_(def.rows), stretchStiffness_(def.stretchStiffness),
      shearStiffness_(def.shearStiffness), bendStiffness_(def.bendStiffness), restPull_(def.restPull) {}

int SoftSheet::ConstraintCount() const {
    const int c = columns_, r = rows_;
    int count = (c - 1) * r + c * (r - 1); // stretch
    if (shearStiffness_ > 0.0f) count += 2 * (c - 1) * (r - 1);
    if (bendStiffness_ > 0.0f) count += std::max(c - 2, 0) * r + c * std::max(r - 2, 0);
    return count;
}

namespace {

// Distance constraints between particles a0 + k * Stride and b0 + k * Stride, k < n, all of one rest
// length. No particle may appear twice in a run: the run is then solved for all k at once, which the
// compiler turns into a few particles a step (no branches, particles of a run apart in memory).
// The two ends of a run's constraints never meet, so each is its own unaliased array (the compiler
// takes that from parameters only).
template <int Stride>
PLIMMO_WIDE_LOOPS void SolveRunOf(float* __restrict xa, float* __restrict ya, float* __restrict za,
                                  const float* __restrict wa, float* __restrict xb, float* __restrict yb,
                                  float* __restrict zb, const float* __restrict wb,
                                  const float* __restrict rest, int n, float share) {
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i) * Stride;
        const float dx = xb[k] - xa[k], dy = yb[k] - ya[k], dz = zb[k] - za[k];
        const float weight = wa[k] + wb[k];
        const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
        // Divided without a branch: a pinned pair or two particles on one spot get 0.
        const bool solvable = (weight > 0.0f) & (length > 1.0e-9f);
        const float f = share * (length - rest[k]) / std::max(length * weight, 1.0e-12f);
        const float g = solvable ? f : 0.0f;
        const float ga = g * wa[k], gb = g * wb[k];
        xa[k] += dx * ga, ya[k] += dy * ga, za[k] += dz * ga;
        xb[k] -= dx * gb, yb[k] -= dy * gb, zb[k] -= dz * gb;
    }
}

// Distance constraints between particles a0 + k * Stride and b0 + k * Stride, k < n, each with the rest
// length `rest` keeps at its first particle. No particle may appear twice in a run: the run is then
// solved for all k at once, which the compiler turns into a few particles a step.
template <int Stride>
void SolveRun(const detail::ParticleView& p, const std::vector<float>& rest, int a0, int b0, int n,
              float share) {
    SolveRunOf<Stride>(p.x + a0, p.y + a0, p.z + a0, p.w + a0, p.x + b0, p.y + b0, p.z + b0, p.w + b0,
                       rest.data() + a0, n, share);
}

} // namespace

void SoftSheet::SolveAlongRows(const detail::ParticleView& p, int step, float share) const {
    const std::vector<float>& rest = restLength_[step == 1 ? kAlong : kAlongTwo];
    // In each row, constraints from columns whose place in a run of 2 * step is below step, then the
    // others: neither half shares a particle within itself.
    for (int row = 0; row < rows_; ++row)
        for (int start = 0; start < 2 * step; ++start) {
            const int n = (columns_ - step - start + 2 * step - 1) / (2 * step);
            if (n <= 0) continue;
            const int a0 = Index(start, row);
            if (step == 1)
                SolveRun<2>(p, rest, a0, a0 + 1, n, share);
            else
                SolveRun<4>(p, rest, a0, a0 + 2, n, share);
        }
}

void SoftSheet::SolveAcrossRows(const detail::ParticleView& p, int step, float share) const {
    // Row by row: a whole row's constraints to the row `step` above share no particle. Rows whose place
    // in a run of 2 * step is below step first, then the others.
    const std::vector<float>& rest = restLength_[step == 1 ? kAcross : kAcrossTwo];
    for (int half = 0; half < 2; ++half)
        for (int row = 0; row + step < rows_; ++row)
            if ((row % (2 * step) < step) == (half == 0))
                SolveRun<1>(p, rest, Index(0, row), Index(0, row + step), columns_, share);
}

void SoftSheet::SolveShear(const detail::ParticleView& p, float share) const {
    for (int row = 0; row + 1 < rows_; ++row) {
        SolveRun<1>(p, restLength_[kRising], Index(0, row), Index(1, row + 1), columns_ - 1, share);
        SolveRun<1>(p, restLength_[kFalling], Index(1, row), Index(0, row + 1), columns_ - 1, share);
    }
}

void SoftSheet::SolveConstraints(const detail::Substep& substep, const detail::ParticleView& p) {
    const float stretch = substep.Share(stretchStiffness_);
    SolveAlongRows(p, 1, stretch);
    SolveAcrossRows(p, 1, stretch);
    if (shearStiffness_ > 0.0f) SolveShear(p, substep.Share(shearStiffness_));
    if (bendStiffness_ > 0.0f) {
        const float bend = substep.Share(bendStiffness_);
        SolveAlongRows(p, 2, bend);
        SolveAcrossRows(p, 2, bend);
    }
    if (restPull_ > 0.0f) PullToRest(p, substep.Share(restPull_));
}

namespace {

PLIMMO_WIDE_LOOPS void PullArraysToRest(float* __restrict x, float* __restrict y, float* __restrict z,
                                        const float* __restrict w, const Vector3* __restrict rest, int count,
                                        float pull) {
    for (int i = 0; i < count; ++i) {
        const float share = w[i] > 0.0f ? pull : 0.0f;
        x[i] += (rest[i].x - x[i]) * share;
        y[i] += (rest[i].y - y[i]) * share;
        z[i] += (rest[i].z - z[i]) * share;
    }
}

} // namespace

void SoftSheet::PullToRest(const detail::ParticleView& p, float pull) const {
    PullArraysToRest(p.x, p.y, p.z, p.w, InitialPositions().data(), p.count, pull);
}

std::vector<std::uint32_t> SoftSheet::GridTriangles(int columns, int rows) {
    std::vector<std::uint32_t> triangles;
    if (columns < 2 || rows < 2) return triangles;
    triangles.reserve(static_cast<std::size_t>(columns - 1) * (rows - 1) * 6);
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column + 1 < columns; ++column) {
            const auto a = static_cast<std::uint32_t>(row * columns + column);
            const auto b = a + 1;
            const auto c = a + static_cast<std::uint32_t>(columns);
            const auto d = c + 1;
            triangles.insert(triangles.end(), {a, b, d, a, d, c});
        }
    return triangles;
}

} // namespace engine
