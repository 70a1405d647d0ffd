#pragma once
// The particle solver: owns every actor (SoftBody, SoftSheet) and particle handle, and steps them.
// Made and owned by whoever runs the simulation (the world's soft-body service in the app, a test or a
// benchmark directly); destroying it destroys its actors and handles. Not thread-safe: one thread.
//
// Each Step(deltaTime) splits the frame into substeps (at least Parameters().substeps, none longer than
// maxSubstepLength) and runs, per enabled actor and per substep, these stages in order:
//   1. integrate: gravity and damping on velocities, positions move by them;
//   2. pin: held particles go to their handle's point for this substep (a new grip eases in over
//      its first step);
//   3. constraints: one pass of the actor's own (clusters for a body; stretch, shear, bending and rest
//      pull for a sheet), in which held particles are immovable (inverse mass 0), then the tethers of
//      an actor that has them: no particle further from a grip than its actor allows;
//   4. pin again, so held particles end the substep exactly on their points;
//   5. velocities: the integrated ones plus what the constraints moved; a particle slower than its
//      actor's rest speed (a thousandth of the particle spacing per second) stops. A held particle
//      moves at its point's speed, so it is let go with the handle's velocity; the jump of a new grip
//      onto its point is not motion, and during it no particle near the jump gets faster than it was
//      by more than the handles move;
//   6. walls: free particles outside the bounds go back onto them and stop (slime sticks to glass);
//   7. end of substep: plastic flow of a body's rest shape.
// After the substeps the actor ends its step (a body's viscosity) and its positions are published for
// the app to read. Results are read after the step; nothing calls out during it. The same inputs always
// give the same particles, on any x86-64 (see detail/Simd.h).

#include "engine/softbody/Actor.h"
#include "engine/softbody/ParticleHandle.h"
#include "engine/softbody/SolverParameters.h"
#include "engine/softbody/detail/ParticleArrays.h"

#include <memory>
#include <vector>

namespace engine {

class SoftBody;
class SoftSheet;
struct SoftBodyDef;
struct SoftSheetDef;

class Solver {
public:
    // Parameters out of range log a line and the defaults are used.
    explicit Solver(const SolverParameters& parameters = {});
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // The values to apply at the next UpdateParameters(); edit them freely.
    SolverParameters& Parameters() { return pending_; }
    // The values the steps use.
    const SolverParameters& ActiveParameters() const { return active_; }
    // Applies Parameters(). A value out of range logs a line naming it, and nothing changes (the
    // pending values are set back to the active ones).
    bool UpdateParameters();
    // Replaces every parameter at once and applies them, as UpdateParameters() does: what a new slime
    // calls so that nothing of the one before carries over.
    bool SetParameters(const SolverParameters& parameters);

    // A null id, with a log line naming the field, when the def is not valid.
    ActorId CreateBody(const SoftBodyDef& def);
    ActorId CreateSheet(const SoftSheetDef& def);
    // Handles bound to the actor let go of its particles. A stale id does nothing.
    void DestroyActor(ActorId id);
    // Null for a stale or null id. Pointers stay valid until the actor is destroyed.
    Actor* GetActor(ActorId id);
    const Actor* GetActor(ActorId id) const;
    // Null also when the actor is of the other kind.
    SoftBody* GetBody(ActorId id);
    SoftSheet* GetSheet(ActorId id);
    int ActorCount() const;
    int ParticleCount() const { return static_cast<int>(particles_.positions.size()); }

    // A new enabled handle, bound to `actor` (or to none).
    HandleId CreateHandle(ActorId actor = {});
    void DestroyHandle(HandleId id);
    ParticleHandle* GetHandle(HandleId id);

    // Advances by `deltaTime` seconds of game time; 0 does nothing, a negative or non-finite time logs
    // a line and does nothing.
    void Step(float deltaTime);
    // Substeps and simulated seconds of the last Step(): less time than given when the frame was longer
    // than the substep limit allows.
    int LastSubstepCount() const { return lastSubsteps_; }
    float LastSimulatedTime() const { return lastSimulatedTime_; }

private:
    struct ActorSlot {
        std::unique_ptr<Actor> actor;
        std::uint32_t generation = 1;
    };
    struct HandleSlot {
        std::unique_ptr<ParticleHandle> handle;
        std::uint32_t generation = 1;
    };

    // What the stages of one actor's substeps share.
    struct StageValues {
        Vector3 gravityStep; // gravity times the substep length
        float keep;          // share of velocity left after the substep's damping
        float length;        // substep length, seconds
        float inverseLength;
        float restSpeedSquared;
    };

    ActorId AddActor(std::unique_ptr<Actor> actor);
    void StepActor(Actor& actor, int substeps, float substepLength);
    void GatherHandles(const Actor& actor);
    // Marks in nearJump_ the particles that the grips jumping onto their points this step may drag
    // along; false when no grip jumps.
    bool MarkGripJumps(const Actor& actor, const detail::ParticleView& particles);
    // The stages, in the order of the header's list. `previous` holds the x, y and z arrays of the
    // positions at the substep's start.
    static void Integrate(const StageValues& s, const detail::ParticleView& particles,
                          float* const previous[3]);
    // Held particles onto their points at `t` in [0, 1] of the step.
    void PinHeld(const detail::ParticleView& particles, float t) const;
    // Gives held particles the speed of their points over the substep; returns the fastest.
    float MoveHeldAtPointSpeed(const StageValues& s, const detail::ParticleView& particles) const;
    static void UpdateVelocities(const StageValues& s, const detail::ParticleView& particles,
                                 float* const previous[3]);
    // The same, where particles marked in `nearJump` get no faster than they were plus `handleSpeed`.
    void UpdateVelocitiesNearJumps(const StageValues& s, const detail::ParticleView& particles,
                                   float* const previous[3], const std::uint8_t* nearJump, float handleSpeed);
    void KeepInBounds(const detail::ParticleView& particles) const;
    // Tethers: the anchors of this step's grips into anchors_, with their lengths.
    void FindTetherAnchors(const Actor& actor, const detail::ParticleView& particles);
    void PullTowardsAnchors(const detail::ParticleView& particles) const;

    SolverParameters pending_;
    SolverParameters active_;
    detail::ParticleArrays particles_;
    std::vector<ActorSlot> actors_;
    std::vector<HandleSlot> handles_;
    // Scratch of StepActor, kept to avoid allocating each step.
    std::vector<ParticleHandle*> actorHandles_;
    // The handles' frames at the end and at the start of the current substep.
    std::vector<ParticleHandle::Frame> frames_;
    std::vector<ParticleHandle::Frame> framesBefore_;
    std::vector<std::uint8_t> nearJump_;
    // A grip's anchor particle and, for each particle of its actor, the furthest it may be from it.
    struct Tether {
        ActorId actor;
        int anchor;
        std::vector<float> longest;
    };
    std::vector<Tether> tethers_;
    std::vector<std::size_t> anchors_; // into tethers_, this step's
    // How much longer this step's tethers may be than their lengths (1, or more while grips are
    // further apart than as made).
    float tetherSlack_ = 1.0f;
    std::vector<float> scratch_;
    int lastSubsteps_ = 0;
    float lastSimulatedTime_ = 0.0f;
};

} // namespace engine
