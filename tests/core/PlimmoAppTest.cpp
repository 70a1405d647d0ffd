#include "core/PlimmoApp.h"

#include "core/AnalyticsReadiness.h"
#include "core/LanguageLoader.h"
#include "core/RModel.h"
#include "core/StartupRequests.h"
#include "core/UIRoot.h"
#include "core/WModel.h"
#include "engine/base/Log.h"
#include "engine/services/AnalyticsServices.h"
#include "engine/services/Device.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/RecordingNotificationScheduler.h"
#include "engine/store/Store.h"
#include "engine/time/ManualClock.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plimmo {
namespace {

// Windows are given in seconds and notification delays in milliseconds, so a day is needed in both
// units.
constexpr double kDay = 86'400.0;
constexpr int64_t kDayMs = 86'400'000;

// The world creates the recording components without arguments, so they reach the current test's
// list through this pointer. While it is null, calls are dropped.
std::vector<std::string>* g_calls = nullptr;
void Record(const std::string& call) {
    if (g_calls) g_calls->push_back(call);
}

class RecordingUI : public UIRoot {
public:
    engine::Routine Init() override {
        Record("ui init begins");
        // The half second in the middle keeps start-up waiting, which lets tests look at it, or
        // start it again, before the UI has finished.
        co_await engine::WaitSeconds{0.5f};
        Record("ui init ends");
    }
    void OpenFreePlimmoPanel() override { Record("free slime pop-up"); }
    void OpenCoinsPanel() override { Record("coins pop-up"); }
};

class RecordingController : public PlimmoControllerBase, public LanguageLoader {
public:
    void OnNotification(const std::string& path, engine::GameObject*, const NotificationData& data) override {
        // Only the size of the payload is kept, so a notification with two values is recorded as
        // its path followed by 2.
        Record("notify " + path + " " + std::to_string(data.size()));
    }
    void LoadLocalizedText(const std::string& language) override { Record("language " + language); }
};

class RecordingRequests : public engine::Component, public StartupRequests {
public:
    void InitDevice() override { Record("request init device"); }
    void GetLocalPush() override { Record("request local push"); }
    void GetFeaturedItems() override { Record("request featured"); }
};

class Windows : public engine::Component, public DayWindowsSource {
public:
    // A reference is handed out, so a test can fill in the windows after the root has been built.
    DayWindows& dayWindows() override { return windows; }
    DayWindows windows;
};

// A view type that exists only on an inactive object, for testing that the view search reaches
// those too.
class HiddenPanel : public PlimmoView {};

class PlimmoAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls = &calls;
        // This flag is static and would carry over from an earlier test, so every test starts with
        // it off.
        AnalyticsReadiness::firebaseReady = false;
        world.SetService(store);
        // The base type is named so that the manual clock is registered as the clock the code asks
        // for; the scheduler below works the same way.
        world.SetService<engine::Clock>(clock);
        world.SetService<engine::LocalNotifications>(notifications);
        world.SetService(device);
        auto services = std::make_shared<engine::AnalyticsServices>();
        services->events = analytics;
        world.SetService(services);
    }
    // The list must not be written after the test body: components may still make calls while the
    // world is taken down, and these are then ignored.
    void TearDown() override { g_calls = nullptr; }

    // The root with its model, view and controller; `clearPrefs` off as in our scenes.
    PlimmoApp& MakeRoot(bool withRequests = true) {
        engine::GameObject& root = world.CreateObject("PlimmoApp");
        // Everything below the root is created while it is inactive, so the components wake
        // together at the end, with the app's references already set.
        root.SetActive(false);
        auto& modelObject = world.CreateObject("Model", &root);
        modelObject.AddComponent<RModel>();
        auto& scene = modelObject.AddComponent<WModel>();
        auto& viewObject = world.CreateObject("View", &root);
        auto& ui = viewObject.AddComponent<RecordingUI>();
        auto& hidden = world.CreateObject("Hidden", &viewObject);
        hidden.AddComponent<HiddenPanel>();
        hidden.SetActive(false);
        auto& controllerObject = world.CreateObject("Controller", &root);
        auto& controller = controllerObject.AddComponent<RecordingController>();
        // The windows stand outside the root's tree, and the pointer lets tests change them later.
        windows = &world.CreateObject("Prices").AddComponent<Windows>();
        // Without this component the app has nothing to send its requests to; the window tests
        // leave it out and still run.
        if (withRequests) root.AddComponent<RecordingRequests>();
        auto& app = root.AddComponent<PlimmoApp>();
        app.clearPrefs = false;
        app.view = &ui;
        app.model = &scene;
        app.controller = &controller;
        root.SetActive(true);
        return app;
    }

    std::vector<std::string> calls;
    std::shared_ptr<engine::Store> store = std::make_shared<engine::Store>(engine::Store::InMemory());
    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(engine::DateTime(2026, 5, 1, 12, 0));
    std::shared_ptr<engine::RecordingNotificationScheduler> notifications =
        std::make_shared<engine::RecordingNotificationScheduler>();
    std::shared_ptr<engine::Device> device = std::make_shared<engine::Device>();
    std::shared_ptr<engine::RecordingAnalytics> analytics = std::make_shared<engine::RecordingAnalytics>();
    engine::test::HeadlessWorld world;
    Windows* windows = nullptr;
};

