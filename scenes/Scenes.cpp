/*
 * Hands the World three scene builders as callbacks; the main scene's goes through a lambda that
 * calls it with the World alone.
 */
#include "scenes/Scenes.h"

#include "engine/scene/World.h"
#include "scenes/MainScene.h"
#include "scenes/SoftBodyDemoScene.h"
#include "scenes/UiDemoScene.h"

namespace plimmo {

void RegisterScenes(engine::World& world) {
    world.RegisterScene(kMainSceneIndex, kMainSceneName, [](engine::World& w) { BuildMainScene(w); });
    world.RegisterScene(kUiDemoSceneIndex, kUiDemoSceneName, BuildUiDemoScene);
    world.RegisterScene(kSoftBodyDemoSceneIndex, kSoftBodyDemoSceneName, BuildSoftBodyDemoScene);
}

} // namespace plimmo
