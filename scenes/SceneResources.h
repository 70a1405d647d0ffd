#pragma once
// The resource folders a scene builder reads: the World's Resources service, or - for a world made
// without one, as some tests make - the default roots of the source tree and the build.

namespace engine {
class Resources;
class World;
} // namespace engine

namespace plimmo {

const engine::Resources& SceneResources(const engine::World& world);

} // namespace plimmo