TEST_F(PlimmoAppTest, CreationStoresTheDeviceLanguageOnceAndKeepsItLater) {
    device->systemLanguage = "Arabic";
    MakeRoot();
    EXPECT_EQ(store->GetString("Language"), "Arabic");
    // No frame has run yet, so the language is already stored and handed to the controller during
    // activation.
    EXPECT_EQ(calls.front(), "language Arabic");
    EXPECT_FALSE(store->HasKey("NPlimmo")) << "the UI root writes the current slime's default";

    // A later start keeps the stored language although the device's changed.
    engine::test::HeadlessWorld later;
    // Sharing the store is what makes this a later start; the world and its objects are new.
    later.SetService(store);
    auto englishDevice = std::make_shared<engine::Device>();
    englishDevice->systemLanguage = "English";
    later.SetService(englishDevice);
    auto& root = later.CreateObject("PlimmoApp");
    root.SetActive(false);
    auto& controller = later.CreateObject("Controller", &root).AddComponent<RecordingController>();
    auto& app = root.AddComponent<PlimmoApp>();
    app.clearPrefs = false;
    app.controller = &controller;
    // Entries of the first start are removed, so that the front of the list belongs to the second
    // one.
    calls.clear();
    root.SetActive(true);
    EXPECT_EQ(store->GetString("Language"), "Arabic");
    EXPECT_EQ(calls.front(), "language Arabic");
}

TEST_F(PlimmoAppTest, TheClearStoreSwitchErasesEveryKeyAtCreation) {
    store->SetString("Stats", "kept?");
    engine::GameObject& root = world.CreateObject("PlimmoApp");
    root.SetActive(false);
    root.AddComponent<PlimmoApp>(); // the field's initial value: on
    root.SetActive(true);
    EXPECT_FALSE(store->HasKey("Stats"));
}

TEST_F(PlimmoAppTest, StartUpRunsItsStepsInOrderAndWaitsForTheUISequence) {
    PlimmoApp& app = MakeRoot();
    // A few frames bring start-up to the UI's half-second wait but not past it.
    world.RunFrames(3);
    EXPECT_EQ(app.initingAppCompletions(), 0) << "the UI sequence is still running";
    world.AdvanceSeconds(1);
    EXPECT_EQ(app.initingAppCompletions(), 1);
    // The featured items are requested only after the UI sequence has ended, while the device and
    // push requests go out before it begins.
    const std::vector<std::string> expected = {"language English", "request init device", "request local push",
                                               "ui init begins", "ui init ends", "request featured"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(notifications->calls, std::vector<std::string>{"clear"});
}

TEST_F(PlimmoAppTest, ARegisteredDeviceIsNotRegisteredAgain) {
    // A value of 1 under this key marks the device as registered, so that request is left out
    // while the push request is still sent.
    store->SetInt("Init", 1);
    MakeRoot();
    world.AdvanceSeconds(1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "request init device"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "request local push"), 1);
}

