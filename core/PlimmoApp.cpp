/*
 * Drives the main scene from creation to shutdown: it settles the language, sizes the canvases,
 * runs the start-up sequence and keeps two repeating notifications in step with the day windows.
 * Awake handles the store and the language, then Start launches FirstFrame, which a frame later
 * hands over to InitingApp. The backend calls share one pattern: Backend finds the client
 * component or logs its absence, and the wrapper forwards its arguments. During InitingApp a
 * missing model, view or request component skips its step instead of stopping the sequence.
 */
#include "core/PlimmoApp.h"

#include "core/AnalyticsReadiness.h"
#include "core/BackendCalls.h"
#include "core/CanvasSizer.h"
#include "core/LanguageLoader.h"
#include "core/RModel.h"
#include "core/StartupRequests.h"
#include "core/StoreKeys.h"
#include "core/UIRoot.h"
#include "core/WModel.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/services/AnalyticsServices.h"
#include "engine/services/Device.h"
#include "engine/services/LocalNotifications.h"
#include "engine/store/Store.h"
#include "engine/time/Clock.h"

namespace plimmo {

namespace {

constexpr int64_t kMsPerDay = 86'400'000;
// The id ties a later cancel to the notification scheduled earlier, so the two must differ.
constexpr int kPlimmoNotificationId = 1;
constexpr int kCoinNotificationId = 2;

engine::RepeatingNotification DayNotification(int id, const DayWindow& window, int64_t firstDelayMs) {
    engine::RepeatingNotification n;
    n.id = id;
    n.firstDelayMs = firstDelayMs;
    // Once a day of the window's interval, so a daily offer does not ring every minute.
    n.repeatIntervalMs = static_cast<int64_t>(window.interval) * kMsPerDay;
    n.title = "Plimmo App";
    n.text = window.text;
    n.backgroundColor = engine::Color::FromBytes(68, 68, 68, 255);
    n.sound = n.vibration = n.lights = true;
    n.largeIcon = "app_icon";
    n.soundName = "boing";
    n.channel = "default";
    return n;
}

} // namespace

void PlimmoApp::Awake() {
    Debugger::debugMode = debugMode;
    auto* store = world().Service<engine::Store>();
    // Without a store the method ends early, and no language is loaded either.
    if (!store) {
        engine::Log::Error("PlimmoApp: no key-value store; start-up keeps nothing");
        return;
    }
    store->Save();
    // The network-time service was only ever started, never read: it is not started at all.
    if (clearPrefs) store->DeleteAll();
    // The frame rate is the platform shell's: it runs at 60 frames a second.

    const auto* device = world().Service<engine::Device>();
    const std::string systemLanguage = device ? device->systemLanguage : "English";
    // Read after the possible erase, so a cleared store falls back to the device's language, or to
    // English when there is no device service.
    const std::string language = store->GetString(StoreKeys::Language, systemLanguage);
    // Writing back the stored language is no change, so a later start's flush below writes nothing.
    store->SetString(StoreKeys::Language, language);
    // "NPlimmo" (the current slime) has one writer of its default: the UI root, at its creation.
    store->Save();

    if (controller)
        if (auto* loader = controller->gameObject().GetComponent<LanguageLoader>())
            loader->LoadLocalizedText(language);
}

void PlimmoApp::Start() {
    StartRoutine(FirstFrame());
}

// The canvases are sized before the wait, so the start-up sequence begins a frame after the new
// sizes are set.
engine::Routine PlimmoApp::FirstFrame() {
    SendLevelEvent("level_start");
    SizeCanvasHolders();
    co_await engine::NextFrame{};
    StartInitingApp(true);
}

// _gameCanvas serves two purposes in turn here. It first holds the sizer of "CanvasHolder", which
// tells the search which sizer to pass over, and at the end it is set to the colour picker's
// sizer, or to null when that is missing. The main canvas must therefore be refitted before the
// last assignment.
void PlimmoApp::SizeCanvasHolders() {
    engine::GameObject* holder = gameObject().FindDeep("CanvasHolder");
    _gameCanvas = holder ? holder->GetComponent<CanvasSizer>() : nullptr;
    _offsetSize = nullptr;
    // The first sizer that is not the main one is taken, so the search order decides when there
    // are several others.
    for (auto* sizer : gameObject().GetComponentsInChildren<CanvasSizer>(true))
        if (sizer != _gameCanvas) {
            _offsetSize = sizer;
            break;
        }
    if (_offsetSize) {
        // No bottom bar is shown: the main canvas reaches the lower edge of the screen.
        _offsetSize->SetTargetSize(0);
        _offsetSize->Refit();
    }
    if (_gameCanvas) _gameCanvas->Refit();
    engine::GameObject* picker =
        colorCanvasTransform ? colorCanvasTransform->FindDeep("CanvasPickerHolder") : nullptr;
    _gameCanvas = picker ? picker->GetComponent<CanvasSizer>() : nullptr;
}

void PlimmoApp::StartInitingApp(bool connected) {
    // The handle covers the whole routine, including its wait for the UI, so two runs cannot
    // overlap; once a run has ended, a new one may start.
    if (initing_.IsRunning()) {
        engine::Log::Info("PlimmoApp: start-up is already running; the second start is dropped");
        return;
    }
    initing_ = StartRoutine(InitingApp(connected));
}

// With connected false the device and push requests are skipped, while the loads, the UI and the
// pop-ups still run.
engine::Routine PlimmoApp::InitingApp(bool connected) {
    auto* store = world().Service<engine::Store>();
    auto* requests = gameObject().GetComponent<StartupRequests>();
    if (connected && requests) {
        // A missing flag reads as 0, so the device is registered at each connected start until the
        // flag is set.
        if (store && store->GetInt(StoreKeys::DeviceRegistered, 0) == 0) requests->InitDevice();
        requests->GetLocalPush();
    }

    if (auto* scene = GetModel<WModel>()) {
        scene->LoadAudioData();
        scene->LoadShapeTemplates();
        scene->LoadSprinkleTemplates();
    }

    if (auto* ui = GetView<UIRoot>()) {
        // Run as a routine of the view and awaited here, so the pop-ups below cannot open before
        // Init has ended.
        engine::RoutineHandle uiInit = ui->StartRoutine(ui->Init());
        co_await uiInit;
    }

    auto* data = GetModel<RModel>();
    if (requests && data && data->featuredCategory) requests->GetFeaturedItems();

    if (auto* notis = world().Service<engine::LocalNotifications>()) notis->ClearShown();
    CheckingPopUps();

    // Reached only when the whole sequence has run, so a routine stopped during the wait is not
    // counted.
    ++initCompletions_;
    engine::Log::Info("PlimmoApp: start-up finished");
}

void PlimmoApp::Notify(const std::string& p_event_path, engine::GameObject* p_target,
                       const NotificationData& p_data) {
    if (!controller) {
        engine::Log::Warning("PlimmoApp: no controller for \"" + p_event_path + "\"");
        return;
    }
    controller->OnNotification(p_event_path, p_target, p_data);
}

// The call name serves the log line alone; a null result tells the wrapper to send nothing.
BackendCalls* PlimmoApp::Backend(const char* call) const {
    auto* calls = gameObject().GetComponent<BackendCalls>();
    if (!calls) engine::Log::Info(std::string("PlimmoApp: no backend client; ") + call + " sends nothing");
    return calls;
}

void PlimmoApp::CheckProfile() {
    if (auto* calls = Backend("CheckProfile")) calls->CheckProfile();
}

void PlimmoApp::SaveNewPlimmo(const PlimmoJson& slime) {
    if (auto* calls = Backend("SaveNewPlimmo")) calls->SaveNewPlimmo(slime);
}

void PlimmoApp::DeletePlimmo(const std::string& id) {
    if (auto* calls = Backend("DeletePlimmo")) calls->DeletePlimmo(id);
}

void PlimmoApp::PostUnsavedPlimmos(const std::vector<PlimmoJsonOwnResponse>& slimes) {
    if (auto* calls = Backend("PostUnsavedPlimmos")) calls->PostUnsavedPlimmos(slimes);
}

void PlimmoApp::RateTheApp(int stars, const std::string& comment) {
    if (auto* calls = Backend("RateTheApp")) calls->RateTheApp(stars, comment);
}

void PlimmoApp::CheckDailyReward() {
    if (auto* calls = Backend("CheckDailyReward")) calls->CheckDailyReward();
}

void PlimmoApp::PostFeaturedApp() {
    if (auto* calls = Backend("PostFeaturedApp")) calls->PostFeaturedApp();
}

void PlimmoApp::MakeCommunitySlimes(const PlimmoJsonOwnResponse& slime, bool isCommunity) {
    if (auto* calls = Backend("MakeCommunitySlimes")) calls->MakeCommunitySlimes(slime, isCommunity);
}

void PlimmoApp::LikeOrDislike(const PlimmoJsonOwnResponse& slime, bool like) {
    if (auto* calls = Backend("LikeOrDislike")) calls->LikeOrDislike(slime, like);
}

void PlimmoApp::GetCommunitySlimes(int page, int editors) {
    if (auto* calls = Backend("GetCommunitySlimes")) calls->GetCommunitySlimes(page, editors);
}

void PlimmoApp::ChangeUsername(const std::string& name) {
    if (auto* calls = Backend("ChangeUsername")) calls->ChangeUsername(name);
}

void PlimmoApp::SocialLogin(const std::string& fbID, const std::string& accessToken) {
    if (auto* calls = Backend("SocialLogin")) calls->SocialLogin(fbID, accessToken);
}

void PlimmoApp::GetFBUserName(const std::string& fbID, engine::GameObject* user) {
    if (auto* calls = Backend("GetFBUserName")) calls->GetFBUserName(fbID, user);
}

void PlimmoApp::ShareByMessage(engine::GameObject* button) {
    if (auto* calls = Backend("ShareByMessage")) calls->ShareByMessage(button);
}

// Unlike the other wrappers this one owes its caller an answer, so a missing client reports false
// at once. The check before that call matters because an empty std::function throws when called.
void PlimmoApp::PostState(const StatsHolder& stats, std::function<void(bool accepted)> answered) {
    if (auto* calls = Backend("PostState"))
        calls->PostState(stats, std::move(answered));
    else if (answered)
        answered(false);
}

void PlimmoApp::SetLoadingPanel(bool t) {
    if (auto* ui = GetView<UIRoot>()) ui->SetloadingPanel(t);
}

engine::DateTime PlimmoApp::UnixTimeStampToDateTime(double unixTimeStamp) const {
    const engine::DateTime utc = engine::DateTime::FromUnixSeconds(unixTimeStamp);
    const auto* clock = world().Service<engine::Clock>();
    return clock ? utc.ToLocal(*clock) : utc;
}

DayWindows* PlimmoApp::FindDayWindows() const {
    auto* source = world().FindObjectOfType<DayWindowsSource>(true);
    return source ? &source->dayWindows() : nullptr;
}

// An absent clock gives 0, so the windows are then tested against 1 January 1970.
double PlimmoApp::NowUnixSeconds() const {
    const auto* clock = world().Service<engine::Clock>();
    return clock ? clock->UtcNow().ToUnixSeconds() : 0.0;
}

// Both windows are tested against one reading of the clock. If both are due, both panels are
// opened, the coin panel second.
void PlimmoApp::CheckingPopUps() {
    DayWindows* windows = FindDayWindows();
    auto* ui = GetView<UIRoot>();
    if (!windows || !ui) return;
    const double now = NowUnixSeconds();
    if (windows->plimmo.IsDueAt(now)) ui->OpenFreePlimmoPanel();
    if (windows->coin.IsDueAt(now)) ui->OpenCoinsPanel();
}

void PlimmoApp::HandleNotis() {
    auto* notis = world().Service<engine::LocalNotifications>();
    if (!notis) return;
    // Default windows take the place of missing ones, so both ids still pass through
    // ScheduleOrCancel.
    static const DayWindows kClosed{};
    const DayWindows* windows = FindDayWindows();
    if (!windows) windows = &kClosed;
    const double now = NowUnixSeconds();
    ScheduleOrCancel(kPlimmoNotificationId, windows->plimmo, now);
    ScheduleOrCancel(kCoinNotificationId, windows->coin, now);
}

// Expects the notification service to exist; HandleNotis has checked it before calling. When the
// window yields no delay, the notification with that id is withdrawn.
void PlimmoApp::ScheduleOrCancel(int id, const DayWindow& window, double now) {
    auto* notis = world().Service<engine::LocalNotifications>();
    const auto delay = window.FirstDelayMsAt(now);
    if (!delay) {
        notis->Cancel(id);
        return;
    }
    notis->ScheduleRepeating(DayNotification(id, window, *delay));
}

void PlimmoApp::SendLevelEvent(const char* event) {
    // An event sent before Firebase is ready is dropped, not kept for later.
    if (!AnalyticsReadiness::firebaseReady.load()) return;
    auto* analytics = world().Service<engine::AnalyticsServices>();
    if (analytics && analytics->events)
        analytics->events->LogEvent(event, {{"level_name", std::string("main")}});
}

void PlimmoApp::OnApplicationPause(bool) {
    HandleNotis();
}

void PlimmoApp::OnApplicationQuit() {
    HandleNotis();
}

void PlimmoApp::OnDestroy() {
    SendLevelEvent("level_end");
}

} // namespace plimmo
