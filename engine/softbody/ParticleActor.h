#pragma once
// ParticleActor: the component that makes one actor of the world's Solver (a SoftBody or a SoftSheet)
// and draws it as a mesh that follows its particles.
//
// Made with AddComponent<ParticleActor>(def) from a SoftBodyDef (the mesh is copied out of the def) or a
// SoftSheetDef. The def's position, rotation and scale are taken in this object's space.
//   Awake      makes the actor, placed by the object's world transform at that moment; from then on the
//              particles live in world space and do not follow the object. A def the solver refuses
//              logs a line and leaves the component without an actor (actor() is null).
//   OnEnable / OnDisable   enable and disable the actor: a disabled actor is not simulated and
//              handles cannot pin it.
//   OnDestroy  destroys the actor; handle components bound to it let go.
// After each step (SoftBodyWorld) the drawn mesh is refreshed: a body's own mesh embedded in its lattice
// (each vertex follows its cell's eight particles, so it bends without creases), or a sheet's grid, in
// this object's local space so a renderer on the object draws it in place; normals come from the
// deformed surface. The world's SoftBodyWorld service must not be replaced while actor components live.

#include "engine/scene/Component.h"
#include "engine/softbody/SkinnedMesh.h"
#include "engine/softbody/SlotId.h"
#include "engine/softbody/SoftBodyDef.h"
#include "engine/softbody/SoftSheetDef.h"
#include "engine/softbody/TriangleMesh.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Actor;
class SoftBody;
class SoftSheet;
class Solver;

class ParticleActor : public Component {
public:
    explicit ParticleActor(const SoftBodyDef& def);
    explicit ParticleActor(const SoftSheetDef& def);

    // The actor belongs to this component: end it by destroying the component, never through the
    // solver.
    ActorId id() const { return id_; }
    // The solver's actor; null before Awake, after OnDestroy or when the def was refused.
    Actor* actor() const { return actor_; }
    SoftBody* body() const;
    SoftSheet* sheet() const;
    Solver& solver() const;

    int particleCount() const;
    // World positions after the last step; empty without an actor.
    std::span<const Vector3> positions() const;
    // Back to the state of creation at once (Actor::Reset), drawn mesh included.
    void Reset();

    // Draws `localMesh` (in this object's space, as it stands at creation) instead of the default,
    // skinned to the particles.
    void SetDrawnMesh(const TriangleMesh& localMesh);
    // The drawn surface in this object's local space, refreshed after every step.
    std::span<const Vector3> meshVertices() const { return localVertices_; }
    std::span<const Vector3> meshNormals() const { return localNormals_; }
    std::span<const std::uint32_t> meshTriangles() const { return skin_.Triangles(); }
    // Counts mesh refreshes, so a renderer uploads only when it changed.
    std::uint64_t meshVersion() const { return meshVersion_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class SoftBodyWorld;
    void AfterStep();
    void BindSkin(const TriangleMesh& worldMesh);
    void RefreshMesh();

    std::optional<SoftBodyDef> bodyDef_;
    std::optional<SoftSheetDef> sheetDef_;
    // The def's mesh, owned here because the def only points at it.
    TriangleMesh bodyMesh_;
    std::optional<TriangleMesh> drawnMesh_;
    // The object's transform when the actor was made: where the drawn mesh meets the particles.
    Matrix4x4 creationTransform_{1.0f};
    ActorId id_;
    // The solver's actor lives exactly as long as this component's awake life (made in Awake, destroyed
    // in OnDestroy), so a direct pointer is safe and spares the app's per-particle calls a look-up.
    Actor* actor_ = nullptr;
    SkinnedMesh skin_;
    std::vector<Vector3> localVertices_;
    std::vector<Vector3> localNormals_;
    std::uint64_t meshVersion_ = 0;
};

} // namespace engine
