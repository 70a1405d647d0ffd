#pragma once
// Shapes and measures shared by the soft-body tests.

#include "engine/softbody/SkinnedMesh.h"
#include "engine/softbody/SoftBody.h"
#include "engine/softbody/Solver.h"
#include "engine/softbody/TriangleMesh.h"

#include <span>
#include <vector>

namespace engine::softbodytest {

inline Vector3 Centroid(std::span<const Vector3> points) {
    Vector3 sum(0.0f);
    for (const Vector3& p : points)
        sum += p;
    return sum / static_cast<float>(points.size());
}

inline float LargestDistanceFrom(std::span<const Vector3> points, Vector3 centre) {
    float largest = 0.0f;
    for (const Vector3& p : points)
        largest = std::max(largest, glm::distance(p, centre));
    return largest;
}

inline float Extent(std::span<const Vector3> points, int axis) {
    float low = points[0][axis], high = points[0][axis];
    for (const Vector3& p : points) {
        low = std::min(low, p[axis]);
        high = std::max(high, p[axis]);
    }
    return high - low;
}

inline bool AllFinite(std::span<const Vector3> points) {
    for (const Vector3& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    return true;
}

inline float LargestMove(std::span<const Vector3> a, std::span<const Vector3> b) {
    float largest = 0.0f;
    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, glm::distance(a[i], b[i]));
    return largest;
}

// A body and the mesh it was filled from, skinned, so a test can measure the enclosed volume as drawn.
struct MeshedBody {
    TriangleMesh mesh;
    ActorId id;
    SkinnedMesh skin;

    MeshedBody(Solver& solver, TriangleMesh shape, SoftBodyDef def) : mesh(std::move(shape)) {
        def.vertices = mesh.vertices;
        def.triangles = mesh.triangles;
        id = solver.CreateBody(def);
        if (const Actor* actor = solver.GetActor(id))
            skin.Bind(mesh.vertices, mesh.triangles, actor->InitialPositions());
    }

    float Volume(Solver& solver) {
        skin.Deform(solver.GetActor(id)->Positions());
        return TriangleMesh::Volume(skin.Positions(), skin.Triangles());
    }
};

// Zero-mean velocities that vary from particle to particle, the same on every run.
inline void Stir(Actor& actor, float speed) {
    std::vector<Vector3> v(actor.ParticleCount());
    for (int i = 0; i < actor.ParticleCount(); ++i)
        v[i] = Vector3(std::sin(i * 1.7f), std::cos(i * 2.3f), std::sin(i * 0.9f + 1.0f)) * speed;
    const Vector3 mean = Centroid(v);
    for (int i = 0; i < actor.ParticleCount(); ++i)
        actor.SetVelocity(i, v[i] - mean);
}

} // namespace engine::softbodytest
