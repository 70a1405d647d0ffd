/*
 * Puts the whole main scene into a headless world and plays the user and the frame loop for a
 * test. The constructor registers the services first, since the scene looks them up while it is
 * built. Build then creates the scene and keeps plain pointers to its main objects, which the
 * world owns; the lookups and accessors use them unchecked, so Build or Start has to come before
 * them. Touches go into the shared input, which a frame hook advances, so nothing happens on
 * screen until frames run.
 */
#include "tests/screens/ScreensWorld.h"

#include "core/AnalyticsReadiness.h"
#include "core/PlimmoApp.h"
#include "engine/base/Environment.h"
#include "engine/base/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/AnalyticsServices.h"
#include "engine/services/Device.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "play/PlimmoController.h"
#include "scenes/MainScene.h"
#include "screens/AppUIManager.h"
#include "screens/HomePanel.h"
#include "screens/PlimmoCategoryHolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace plimmo::test {

namespace {

constexpr const char* kPassword = "Test0Password123";

} // namespace

// A null store or data folder is replaced by a private one, so each world is isolated unless a
// test shares them. The default data folder lies inside folder, which therefore has to be declared
// before data in the class.
ScreensWorld::ScreensWorld(std::shared_ptr<engine::Store> s, std::shared_ptr<engine::DataFolder> d)
    : store(s ? std::move(s) : std::make_shared<engine::Store>(engine::Store::InMemory())),
      data(d ? std::move(d) : std::make_shared<engine::DataFolder>(folder.Path() / "data")) {
    InstallServices();
}

ScreensWorld::~ScreensWorld() {
    // Shut down explicitly here, while the store, the recorders and the temporary folder are still
    // alive for whatever the scene does on its way out.
    world.Shutdown();
}

void ScreensWorld::InstallServices() {
    // This flag is shared by the whole process, so a value left by an earlier test would carry
    // over into this world.
    AnalyticsReadiness::firebaseReady = false;
    const std::filesystem::path defaults = folder.Path() / "settings.json";
    // The stream is a temporary, so the file is closed and complete before Load reads it. The
    // password is pasted in without escaping and must not contain quotes or backslashes.
    std::ofstream(defaults) << R"({"profilePassword": ")" << kPassword << R"("})";
    auto settings = std::make_shared<engine::Settings>();
    // The second path names a file that is not created here and the environment is an empty map,
    // so nothing set on the machine running the tests gets into the settings.
    settings->Load(defaults, folder.Path() / "no-user-settings.json", engine::Environment::FromMap({}), {});
    world.SetService(settings);
    world.SetService(store);
    world.SetService(data);
    // The type is spelled out so that the service is registered as Clock, the type the scene asks
    // for; deduced from the argument it would be ManualClock. The rewarded ads below need the
    // same.
    world.SetService<engine::Clock>(
        std::make_shared<engine::ManualClock>(engine::DateTime(2026, 3, 7, 10, 0)));
    // A fixed seed, so that random choices repeat from run to run.
    world.SetService(std::make_shared<engine::Random>(7));
    world.SetService(std::make_shared<engine::Device>());
    world.SetService(
        std::make_shared<engine::Resources>(engine::Resources::DefaultRoots(engine::Environment::Process())));
    auto analytics = std::make_shared<engine::AnalyticsServices>();
    analytics->events = events;
    analytics->product = product;
    world.SetService(analytics);
    world.SetService<engine::RewardedAds>(ads);
    input->SetScreen(kScreenWidth, kScreenHeight, 160);
    world.SetService(input);
    // The hook holds its own shared pointer to the input, so it stays valid whatever order the
    // members are destroyed in.
    world.AddFrameHook(
        engine::FramePhase::Input, [in = input](engine::World&) { in->NewFrame(); }, -1000);
}

void ScreensWorld::Build(const std::function<void()>& beforeWake, bool slimeView) {
    BuildMainScene(world, {.slimeView = slimeView, .beforeAppWakes = beforeWake});
    app_ = world.FindObjectOfType<PlimmoApp>();
    ui_ = world.FindObjectOfType<AppUIManager>(true);
    controller_ = world.FindObjectOfType<PlimmoController>();
}

void ScreensWorld::Start(const std::function<void()>& beforeWake, bool slimeView) {
    Build(beforeWake, slimeView);
    // A failed ASSERT returns from Start only; the calling test carries on with a scene that has
    // not finished starting.
    ASSERT_TRUE(RunUntil([this] { return app_->initingAppCompletions() >= 1; })) << "start-up never finished";
}

bool ScreensWorld::RunUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is tested before each frame, so one that already holds costs no frames. With
    // the default of 600, up to 600 frames run, and the check after the loop catches a condition
    // that the last one fulfilled.
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        world.RunFrames(1);
    }
    return done();
}

void ScreensWorld::Tap(const engine::GameObject& object) {
    const auto* rect = engine::RectTransform::Of(object);
    ASSERT_NE(rect, nullptr) << object.name() << " has no rect";
    const engine::Rect area = rect->screenRect();
    const engine::Vector2 centre(area.x + area.width / 2, area.y + area.height / 2);
    input->FeedTouchDown(0, centre);
    // Press and release each get a frame of their own, so the UI sees the finger down before it
    // lifts. A tap therefore advances the scene by two frames.
    world.RunFrames(1);
    input->FeedTouchUp(0, centre);
    world.RunFrames(1);
}

void ScreensWorld::Tap(const engine::Button& button) {
    Tap(button.gameObject());
}

PlimmoButton* ScreensWorld::HomeCard(const std::string& identifier) const {
    if (!ui_->_homePanel) return nullptr;
    for (PlimmoCategoryHolder* row : ui_->_homePanel->Rows())
        for (PlimmoButton* card : row->Cards())
            if (card->_info.identifier == identifier) return card;
    return nullptr;
}

engine::GameObject& ScreensWorld::Ui(const std::string& path) const {
    engine::GameObject* found = ui_->gameObject().Find(path);
    if (!found) {
        ADD_FAILURE() << "no UI object at " << path;
        return ui_->gameObject();
    }
    return *found;
}

// Unlike Ui, a path that does not exist simply counts as not shown and fails nothing, so a test
// may ask about objects that come and go.
bool ScreensWorld::Shown(const std::string& path) const {
    engine::GameObject* found = ui_->gameObject().Find(path);
    return found && found->activeInHierarchy();
}

std::string ScreensWorld::ShownSlime() const {
    engine::GameObject* slime = controller_->tempObject.get();
    return slime ? slime->name() : std::string();
}

} // namespace plimmo::test
