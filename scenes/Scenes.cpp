#include "scenes/Scenes.h"

#include "engine/scene/World.h"
#include "scenes/MainScene.h"

namespace plimmo {

void RegisterScenes(engine::World& world) {
    world.RegisterScene(kMainSceneIndex, kMainSceneName, BuildMainScene);
}

} // namespace plimmo
