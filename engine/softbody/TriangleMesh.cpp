/*
 * Builds box and sphere meshes and measures the volume a mesh encloses. RoundedBox walks the six
 * faces of a cube's integer grid and asks GridWelder for each quad corner; the welder makes a
 * vertex the first time a grid point is seen and returns the same index after that. Sphere goes
 * through the same path, with the radius equal to every half extent.
 */
#include "engine/softbody/TriangleMesh.h"

#include <map>
#include <tuple>

namespace engine {

namespace {

// Welds the points of a cube's surface grid by their integer coordinates.
class GridWelder {
public:
    GridWelder(TriangleMesh& mesh, Vector3 halfExtents, float radius, int segments)
        : mesh_(mesh), halfExtents_(halfExtents), radius_(radius), segments_(segments) {}

    // Keyed on integers, so faces meeting at an edge share vertices without comparing floats:
    // segments = 1 gives 8 vertices, not 24.
    std::uint32_t Vertex(glm::ivec3 cell) {
        const auto key = std::make_tuple(cell.x, cell.y, cell.z);
        auto found = index_.find(key);
        if (found != index_.end()) return found->second;
        const auto index = static_cast<std::uint32_t>(mesh_.vertices.size());
        mesh_.vertices.push_back(Place(cell));
        index_.emplace(key, index);
        return index;
    }

private:
    // The grid point on the box surface, pushed out to the rounded surface around the inner box.
    Vector3 Place(glm::ivec3 cell) const {
        // Maps 0..segments_ to -1..1: with 4 segments, cell 3 gives 0.5.
        const Vector3 onCube = Vector3(cell) / static_cast<float>(segments_) * 2.0f - 1.0f;
        const Vector3 onBox = onCube * halfExtents_;
        // With radius 0, inner would equal onBox and normalize would divide by zero length.
        if (radius_ <= 0.0f) return onBox;
        const Vector3 inner = glm::clamp(onBox, -(halfExtents_ - radius_), halfExtents_ - radius_);
        return inner + glm::normalize(onBox - inner) * radius_;
    }

    TriangleMesh& mesh_;
    Vector3 halfExtents_;
    float radius_;
    int segments_;
    std::map<std::tuple<int, int, int>, std::uint32_t> index_;
};

} // namespace

TriangleMesh TriangleMesh::RoundedBox(Vector3 halfExtents, float radius, int segments) {
    TriangleMesh mesh;
    segments = std::max(segments, 1);
    // A larger radius would turn the inner box inside out. Half extents must not be negative, as
    // std::clamp needs its low bound no higher than its high one.
    radius = std::clamp(radius, 0.0f, std::min({halfExtents.x, halfExtents.y, halfExtents.z}));
    GridWelder welder(mesh, halfExtents, radius, segments);
    for (int axis = 0; axis < 3; ++axis) {
        // u, v, axis form a right-handed frame, so (u, v) quads face +axis.
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < segments; ++i) {
                for (int j = 0; j < segments; ++j) {
                    glm::ivec3 corner[4];
                    const int du[4] = {0, 1, 1, 0};
                    const int dv[4] = {0, 0, 1, 1};
                    for (int k = 0; k < 4; ++k) {
                        corner[k][axis] = side * segments;
                        corner[k][u] = i + du[k];
                        corner[k][v] = j + dv[k];
                    }
                    std::uint32_t q[4];
                    for (int k = 0; k < 4; ++k)
                        q[k] = welder.Vertex(corner[k]);
                    // The side at 0 faces -axis, so its triangles take the reverse order to stay
                    // counter-clockwise from outside.
                    if (side == 1)
                        mesh.triangles.insert(mesh.triangles.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
                    else
                        mesh.triangles.insert(mesh.triangles.end(), {q[0], q[2], q[1], q[0], q[3], q[2]});
                }
            }
        }
    }
    return mesh;
}

TriangleMesh TriangleMesh::Sphere(float radius, int segments) {
    return RoundedBox(Vector3(radius), radius, segments);
}

float TriangleMesh::Volume(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles) {
    double volume = 0.0;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const glm::dvec3 a(vertices[triangles[t]]);
        const glm::dvec3 b(vertices[triangles[t + 1]]);
        const glm::dvec3 c(vertices[triangles[t + 2]]);
        // Six times the signed volume of the tetrahedron from the origin to the triangle; on a
        // closed mesh the parts outside cancel.
        volume += glm::dot(a, glm::cross(b, c));
    }
    return static_cast<float>(volume / 6.0);
}

} // namespace engine
