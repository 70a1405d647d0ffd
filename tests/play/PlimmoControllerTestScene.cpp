/*
 * Builds in code the world the controller tests run in, and offers ways to drive and inspect it.
 * The constructor wires the models, controller, views and recording components, starts the app
 * root and empties the log. A test then adds templates, sends paths through Notify, and reads the
 * outcome from the log, the view object's children or the background. The fakes share one CallLog,
 * so calls to different components can be checked in a single order.
 */
#include "tests/play/PlimmoControllerTestScene.h"

#include "engine/render/CameraComponent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/softbody/ParticleActor.h"
#include "engine/softbody/SoftSheetDef.h"
#include "engine/store/Store.h"
#include "engine/time/Random.h"
#include "play/BubbleMove.h"
#include "play/CategoryIdentifier.h"
#include "play/MultipleHandlerinput.h"

#include <cstdio>

namespace plimmo::test {

namespace {

// The first one is what a record with an unknown background falls back to.
const char* const kBackgroundNames[] = {"first",           "marble",           "SeamlessLeather",
                                        "grass",           "SeamlessConcrete", "SportsPattern2",
                                        "PlanetsPattern1", "PlanetPattern2"};

std::shared_ptr<engine::Material> NamedMaterial(const std::string& name) {
    return std::make_shared<engine::Material>(engine::ShaderKind::Lit, name);
}

} // namespace

// %g drops trailing zeros, so the colour (1, 0.5, 0, 1) reads "1 0.5 0 1"; text expected in the
// log has to be spelled that way.
std::string Describe(const engine::Color& c) {
    char text[64];
    std::snprintf(text, sizeof text, "%g %g %g %g", c.r, c.g, c.b, c.a);
    return text;
}

ControllerScene::ControllerScene() {
    world.SetService(std::make_shared<engine::Store>(engine::Store::InMemory()));
    // The fixed seed makes random choices repeat from run to run.
    world.SetService(std::make_shared<engine::Random>(7));
    world.SetService<engine::GalleryPicker>(gallery);

    engine::GameObject& root = world.CreateObject("PlimmoApp");
    // The root stays inactive while the tree below it is built and is switched on only once the
    // app has its view, model and controller. Activated earlier, the app could start with those
    // fields unset.
    root.SetActive(false);
    engine::GameObject& models = world.CreateObject("Model", &root);
    data = &models.AddComponent<RModel>();
    scene = &models.AddComponent<WModel>();
    engine::GameObject& controllerObject = world.CreateObject("Controller", &root);
    controller = &controllerObject.AddComponent<PlimmoController>();
    controllerObject.AddComponent<FakeLanguage>(log);

    engine::GameObject& views = world.CreateObject("View", &root);
    auto& viewRoot = views.AddComponent<PlimmoView>();
    putView = &world.CreateObject("PutView", &views).AddComponent<PutView>();
    world.CreateObject("Sprinkles", &views).AddComponent<FakeSprinklesPanel>(log);
    world.CreateObject("Colors", &views).AddComponent<FakeColorPanel>(log);
    makeReal = &world.CreateObject("MakeReal", &views).AddComponent<MakeRealButton>();

    auto& ui = world.CreateObject("UIRoot").AddComponent<FakeUIRoot>(log);
    engine::GameObject& page = world.CreateObject("Multiplayer", &ui.gameObject());
    multiplayerFirstChild = &world.CreateObject("Page", &page);
    ui.page = &page;
    world.CreateObject("Header").AddComponent<FakeHeader>(log);

    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(engine::CameraComponent::kMainCameraTag);
    camera.AddComponent<engine::CameraComponent>();
    camera.AddComponent<FakeShot>(log);

    engine::GameObject& bowl = world.CreateObject("Bowl");
    scene->ControlLiquid = &bowl.AddComponent<FakeBowl>(log);
    bowl.AddComponent<FakeColorLerp>(log);
    sprinkler = &bowl.AddComponent<FakeSprinkler>(log);

    scene->ViewObject = &world.CreateObject("ViewObject");
    // One index serves as FingerID and as the place in fingers, handles and FingerHandler, so
    // finger 1 is the second entry of each list. Keep them in step when adding fingers.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& finger = world.CreateObject("Finger" + std::to_string(i));
        handles.push_back(&finger.AddComponent<engine::ParticleHandleComponent>());
        finger.AddComponent<MultipleHandlerinput>().FingerID = i;
        fingers.push_back(&finger);
        scene->FingerHandler.emplace_back(handles.back());
    }
    background = &world.CreateObject("ShapeBackground");
    background->AddComponent<engine::MeshRenderer>(NamedMaterial("background"));
    scene->ShapeBackground = background;
    // The textures differ only by name, which is what BackgroundTexture reports; one pixel is
    // enough because no test here looks at the image itself.
    for (const char* name : kBackgroundNames) {
        auto texture = std::make_shared<engine::Texture2D>(1, 1);
        texture->SetName(name);
        scene->BackgroundTextures.push_back(texture);
    }
    // The maker holds its own reference to the counter, so each bubble built from the template,
    // whoever asks for it, adds one to bubblesMade.
    scene->BubbleMaker = engine::Template("Bubble", [made = bubblesMade](engine::GameObject& bubble) {
        ++*made;
        bubble.AddComponent<BubbleMove>();
    });
    // The two corners span x from -1 to 1, y from -2 to 2 and z from 0 to 0.5.
    scene->BoundTL = &world.CreateObject("BoundTL");
    scene->BoundTL->transform().SetPosition({-1.0f, 2.0f, 0.0f});
    scene->BoundBr = &world.CreateObject("BoundBr");
    scene->BoundBr->transform().SetPosition({1.0f, -2.0f, 0.5f});

