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

// A body and the mesh it was filled from, embedded in it as it is drawn, so a test can measure the
// enclosed volume as a person sees it.
struct MeshedBody {
    TriangleMesh mesh;
    ActorId id;
    SkinnedMesh skin;

    MeshedBody(Solver& solver, TriangleMesh shape, SoftBodyDef def) : mesh(std::move(shape)) {
        def.vertices = mesh.vertices;
        def.triangles = mesh.triangles;
        id = solver.CreateBody(def);
        if (const SoftBody* body = solver.GetBody(id))
            skin.BindEmbedded(mesh.vertices, mesh.triangles, body->Embed(mesh.vertices),
                              static_cast<std::size_t>(body->ParticleCount()));
    }

    float Volume(Solver& solver) {
        skin.Deform(solver.GetActor(id)->Positions());
        return TriangleMesh::Volume(skin.Positions(), skin.Triangles());
    }
};

// A body shaped and made like a shape slime: a puffy slab 3.6 x 3.2 x 1.3 (its front facing -z, where
// the camera is), as stiff as those slimes; `creep` 1 keeps a pulled shape.
inline SoftBodyDef SlimeDef(float creep) {
    SoftBodyDef def;
    def.particleSpacing = 0.25f;
    def.stiffness = 0.35f;
    def.plasticYield = 0.03f;
    def.plasticCreep = creep;
    return def;
}
inline TriangleMesh SlimeSlab() {
    return TriangleMesh::RoundedBox(Vector3(1.8f, 1.6f, 0.65f), 0.6f, 6);
}

// What a finger does to a slime: every particle within `radius` of `centre` in x and y is held at its
// own x and y and the depth `z`. Returns how many.
inline int GrabDisc(ParticleHandle& handle, const Actor& actor, Vector2 centre, float radius, float z) {
    int taken = 0;
    for (int i = 0; i < actor.ParticleCount(); ++i) {
        const Vector3 p = actor.Position(i);
        if (glm::distance(Vector2(p.x, p.y), centre) < radius)
            taken += handle.AddParticle(i, Vector3(p.x, p.y, z)) ? 1 : 0;
    }
    return taken;
}

inline float LargestSpeed(const Actor& actor) {
    float largest = 0.0f;
    for (int i = 0; i < actor.ParticleCount(); ++i)
        largest = std::max(largest, glm::length(actor.Velocity(i)));
    return largest;
}

// The speed of the actor's centre of mass (its particles' mean velocity).
inline float CentreSpeed(const Actor& actor) {
    Vector3 sum(0.0f);
    for (int i = 0; i < actor.ParticleCount(); ++i)
        sum += actor.Velocity(i);
    return glm::length(sum) / static_cast<float>(actor.ParticleCount());
}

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
