#include "engine/softbody/SoftSheet.h"

#include "engine/base/Log.h"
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
    if (!InUnitRange(def.bendStiffness)) return "bendStiffness (must be in [0, 1])";
    if (!InUnitRange(def.restPull)) return "restPull (must be in [0, 1])";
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
    sheet->AddConstraints(1, sheet->stretch_);
    if (def.bendStiffness > 0.0f) sheet->AddConstraints(2, sheet->bend_);
    return sheet;
}

SoftSheet::SoftSheet(const SoftSheetDef& def, std::vector<Vector3> positions,
                     std::vector<float> inverseMasses)
    : Actor(ActorKind::Sheet, std::move(positions), std::move(inverseMasses),
            std::min(def.size.x / (def.columns - 1), def.size.y / (def.rows - 1))),
      columns_(def.columns), rows_(def.rows), stretchStiffness_(def.stretchStiffness),
      bendStiffness_(def.bendStiffness), restPull_(def.restPull) {}

void SoftSheet::AddConstraints(int step, std::vector<Distance>& into) {
    const std::span<const Vector3> rest = InitialPositions();
    auto add = [&](int a, int b) {
        into.push_back(
            {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), glm::distance(rest[a], rest[b])});
    };
    // In four groups that share no particle within a group: along rows from columns whose position in
    // a run of 2 * step is below step, then from the rest, then the same up the columns. Constraints
    // next to each other in the loop are then independent, so the processor overlaps their square roots
    // and divisions instead of waiting for each correction before the next.
    for (int half = 0; half < 2; ++half)
        for (int row = 0; row < rows_; ++row)
            for (int column = 0; column + step < columns_; ++column)
                if ((column % (2 * step) < step) == (half == 0))
                    add(Index(column, row), Index(column + step, row));
    for (int half = 0; half < 2; ++half)
        for (int row = 0; row + step < rows_; ++row)
            if ((row % (2 * step) < step) == (half == 0))
                for (int column = 0; column < columns_; ++column)
                    add(Index(column, row), Index(column, row + step));
}

void SoftSheet::SolveDistances(const std::vector<Distance>& constraints, float share, Vector3* x,
                               const float* w) {
    for (const Distance& c : constraints) {
        const float wa = w[c.a];
        const float wb = w[c.b];
        const float wSum = wa + wb;
        if (wSum <= 0.0f) continue;
        const Vector3 d = x[c.b] - x[c.a];
        const float length = std::sqrt(glm::dot(d, d));
        if (length < 1.0e-9f) continue;
        const Vector3 correction = d * (share * (length - c.rest) / (length * wSum));
        x[c.a] += correction * wa;
        x[c.b] -= correction * wb;
    }
}

void SoftSheet::SolveConstraints(const detail::Substep& substep, Vector3* x, const float* w) {
    SolveDistances(stretch_, substep.Share(stretchStiffness_), x, w);
    if (!bend_.empty()) SolveDistances(bend_, substep.Share(bendStiffness_), x, w);
    if (restPull_ > 0.0f) {
        const float pull = substep.Share(restPull_);
        const std::span<const Vector3> rest = InitialPositions();
        const int count = ParticleCount();
        for (int i = 0; i < count; ++i)
            if (w[i] > 0.0f) x[i] += (rest[i] - x[i]) * pull;
    }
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
