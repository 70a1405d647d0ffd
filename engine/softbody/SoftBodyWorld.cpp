/*
 * Gives a world its soft-body simulation on first request and advances it once per frame from a
 * hook. Actors and handles register themselves and are held by refs that can go empty, so dead
 * ones are dropped before each step. Live handles then prepare, the solver runs, and the actors
 * take up the result.
 */
#include "engine/softbody/SoftBodyWorld.h"

#include "engine/scene/World.h"
#include "engine/softbody/ParticleActor.h"
#include "engine/softbody/ParticleHandleComponent.h"

#include <memory>

namespace engine {

SoftBodyWorld& SoftBodyWorld::Of(World& world) {
    if (SoftBodyWorld* existing = world.Service<SoftBodyWorld>()) return *existing;
    auto service = std::make_shared<SoftBodyWorld>();
    world.SetService(service);
    // Weak: the world releases its services before its hooks.
    std::weak_ptr<SoftBodyWorld> weak = service;
    world.AddFrameHook(
        FramePhase::Physics,
        [weak](World& w) {
            // The hook does not keep the service alive, so a frame that finds it gone does
            // nothing.
            if (auto s = weak.lock()) s->Step(w.time().deltaTime());
        },
        kHookOrder);
    return *service;
}

void SoftBodyWorld::Register(ParticleActor& actor) {
    actors_.emplace_back(actor);
}

void SoftBodyWorld::Register(ParticleHandleComponent& handle) {
    handles_.emplace_back(handle);
}

void SoftBodyWorld::Step(float deltaTime) {
    std::erase_if(handles_, [](const Ref<ParticleHandleComponent>& h) { return !h; });
    std::erase_if(actors_, [](const Ref<ParticleActor>& a) { return !a; });
    for (const Ref<ParticleHandleComponent>& handle : handles_)
        handle->BeforeStep();
    solver_.Step(deltaTime);
    for (const Ref<ParticleActor>& actor : actors_)
        actor->AfterStep();
}

} // namespace engine
