#pragma once
// Which points of a cubic lattice lie inside a closed triangle mesh. Used once when a body is made.

#include "engine/base/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine::detail {

struct LatticeFill {
    Vector3 origin{0.0f}; // position of lattice cell (0, 0, 0)
    float spacing = 0.0f;
    glm::ivec3 dimensions{0};      // cells per axis
    std::vector<glm::ivec3> cells; // the cells inside, in x-fastest order
};

// Cells centred on the mesh's bounds, `spacing` apart, with `margin` more on every side. A cell is inside
// when the mesh winds around it (a signed count of crossings along a ray), so meshes of either
// orientation fill. Returns false when the lattice would have more than `mostCells` cells.
bool FillLattice(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles, float spacing,
                 int margin, long mostCells, LatticeFill& out);

} // namespace engine::detail
