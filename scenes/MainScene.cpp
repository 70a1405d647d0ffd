#include "scenes/MainScene.h"

#include "core/PlimmoApp.h"
#include "core/PlimmoControllerBase.h"
#include "core/RModel.h"
#include "core/WModel.h"
#include "engine/scene/World.h"
#include "scenes/StartupUIStandIn.h"

namespace plimmo {

void BuildMainScene(engine::World& world) {
    engine::GameObject& root = world.CreateObject("PlimmoApp");
    // The root wakes first, so its creation step sees the store before anything else reads it; the
    // children are built inactive and switched on once the root is wired.
    root.SetActive(false);

    engine::GameObject& modelObject = world.CreateObject("Model", &root);
    modelObject.AddComponent<RModel>();
    auto& scene = modelObject.AddComponent<WModel>();

    engine::GameObject& viewObject = world.CreateObject("View", &root);
    auto& ui = viewObject.AddComponent<StartupUIStandIn>();

    engine::GameObject& controllerObject = world.CreateObject("Controller", &root);
    auto& controller = controllerObject.AddComponent<PlimmoControllerBase>();

    world.CreateObject("CanvasHolder", &root);
    engine::GameObject& colorCanvas = world.CreateObject("ColorCanvas", &root);
    world.CreateObject("CanvasPickerHolder", &colorCanvas);

    auto& app = root.AddComponent<PlimmoApp>();
    app.clearPrefs = false;
    app.view = &ui;
    app.model = &scene;
    app.controller = &controller;
    app.colorCanvasTransform = &colorCanvas;

    root.SetActive(true);
}

} // namespace plimmo
