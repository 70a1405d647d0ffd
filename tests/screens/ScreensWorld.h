#pragma once
// ScreensWorld: a headless world holding the main scene with its real UI, for the screens' tests.
// The services are the ones the scene uses, all of them fakes or in memory: a key-value store (shared
// between "launches": a second ScreensWorld over the same store is the app started again), settings
// with a profile password, a manual clock, a seeded random source, recording analytics, a recording
// rewarded-ad network, a data folder (the test's own, or one handed in: shared between launches like the
// store) and a scripted input with a 375 x 812 screen. No HTTP client: a test that reads pictures
// installs one.
//
// The scene is the main scene as its builder makes it - the button templates, the economy service,
// the app root with its data model, scene model, slime controller, audio and slime view - with the
// UI of BuildMainSceneUi as its view: built by BuildMainScene itself.
//
// Made on a test's stack; the world shuts down when it ends.

#include "economy/PriceManager.h"
#include "engine/files/DataFolder.h"
#include "engine/input/Input.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/RecordingRewardedAds.h"
#include "engine/store/Store.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDataFolder.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace plimmo {
class AppUIManager;
class PlimmoApp;
class PlimmoController;
class PlimmoButton;
} // namespace plimmo

namespace plimmo::test {

class ScreensWorld {
public:
    static constexpr int kScreenWidth = 375, kScreenHeight = 812;

    explicit ScreensWorld(std::shared_ptr<engine::Store> store = nullptr,
                          std::shared_ptr<engine::DataFolder> data = nullptr);
    ~ScreensWorld();

    // Builds the scene; `beforeWake` runs after the economy service woke and before the app root does
    // (what a match writes into the store before the main scene comes back). Tests that never look at
    // a slime leave the slime view out (`slimeView` false): building its content is slow.
    void Build(const std::function<void()>& beforeWake = {}, bool slimeView = true);
    // Builds and runs frames until the app root's start-up has finished (at most ~10 s of frames).
    void Start(const std::function<void()>& beforeWake = {}, bool slimeView = true);

    AppUIManager& ui() const { return *ui_; }
    PlimmoApp& app() const { return *app_; }
    PlimmoController& controller() const { return *controller_; }
    PriceManager& prices() const { return *world.Service<PriceManager>(); }

    void RunFrames(int n = 1) { world.RunFrames(n); }
    // Frames until `done` holds; false when it did not within `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);
    // A finger goes down on the centre of the object's rect and lifts in the next frame.
    void Tap(const engine::GameObject& object);
    void Tap(const engine::Button& button);
    // The first home card of the catalogue slime with that identifier; none when home has none.
    PlimmoButton* HomeCard(const std::string& identifier) const;
    // The object at a path below the canvas ("Header/BackButton 3"); fails the test when missing.
    engine::GameObject& Ui(const std::string& path) const;
    bool Shown(const std::string& path) const;
    // The shape name of the slime on screen; "" when none is.
    std::string ShownSlime() const;

    engine::test::TempDataFolder folder;
    std::shared_ptr<engine::Store> store;
    std::shared_ptr<engine::DataFolder> data;
    std::shared_ptr<engine::RecordingAnalytics> events = std::make_shared<engine::RecordingAnalytics>();
    std::shared_ptr<engine::RecordingAnalytics> product = std::make_shared<engine::RecordingAnalytics>();
    std::shared_ptr<engine::RecordingRewardedAds> ads = std::make_shared<engine::RecordingRewardedAds>();
    std::shared_ptr<engine::Input> input = std::make_shared<engine::Input>();
    engine::test::HeadlessWorld world;

private:
    void InstallServices();

    AppUIManager* ui_ = nullptr;
    PlimmoApp* app_ = nullptr;
    PlimmoController* controller_ = nullptr;
};

} // namespace plimmo::test
