#include "scenes/MainScene.h"

#include "core/AudioAssistant.h"
#include "core/LocalizationManager.h"
#include "core/PlimmoApp.h"
#include "core/RModel.h"
#include "core/WModel.h"
#include "economy/DefaultProfile.h"
#include "economy/PriceManager.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/SpriteLoader.h"
#include "online/BackendClient.h"
#include "play/PlimmoController.h"
#include "scenes/MainSceneUi.h"
#include "scenes/SceneResources.h"
#include "scenes/SlimeViewBuilder.h"
#include "scenes/UiTemplates.h"
#include "screens/AppUIManager.h"

namespace plimmo {

namespace {

// The three sources of the audio service: music (looped), effects, the looped effect.
AudioAssistant& BuildAudio(engine::World& world, engine::GameObject& root, WModel& scene) {
    engine::GameObject& audio = world.CreateObject("Audio", &root);
    for (int i = 0; i < 3; ++i) {
        auto& source = audio.AddComponent<engine::AudioSourceComponent>();
        source.playOnAwake = false;
        if (i == 0) source.source.SetLoop(true);
    }
    auto& assistant = audio.AddComponent<AudioAssistant>();
    assistant.wModel = &scene;
    return assistant;
}

// The economy service: the first one is kept across scene loads, a later one removes itself.
void BuildPriceManager(engine::World& world) {
    engine::GameObject& object = world.CreateObject("PriceManager");
    object.SetActive(false);
    auto& prices = object.AddComponent<PriceManager>();
    if (auto profile = DefaultProfile::Load(SceneResources(world))) prices.playerProfile = *profile;
    object.SetActive(true);
}

// The data model's general picture table: the sprites the build makes, each by its file name. The
// wizard's and the cards' own pictures join it with their art; until then their look-ups find nothing.
void FillSpriteTables(engine::World& world, RModel& data) {
    for (const char* name : {"Panel", "RoundButton", "Circle", "SoftDot", "Coin", "Back", "Next", "Close",
                             "Lock", "Sound", "Mute"})
        if (auto sprite = engine::SpriteLoader::Load(SceneResources(world), std::string("Sprites/") + name))
            data.PlimmoSprites.push_back(std::move(sprite));
}

} // namespace

void BuildMainScene(engine::World& world) {
    BuildMainScene(world, {});
}

void BuildMainScene(engine::World& world, const MainSceneOptions& options) {
    RegisterUiTemplates(world);
    BuildPriceManager(world);
    engine::GameObject& root = world.CreateObject("PlimmoApp");
    // Built inactive and switched on once wired, so every component wakes with its fields set.
    root.SetActive(false);

    engine::GameObject& modelObject = world.CreateObject("Model", &root);
    auto& data = modelObject.AddComponent<RModel>();
    FillSpriteTables(world, data);
    auto& scene = modelObject.AddComponent<WModel>();

    engine::GameObject& controllerObject = world.CreateObject("Controller", &root);
    auto& controller = controllerObject.AddComponent<PlimmoController>();
    controllerObject.AddComponent<LocalizationManager>();

    AudioAssistant& audio = BuildAudio(world, root, scene);
    if (options.slimeView) BuildSlimeView(world, root, scene, data, audio);

    AppUIManager& ui = BuildMainSceneUi(world, root);

    world.CreateObject("CanvasHolder", &root);
    engine::GameObject& colorCanvas = world.CreateObject("ColorCanvas", &root);
    world.CreateObject("CanvasPickerHolder", &colorCanvas);

    auto& app = root.AddComponent<PlimmoApp>();
    root.AddComponent<BackendClient>();
    app.clearPrefs = false;
    app.view = &ui;
    app.model = &scene;
    app.controller = &controller;
    app.AudioManager = &audio;
    app.colorCanvasTransform = &colorCanvas;

    if (options.beforeAppWakes) options.beforeAppWakes();
    root.SetActive(true);
}

} // namespace plimmo
