#pragma once
// Registers every scene of the program with the World, by build index and name.

namespace engine {
class World;
}

namespace plimmo {

void RegisterScenes(engine::World& world);

} // namespace plimmo