    app = &root.AddComponent<PlimmoApp>();
    app->clearPrefs = false;
    app->view = &viewRoot;
    app->model = scene;
    app->controller = controller;
    root.SetActive(true);
    world.RunFrames(2);
    log.calls.clear(); // the start-up's language load
}

void ControllerScene::Notify(const std::string& path, const NotificationData& payload) {
    app->Notify(path, nullptr, payload);
}

// The maker runs later, when a slime is built from the template, so it captures its arguments by
// value. A 4 x 4 sheet one unit wide keeps the body tiny. The distinctive solver settings let a
// test tell whether the template's values reached the solver.
void ControllerScene::AddSoftShape(const std::string& name, const std::string& category, SlimeType type) {
    engine::Template shape(name, [category, type, name](engine::GameObject& slime) {
        slime.AddComponent<CategoryIdentifier>().Category = category;
        slime.AddComponent<engine::MeshRenderer>(NamedMaterial(name));
        engine::SoftSheetDef sheet;
        sheet.columns = sheet.rows = 4;
        sheet.size = {1.0f, 1.0f};
        slime.AddComponent<engine::ParticleActor>(sheet);
        auto& grab = slime.AddComponent<MultiFingerDistance>();
        grab.ThisSlimeType = type;
        grab.SolverSettings = TemplateSolverSettings();
    });
    scene->ShapesArray.push_back({shape, category});
}

void ControllerScene::AddClayShape(const std::string& name, const std::string& category,
                                   const std::string& extraData) {
    CallLog* calls = &log;
    engine::Template shape(name, [category, extraData, name, calls](engine::GameObject& slime) {
        auto& identity = slime.AddComponent<CategoryIdentifier>();
        identity.Category = category;
        identity.ExtraData = extraData;
        slime.AddComponent<engine::MeshRenderer>(NamedMaterial(name));
        slime.AddComponent<FakeSculptor<sculpt>>(*calls, "sculpt");
        slime.AddComponent<FakeSculptor<sculptmagic>>(*calls, "sculptmagic");
        slime.AddComponent<FakeSprinkleSystem>(*calls);
    });
    scene->ShapesArray.push_back({shape, category});
}

// Each piece gets the material name "piece" whatever the template is called, so only the
// template's own name tells sprinkle kinds apart.
void ControllerScene::AddSprinkleTemplate(const std::string& name) {
    scene->SprinklesArray.emplace_back(name, [](engine::GameObject& piece) {
        piece.AddComponent<engine::MeshRenderer>(NamedMaterial("piece"));
    });
}

// The frame has to run before the children are read, or a slime just replaced could still be
// listed. It also advances everything else in the world by one frame.
std::vector<std::string> ControllerScene::ShownSlimesAfterFrame() {
    world.RunFrames(1);
    std::vector<std::string> names;
    for (int i = 0; i < scene->ViewObject->childCount(); ++i)
        names.push_back(scene->ViewObject->GetChild(i).name());
    return names;
}

// Reads the material the renderer draws with, not one kept by the model. A missing material and a
// missing texture both give "".
std::string ControllerScene::BackgroundTexture() const {
    const auto* renderer = background->GetComponent<engine::MeshRenderer>();
    const engine::Material* material = renderer->drawMaterial();
    return material && material->mainTexture() ? material->mainTexture()->name() : std::string();
}

// Fills in only the shape name and type; the other fields keep their defaults, and a test sets
// those it needs.
PlimmoJson ControllerScene::Record(const std::string& shapeName, const std::string& type) {
    PlimmoJson record;
    record.ShapeName = shapeName;
    record.Type = type;
    return record;
}

} // namespace plimmo::test
