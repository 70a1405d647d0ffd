#pragma once
// The main scene (build index 0): the app root with its model, view and controller objects.
// Layout and designer values of the scene live here, not in the app folders.

namespace engine {
class World;
}

namespace plimmo {

inline constexpr int kMainSceneIndex = 0;
inline constexpr const char* kMainSceneName = "Main";

void BuildMainScene(engine::World& world);

} // namespace plimmo
