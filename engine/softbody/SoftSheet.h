#pragma once
// A soft sheet: a grid of particles held by distance constraints along the grid lines (stretch) and
// across two cells (bending), optionally pinned at its border and pulled back towards its made shape.
// Particle index = row * columns + column; row 0 is the sheet's bottom edge (lowest y), column 0 its
// left edge. Constraints live in flat arrays solved in one tight loop per kind.
//
// Made by Solver::CreateSheet from a SoftSheetDef, owned and destroyed by the Solver; see Actor.

#include "engine/softbody/Actor.h"
#include "engine/softbody/SoftSheetDef.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class SoftSheet final : public Actor {
public:
    // Null, with a log line naming the field, when the def is not valid.
    static std::unique_ptr<SoftSheet> Build(const SoftSheetDef& def);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int Index(int column, int row) const { return row * columns_ + column; }
    int ConstraintCount() const { return static_cast<int>(stretch_.size() + bend_.size()); }

    // Two counter-clockwise triangles (seen from +z) per grid cell, for drawing the sheet itself.
    static std::vector<std::uint32_t> GridTriangles(int columns, int rows);

protected:
    void SolveConstraints(const detail::Substep& substep, Vector3* positions,
                          const float* inverseMasses) override;
    void ResetShape() override {}

private:
    struct Distance {
        std::uint32_t a;
        std::uint32_t b;
        float rest;
    };

    SoftSheet(const SoftSheetDef& def, std::vector<Vector3> positions, std::vector<float> inverseMasses);
    void AddConstraints(int step, std::vector<Distance>& into);
    static void SolveDistances(const std::vector<Distance>& constraints, float share, Vector3* x,
                               const float* w);

    int columns_;
    int rows_;
    float stretchStiffness_;
    float bendStiffness_;
    float restPull_;
    std::vector<Distance> stretch_;
    std::vector<Distance> bend_;
};

} // namespace engine
