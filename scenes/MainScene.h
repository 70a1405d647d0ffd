#pragma once
// The main scene (build index 0): the app root with its model, view and controller objects.
// Layout and designer values of the scene live here, not in the app folders.

#include <functional>

namespace engine {
class World;
}

namespace plimmo {

inline constexpr int kMainSceneIndex = 0;
inline constexpr const char* kMainSceneName = "Main";

// For tests that build the real scene in parts.
struct MainSceneOptions {
    // The slime view and the shape templates (the costly part); tests of the screens alone leave it out.
    bool slimeView = true;
    // Runs after the economy service woke and before the app root and its children wake.
    std::function<void()> beforeAppWakes;
};

void BuildMainScene(engine::World& world);
void BuildMainScene(engine::World& world, const MainSceneOptions& options);

} // namespace plimmo