TEST_F(PlimmoAppTest, ASecondStartWhileStartUpRunsIsDropped) {
    PlimmoApp& app = MakeRoot();
    world.RunFrames(3); // InitingApp is waiting for the UI sequence
    ASSERT_TRUE(app.IsInitingApp());
    engine::LogCapture log;
    // The first run is still waiting in the UI sequence, so this call must neither restart it nor
    // queue another run. The two seconds below would be enough for a queued one to show up in the
    // counts.
    app.StartInitingApp(true);
    world.AdvanceSeconds(2);
    EXPECT_EQ(app.initingAppCompletions(), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ui init begins"), 1);
    // Once it has ended, a new start runs the whole sequence again.
    app.StartInitingApp(true);
    world.AdvanceSeconds(2);
    EXPECT_EQ(app.initingAppCompletions(), 2);
}

TEST_F(PlimmoAppTest, GetViewFindsAnInactiveViewOnceAndCachesAMissForever) {
    PlimmoApp& app = MakeRoot();
    // The panel's object was never activated, so the search has to include inactive objects under
    // the view.
    HiddenPanel* first = app.GetView<HiddenPanel>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(app.GetView<HiddenPanel>(), first);

    struct LateView : PlimmoView {};
    EXPECT_EQ(app.GetView<LateView>(), nullptr);
    // The view exists from here on, but the earlier search has already stored its null result for
    // this type.
    app.view->gameObject().AddComponent<LateView>();
    EXPECT_EQ(app.GetView<LateView>(), nullptr) << "a cached miss is never refreshed";
}

TEST_F(PlimmoAppTest, NotifyHandsThePathAndPayloadToTheController) {
    PlimmoApp& app = MakeRoot();
    calls.clear();
    app.Notify("Temp.Set.Color", nullptr, {std::string("x"), 2.0f});
    EXPECT_EQ(calls, std::vector<std::string>{"notify Temp.Set.Color 2"});
}

TEST_F(PlimmoAppTest, TheLevelEventsGoOutOnlyOnceAnalyticsIsReady) {
    MakeRoot();
    world.RunFrames(1);
    EXPECT_EQ(analytics->Count("level_start"), 0);

    // The readiness is switched on before the second world's app starts. Both worlds share one
    // recorder, and the first app sent nothing, so the counts below come from the second alone.
    AnalyticsReadiness::firebaseReady = true;
    engine::test::HeadlessWorld second;
    second.SetService(store);
    auto services = std::make_shared<engine::AnalyticsServices>();
    services->events = analytics;
    second.SetService(services);
    auto& root = second.CreateObject("PlimmoApp");
    root.AddComponent<PlimmoApp>().clearPrefs = false;
    second.RunFrames(1);
    EXPECT_EQ(analytics->Count("level_start"), 1);
    // The end event goes out when the world shuts down, not when a frame runs.
    second.Shutdown();
    EXPECT_EQ(analytics->Count("level_end"), 1);
    // The flag is static, so it is put back for whatever test runs next.
    AnalyticsReadiness::firebaseReady = false;
}

// The day windows: which pop-up opens and how each notification is scheduled, by the day of the window.
struct DayCase {
    const char* what;
    double startDaysAgo; // the window opened this many days before now (negative: in the future)
    double endDaysAhead; // it closes this many days after now (negative: already closed)
    int interval;
    bool popUp;
    int64_t firstDelayMs; // 0: cancelled
};

class DayWindowTest : public PlimmoAppTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayWindowTest, PopUpAndNotificationFollowTheDayOfTheWindow) {
    const DayCase& c = GetParam();
    PlimmoApp& app = MakeRoot(false);
    // The manual clock stands still during the test, so the delays can be compared exactly and not
    // within a tolerance.
    const double now = clock->UtcNow().ToUnixSeconds();
    // The offsets count away from now, so a negative start lies in the future: -1 gives now + 1
    // day. In the same way, an end of -1 lies one day back.
    windows->windows.plimmo = {now - c.startDaysAgo * kDay, now + c.endDaysAhead * kDay, c.interval, "slime!"};
    calls.clear();

