#pragma once
// Questions the content tests ask of a mesh: is it closed, how big is it, what covers a point of its
// silhouette, what colour is its front there.

#include "engine/render/Mesh.h"

#include <map>
#include <optional>
#include <utility>

namespace plimmo::test {

// Every edge a -> b of a triangle is matched by an edge b -> a of another: the surface is closed and
// its faces agree on which side is out.
inline bool IsClosed(const engine::Mesh& mesh) {
    std::map<std::pair<int, int>, int> edges;
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        for (int e = 0; e < 3; ++e)
            ++edges[{t[i + e], t[i + (e + 1) % 3]}];
    for (const auto& [edge, count] : edges) {
        auto reverse = edges.find({edge.second, edge.first});
        if (reverse == edges.end() || reverse->second != count) return false;
    }
    return true;
}

// The enclosed volume; positive when the faces point outwards.
inline float Volume(const engine::Mesh& mesh) {
    double volume = 0.0;
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        volume += glm::dot(v[t[i]], glm::cross(v[t[i + 1]], v[t[i + 2]]));
    return static_cast<float>(volume / 6.0);
}

// Whether the mesh covers (x, y) seen straight from the front (any triangle over the point).
inline bool Covers(const engine::Mesh& mesh, engine::Vector2 p) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const engine::Vector2 a(v[t[i]]), b(v[t[i + 1]]), c(v[t[i + 2]]);
        const float d1 = (p.x - b.x) * (a.y - b.y) - (a.x - b.x) * (p.y - b.y);
        const float d2 = (p.x - c.x) * (b.y - c.y) - (b.x - c.x) * (p.y - c.y);
        const float d3 = (p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y);
        const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

// The colour of the front vertex nearest to (x, y) (the front faces -z).
inline std::optional<engine::Color> FrontColorNear(const engine::Mesh& mesh, engine::Vector2 p) {
    std::optional<engine::Color> best;
    float nearest = INFINITY;
    for (int i = 0; i < mesh.vertexCount(); ++i) {
        const engine::Vector3& q = mesh.vertices()[static_cast<std::size_t>(i)];
        if (q.z >= 0.0f) continue;
        const float d = glm::length(engine::Vector2(q) - p);
        if (d < nearest) {
            nearest = d;
            best = mesh.colors()[static_cast<std::size_t>(i)];
        }
    }
    return best;
}

} // namespace plimmo::test
