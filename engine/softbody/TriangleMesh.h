#pragma once
// A closed triangle mesh held in plain arrays: what a SoftBody is filled from and what a SkinnedMesh
// deforms. A value type; the shape makers build the meshes the demo, the tests and the benchmarks use.

#include "engine/base/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct TriangleMesh {
    std::vector<Vector3> vertices;
    // Three vertex indices per triangle, counter-clockwise seen from outside.
    std::vector<std::uint32_t> triangles;

    // A box with rounded edges and corners, centred on the origin: `halfExtents` per axis, corners of
    // `radius` (0 for sharp, the smallest half extent for a capsule-like or round shape), `segments`
    // rows of quads along each side of each face (at least 1). Shared vertices are welded.
    static TriangleMesh RoundedBox(Vector3 halfExtents, float radius, int segments);
    // A sphere made as a fully rounded box; `segments` as above.
    static TriangleMesh Sphere(float radius, int segments);

    // The enclosed volume of a closed mesh (negative when the triangles face inwards).
    static float Volume(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles);
    float Volume() const { return Volume(vertices, triangles); }
};

} // namespace engine