    app.CheckingPopUps();
    EXPECT_EQ(!calls.empty() && calls[0] == "free slime pop-up", c.popUp) << c.what;

    app.HandleNotis();
    if (c.firstDelayMs == 0) {
        EXPECT_EQ(notifications->scheduled.count(1), 0u) << c.what;
        // No frame runs in this test, and the check relies on that: start-up's "clear" would
        // otherwise stand before the cancel.
        EXPECT_EQ(notifications->calls.front(), "cancel 1") << c.what;
    } else {
        ASSERT_EQ(notifications->scheduled.count(1), 1u) << c.what;
        // Number 1 is the notification for the slime window and number 2 the one for the coin
        // window.
        const auto& n = notifications->scheduled.at(1);
        EXPECT_EQ(n.firstDelayMs, c.firstDelayMs) << c.what;
        // Only the first delay depends on the day; after that the notification repeats at the full
        // interval.
        EXPECT_EQ(n.repeatIntervalMs, c.interval * kDayMs) << c.what;
        EXPECT_EQ(n.text, "slime!");
        EXPECT_EQ(n.title, "Plimmo App");
    }
    EXPECT_EQ(notifications->calls.back(), "cancel 2") << "the coin window is closed";
}

// The day counts whole days since the start, so 1.25 days ago is day 1. The pop-up is due when the
// day divides evenly by the interval, and the first delay is the time to the next such day: with
// interval 3, day 1 leaves 3 - 1 = 2 days, and day 3 is due again with a full 3 days ahead. The
// quarter day keeps the cases away from the exact day boundary.
INSTANTIATE_TEST_SUITE_P(
    Days, DayWindowTest,
    ::testing::Values(DayCase{"day 0 of 3", 0.25, 10, 3, true, 3 * kDayMs},
                      DayCase{"day 1 of 3", 1.25, 10, 3, false, 2 * kDayMs},
                      DayCase{"day 2 of 3", 2.25, 10, 3, false, 1 * kDayMs},
                      DayCase{"day 3 of 3 is due again", 3.25, 10, 3, true, 3 * kDayMs},
                      DayCase{"a window in the future", -1, 10, 1, false, 0},
                      DayCase{"a window that has passed", 5, -1, 1, false, 0},
                      DayCase{"an interval of 0 is no window", 0.25, 10, 0, false, 0}));

TEST_F(PlimmoAppTest, BothWindowsDueOpenTheSlimeOfTheDayFirst) {
    PlimmoApp& app = MakeRoot(false);
    const double now = clock->UtcNow().ToUnixSeconds();
    // Both windows opened 100 seconds ago, which is day 0, so both pop-ups are due and only their
    // order is in question.
    windows->windows.plimmo = {now - 100, now + kDay, 1, ""};
    windows->windows.coin = {now - 100, now + kDay, 1, ""};
    calls.clear();
    app.CheckingPopUps();
    EXPECT_EQ(calls, (std::vector<std::string>{"free slime pop-up", "coins pop-up"}));
}

TEST_F(PlimmoAppTest, PauseResumeAndQuitRecomputeTheNotifications) {
    MakeRoot(false);
    const double now = clock->UtcNow().ToUnixSeconds();
    windows->windows.coin = {now - 100, now + kDay, 1, "coins"};
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    world.SendApplicationQuit();
    // Pausing, resuming and quitting each schedule the coin notification once. Building the root
    // adds none, since the window is filled in only afterwards.
    EXPECT_EQ(std::count(notifications->calls.begin(), notifications->calls.end(), "schedule 2"), 3);
}

} // namespace
} // namespace plimmo
