#pragma once
// A soft sheet: a grid of particles held by distance constraints along the grid lines (stretch), across
// each cell's diagonals (shear, so cells keep their shape and a dragged sheet does not fold flat or turn
// over) and across two cells (bending), optionally pinned at its border and pulled back towards its made
// shape. Particle index = row * columns + column; row 0 is the sheet's bottom edge (lowest y), column 0
// its left edge. The grid is the constraints: every run of them along or across the rows is one tight
// loop over neighbouring particles, solved several at a time.
//
// Made by Solver::CreateSheet from a SoftSheetDef, owned and destroyed by the Solver; see Actor.

#include "engine/softbody/Actor.h"
#include "engine/softbody/SoftSheetDef.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class SoftSheet final : public Actor {
public:
    // Null, with a log line naming the field, when the def is not valid.
    static std::unique_ptr<SoftSheet> Build(const SoftSheetDef& def);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int Index(int column, int row) const { return row * columns_ + column; }
    int ConstraintCount() const;

    // Two counter-clockwise triangles (seen from +z) per grid cell, for drawing the sheet itself.
    static std::vector<std::uint32_t> GridTriangles(int columns, int rows);

protected:
    void SolveConstraints(const detail::Substep& substep, const detail::ParticleView& particles) override;
    void ResetShape() override {}

private:
    // The kinds of constraint, by where the second particle is from the first: one or two columns on,
    // one or two rows up, or one diagonally up and on (rising) or up and back (falling).
    enum Kind { kAlong, kAcross, kRising, kFalling, kAlongTwo, kAcrossTwo, kKinds };

    SoftSheet(const SoftSheetDef& def, std::vector<Vector3> positions, std::vector<float> inverseMasses);
    void MeasureRestLengths();
    // Constraints `step` columns (or rows) apart.
    void SolveAlongRows(const detail::ParticleView& particles, int step, float share) const;
    void SolveAcrossRows(const detail::ParticleView& particles, int step, float share) const;
    void SolveShear(const detail::ParticleView& particles, float share) const;
    void PullToRest(const detail::ParticleView& particles, float share) const;

    int columns_;
    int rows_;
    float stretchStiffness_;
    float shearStiffness_;
    float bendStiffness_;
    float restPull_;
    // Per kind, the rest length of each constraint at the index of its first particle.
    std::vector<float> restLength_[kKinds];
};

} // namespace engine
