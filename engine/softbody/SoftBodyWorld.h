#pragma once
// SoftBodyWorld: a World's soft-body service. It owns the Solver that every ParticleActor and
// ParticleHandleComponent of the world uses, and steps it once a frame in the Physics phase (after
// Update and the routines, before LateUpdate) by the frame's game time, world().time().deltaTime():
//   1. every live handle component reads its object's world transform;
//   2. the solver steps;
//   3. every live actor component refreshes its drawn mesh from the new positions.
// Made on first use by SoftBodyWorld::Of(world) (a component waking does it) and registered as the
// world's service; released with the world's services, after every object is gone.
//
//   engine::Solver& solver = engine::SoftBodyWorld::Of(world).solver();
//   solver.Parameters().damping = 0.9f;
//   solver.UpdateParameters();

#include "engine/scene/Ref.h"
#include "engine/softbody/Solver.h"

#include <vector>

namespace engine {

class ParticleActor;
class ParticleHandleComponent;
class World;

class SoftBodyWorld {
public:
    // The Physics-phase order of the step.
    static constexpr int kHookOrder = 0;

    // The world's service, installed with its frame hook when the world has none.
    static SoftBodyWorld& Of(World& world);

    SoftBodyWorld() = default;
    SoftBodyWorld(const SoftBodyWorld&) = delete;
    SoftBodyWorld& operator=(const SoftBodyWorld&) = delete;

    Solver& solver() { return solver_; }
    // What the frame hook runs; `deltaTime` in seconds of game time.
    void Step(float deltaTime);

private:
    friend class ParticleActor;
    friend class ParticleHandleComponent;
    void Register(ParticleActor& actor);
    void Register(ParticleHandleComponent& handle);

    Solver solver_;
    std::vector<Ref<ParticleActor>> actors_;
    std::vector<Ref<ParticleHandleComponent>> handles_;
};

} // namespace engine
