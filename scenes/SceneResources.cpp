/*
 * Hands back the World's own Resources when it has them, and otherwise one static fallback, built
 * on the first call that needs it.
 */
#include "scenes/SceneResources.h"

#include "engine/base/Environment.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace plimmo {

const engine::Resources& SceneResources(const engine::World& world) {
    if (const engine::Resources* shared = world.Service<engine::Resources>()) return *shared;
    static const engine::Resources defaults(engine::Resources::DefaultRoots(engine::Environment::Process()));
    return defaults;
}

} // namespace plimmo
