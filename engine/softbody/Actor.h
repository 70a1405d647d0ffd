#pragma once
// A particle actor: a set of particles the Solver simulates together (a SoftBody or a SoftSheet).
// Owned by the Solver, made by Solver::CreateBody / CreateSheet and destroyed by Solver::DestroyActor;
// refer to it by its ActorId across frames and look it up with Solver::GetActor. Particle indices are
// local to the actor, 0 to ParticleCount() - 1. Every position is in world space.
//
// Between steps the app may read positions and write velocities and inverse masses; the step reads
// them and writes new positions. A disabled actor is not simulated: its particles stay where they are
// and handles bound to it pin nothing.

#include "engine/base/Math.h"
#include "engine/softbody/SlotId.h"

#include <span>
#include <vector>

namespace engine {

namespace detail {
struct ParticleArrays;
struct ParticleView;
struct Substep;
} // namespace detail

enum class ActorKind { Body, Sheet };

class Actor {
public:
    virtual ~Actor();
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    ActorId Id() const { return id_; }
    ActorKind Kind() const { return kind_; }
    int ParticleCount() const { return static_cast<int>(initialPositions_.size()); }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    // Positions after the last step (or reset), world space.
    std::span<const Vector3> Positions() const;
    Vector3 Position(int index) const;
    // What a renderer should draw: the same positions, the last step's.
    std::span<const Vector3> RenderablePositions() const { return Positions(); }
    // Where the particles were made; Reset() returns them here.
    std::span<const Vector3> InitialPositions() const { return initialPositions_; }

    // Units per second. The next step starts from this velocity (gravity and damping still apply).
    Vector3 Velocity(int index) const;
    // False, with a log line, for an index out of range or a non-finite velocity.
    bool SetVelocity(int index, Vector3 velocity);

    // 0 pins the particle where it is; a positive value is one over its mass.
    float InverseMass(int index) const;
    // False, with a log line, for an index out of range or a negative or non-finite value.
    bool SetInverseMass(int index, float inverseMass);

    // Back to the state of creation at once: positions, velocities, inverse masses and the rest shape.
    // Positions read right after are the initial ones. Handles keep what they hold.
    void Reset();

protected:
    // `spacing`: the typical distance between neighbouring particles.
    Actor(ActorKind kind, std::vector<Vector3> initialPositions, std::vector<float> initialInverseMasses,
          float spacing);

    // One pass of this actor's constraints over its own range. Constraints move only particles whose
    // inverse mass (as the view gives it) is positive.
    virtual void SolveConstraints(const detail::Substep& substep, const detail::ParticleView& particles) = 0;
    // After the substep's velocities are known: for state that follows the shape (plastic flow).
    virtual void EndSubstep(const detail::Substep& substep, const detail::ParticleView& particles);
    // After the last substep of a step of `stepLength` seconds: for the actor's own losses of motion
    // (a body's viscosity). Velocities of particles whose inverse mass (as the view gives it) is 0 must
    // stay as they are: held ones leave with their handle's velocity.
    virtual void EndStep(float stepLength, const detail::ParticleView& particles);
    // Rest shape and any state made while simulating, back to how creation left them.
    virtual void ResetShape() = 0;
    // During a step: whether an enabled handle holds any of the particles in it.
    bool HeldThisStep() const { return heldThisStep_; }

    // Tethers to held particles (0: none): no free particle gets further from a handle's grip than this
    // many times their distance as made. Set by the kinds of actor that want them.
    float tetherStretch_ = 0.0f;

private:
    friend class Solver;
    bool ValidIndex(int index, const char* what) const;

    ActorKind kind_;
    ActorId id_;
    bool enabled_ = true;
    bool heldThisStep_ = false;
    std::vector<Vector3> initialPositions_;
    std::vector<float> initialInverseMasses_;
    // Set by the Solver when the actor joins it.
    detail::ParticleArrays* arrays_ = nullptr;
    int first_ = 0;
    // The typical distance between neighbouring particles.
    float spacing_;

    // Particles slower than this (units per second) are at rest. Float positions cannot tell such
    // speeds from rounding, which would otherwise keep a resting body creeping along for ever.
    float restSpeed_;
};

} // namespace engine
