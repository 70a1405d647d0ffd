#include "scenes/content/SphereBuilder.h"

#include "engine/softbody/TriangleMesh.h"

#include <numbers>

namespace plimmo {

namespace {

// The welded sphere comes from a cube pushed straight out, which crowds the points towards the cube's
// corners. Spacing the cube's rows by equal angles instead evens them out, so fine lines of paint
// (seams, bands) look the same all over.
engine::Vector3 EvenlySpaced(engine::Vector3 vertex, float radius) {
    const engine::Vector3 a = glm::abs(vertex);
    const engine::Vector3 onCube = vertex / std::max({a.x, a.y, a.z});
    const engine::Vector3 warped = glm::tan(onCube * (std::numbers::pi_v<float> / 4.0f));
    return glm::normalize(warped) * radius;
}

} // namespace

std::shared_ptr<engine::Mesh>
SphereBuilder::Build(float radius, int segments, const SurfacePaint& paint,
                     const std::function<engine::Vector3(engine::Vector3)>& reshape) {
    engine::TriangleMesh round = engine::TriangleMesh::Sphere(radius, std::max(segments, 1));
    std::vector<engine::Color> colors;
    std::vector<engine::Vector2> uv;
    colors.reserve(round.vertices.size());
    uv.reserve(round.vertices.size());
    for (engine::Vector3& vertex : round.vertices) {
        vertex = EvenlySpaced(vertex, radius);
        if (reshape) vertex = reshape(vertex);
        colors.push_back(paint({vertex, {vertex.x, vertex.y}, 0.0f}));
        uv.emplace_back(vertex.x / (2.0f * radius) + 0.5f, vertex.y / (2.0f * radius) + 0.5f);
    }
    // The round mesh winds its faces with their normals outwards, as engine::Mesh does.
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(round.vertices));
    mesh->SetTriangles(std::vector<int>(round.triangles.begin(), round.triangles.end()));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(colors));
    mesh->RecalculateNormals();
    return mesh;
}

} // namespace plimmo
