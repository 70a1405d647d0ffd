#pragma once
// A particle handle: holds chosen particles of one actor at points that move with the handle's
// transform, as a finger holds a slime. Owned by the Solver (Solver::CreateHandle / DestroyHandle);
// refer to it by its HandleId across frames.
//
// AddParticle keeps the particle's point as an offset in the handle's frame; each step carries the
// point along as the transform moves between the step's start and its end, and moves the particle onto
// it in every substep. While held a particle is the handle's alone: the actor's constraints treat it as
// immovable (inverse mass 0) and it moves at its point's speed, so a particle let go leaves with the
// handle's velocity. The scene side sets the transform once a frame before the step. A disabled handle
// keeps its particles but pins none of them.

#include "engine/base/Math.h"
#include "engine/softbody/SlotId.h"

#include <vector>

namespace engine {

class Solver;

class ParticleHandle {
public:
    struct Held {
        int index;
        Vector3 offset; // in the handle's frame
        // Where the particle was when taken. The first step that pins it draws it from there onto its
        // point across the substeps, rather than in the first one, and counts none of that jump as
        // velocity: a jump in a single substep would throw its neighbours about at hundreds of units per
        // second, and a tap would fling the slime.
        Vector3 gripStart;
        bool gripping;
    };

    ParticleHandle(Solver& solver, HandleId id);
    ParticleHandle(const ParticleHandle&) = delete;
    ParticleHandle& operator=(const ParticleHandle&) = delete;

    HandleId Id() const { return id_; }
    ActorId BoundActor() const { return actor_; }
    // Binds the handle to another actor (or none, with a null id); it lets go of every particle.
    void SetActor(ActorId actor);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Enabled and bound to a live, enabled actor: the next step will pin what it holds.
    bool Active() const;

    // World-space position and rotation of the handle.
    void SetTransform(Vector3 position, Quaternion rotation);
    Vector3 Position() const { return position_; }
    Quaternion Rotation() const { return rotation_; }

    // Holds particle `index` of the bound actor at `worldPoint`. The particle is on its point from the
    // end of the next step on. Holding a particle already held changes nothing and returns false; a bad
    // index or point logs a line and returns false.
    bool AddParticle(int index, Vector3 worldPoint);
    // The same, for callers that still pass the inverse mass to hold with: it must be 0 or more (else a
    // log line and false) and is otherwise not used, since held particles are always immovable by their
    // actor. Use the form above.
    bool AddParticle(int index, Vector3 worldPoint, float inverseMass);
    // False when the particle was not held.
    bool RemoveParticle(int index);
    void Clear();
    bool Holds(int index) const;
    int HeldCount() const { return static_cast<int>(held_.size()); }
    const std::vector<Held>& HeldParticles() const { return held_; }

    // The handle's frame at `t` in [0, 1] of the current step, between the step's start transform and
    // the current one; a held particle goes to Apply(held.offset).
    struct Frame {
        Vector3 position;
        glm::mat3 rotation;
        Vector3 Apply(Vector3 offset) const { return position + rotation * offset; }
    };
    Frame FrameAt(float t) const;

private:
    friend class Solver;
    // Called by the Solver at the end of each step: the next step starts from the current transform.
    void EndStep();

    Solver* solver_;
    HandleId id_;
    ActorId actor_;
    bool enabled_ = true;
    bool hasTransform_ = false;
    Vector3 position_{0.0f};
    Quaternion rotation_ = glm::identity<Quaternion>();
    Vector3 startPosition_{0.0f};
    Quaternion startRotation_ = glm::identity<Quaternion>();
    std::vector<Held> held_;
    // For each particle of the bound actor, its place in held_, or -1: O(1) look-ups, because the
    // app asks about every particle every frame.
    std::vector<int> placeOf_;
};

} // namespace engine
