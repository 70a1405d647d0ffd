#include "engine/softbody/detail/LatticeFill.h"

#include <algorithm>

namespace engine::detail {

namespace {

struct Crossing {
    float x;
    int sign;
};

// Where the line parallel to x through (y, z) crosses the triangle, with the sign of the triangle's
// facing along x. False when it misses.
bool CrossX(const Vector3& a, const Vector3& b, const Vector3& c, float y, float z, Crossing& out) {
    const float d = (b.y - a.y) * (c.z - a.z) - (c.y - a.y) * (b.z - a.z);
    if (d == 0.0f) return false;
    const float u = ((y - a.y) * (c.z - a.z) - (c.y - a.y) * (z - a.z)) / d;
    const float v = ((b.y - a.y) * (z - a.z) - (y - a.y) * (b.z - a.z)) / d;
    if (u < 0.0f || v < 0.0f || u + v > 1.0f) return false;
    out.x = a.x + u * (b.x - a.x) + v * (c.x - a.x);
    out.sign = d > 0.0f ? 1 : -1;
    return true;
}

} // namespace

bool FillLattice(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles, float spacing,
                 int margin, long mostCells, LatticeFill& out) {
    Vector3 low(vertices[0]), high(vertices[0]);
    for (const Vector3& p : vertices) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const Vector3 extent = high - low;
    const Vector3 steps = glm::floor(extent / spacing);
    if (static_cast<double>(steps.x + 1 + 2 * margin) * (steps.y + 1 + 2 * margin) *
            (steps.z + 1 + 2 * margin) >
        static_cast<double>(mostCells))
        return false;
    const glm::ivec3 dims = glm::ivec3(steps) + 1 + 2 * margin;
    out.spacing = spacing;
    out.dimensions = dims;
    out.origin = (low + high) * 0.5f - Vector3(dims - 1) * (spacing * 0.5f);
    out.cells.clear();

    // Rays pass a hair off the lattice rows so they do not run exactly through the edges and vertices
    // of meshes that are themselves laid out on a regular grid.
    const float nudgeY = spacing * 1.3e-4f;
    const float nudgeZ = spacing * 0.7e-4f;
    std::vector<Crossing> crossings;
    for (int k = 0; k < dims.z; ++k) {
        for (int j = 0; j < dims.y; ++j) {
            const float y = out.origin.y + j * spacing + nudgeY;
            const float z = out.origin.z + k * spacing + nudgeZ;
            crossings.clear();
            for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
                Crossing c;
                if (CrossX(vertices[triangles[t]], vertices[triangles[t + 1]], vertices[triangles[t + 2]], y,
                           z, c))
                    crossings.push_back(c);
            }
            if (crossings.empty()) continue;
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            // Winding at a point = sum of the signs of the crossings beyond it.
            int beyond = 0;
            for (const Crossing& c : crossings)
                beyond += c.sign;
            std::size_t next = 0;
            for (int i = 0; i < dims.x; ++i) {
                const float x = out.origin.x + i * spacing;
                while (next < crossings.size() && crossings[next].x <= x)
                    beyond -= crossings[next++].sign;
                if (beyond != 0) out.cells.emplace_back(i, j, k);
            }
        }
    }
    return true;
}

} // namespace engine::detail
