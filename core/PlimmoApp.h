#pragma once
// PlimmoApp: the root of the main scene, exactly one per scene. Every PlimmoElement reaches it through
// app(). It looks models and views up, carries the notification bus, and runs start-up:
//   Awake        settings: the log gate, the store, the frame rate, the language
//   first frame  (a routine started by Start) the level-start event, canvas sizing, then InitingApp
//   InitingApp   the start-up requests, the template loads, the UI start-up sequence, the day pop-ups
// The two repeating local notifications are recomputed at every pause, resume and quit (HandleNotis).
// The root owns nothing but its view cache; everything it refers to belongs to the scene.
//
// It reaches the engine's services through its World: engine::Store, engine::Clock,
// engine::LocalNotifications, engine::AnalyticsServices and engine::Device; each may be absent, in
// which case the step that needs it is skipped.

#include "core/DayWindows.h"
#include "core/Debugger.h"
#include "core/NotificationData.h"
#include "core/PlimmoControllerBase.h"
#include "core/PlimmoJson.h"
#include "core/PlimmoModel.h"
#include "core/PlimmoView.h"
#include "core/StatsRecords.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/DateTime.h"

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace plimmo {

class AudioAssistant;
class BackendCalls;
class Launcher;
class DailyRewards;
class DailyPopUp;
class CanvasSizer;

class PlimmoApp : public engine::Component {
public:
    // ---- set on the scene
    DebugMode debugMode = Debugger::BuildMode();
    // Development switch: erase the whole store at creation. Our scenes set it off.
    bool clearPrefs = true;
    engine::Ref<PlimmoView> view;
    engine::Ref<PlimmoModel> model;
    engine::Ref<PlimmoControllerBase> controller;
    engine::Ref<AudioAssistant> AudioManager;
    engine::Ref<Launcher> NetworkObject;
    engine::Ref<engine::GameObject> colorCanvasTransform;
    engine::Ref<DailyRewards> dailyRewards;
    engine::Ref<DailyPopUp> dailyRewardsPopUp;

    // ---- look-ups
    // The component of type T on the model object, looked up on every call.
    template <class T> T* GetModel() const;
    // The view of type T below `view` (inactive ones and `view` itself included), cached by type name;
    // a miss is cached too and never refreshed.
    template <class T> T* GetView();

    // The notification bus: hands the path to the controller at once.
    void Notify(const std::string& p_event_path, engine::GameObject* p_target = nullptr,
                const NotificationData& p_data = {});

    void SetLoadingPanel(bool t);
    // 1970-01-01 UTC plus the seconds (fractions kept), in the device's local time.
    engine::DateTime UnixTimeStampToDateTime(double unixTimeStamp) const;

    // Starts the initialisation routine, unless one is running (a second start is dropped).
    void StartInitingApp(bool connected);
    bool IsInitingApp() const { return initing_.IsRunning(); }
    // A scene hook; nothing in the code calls it.
    void AfterCheckingConnectivity(bool connected) { StartInitingApp(connected); }

    void CheckingPopUps();
    void HandleNotis();

    // ---- the backend wrappers, forwarded to the BackendCalls component on the root's object (none: one
    // log line, nothing sent)
    void CheckProfile();
    void SaveNewPlimmo(const PlimmoJson& slime);
    void DeletePlimmo(const std::string& id);
    void PostUnsavedPlimmos(const std::vector<PlimmoJsonOwnResponse>& slimes);
    void RateTheApp(int stars, const std::string& comment);
    // The daily-reward check (a closed slime, the landing after a match, the welcome slime).
    void CheckDailyReward();
    // The featured-slime statistics, after a featured catalogue slime closed.
    void PostFeaturedApp();
    void MakeCommunitySlimes(const PlimmoJsonOwnResponse& slime, bool isCommunity);
    void LikeOrDislike(const PlimmoJsonOwnResponse& slime, bool like);
    // editors not 0: the editor's picks; pages count from 0.
    void GetCommunitySlimes(int page, int editors);
    void ChangeUsername(const std::string& name);
    void SocialLogin(const std::string& fbID, const std::string& accessToken);
    // `user`: the chat friend row that takes the name.
    void GetFBUserName(const std::string& fbID, engine::GameObject* user);
    // `button`: the share button asking (none: the share sheet).
    void ShareByMessage(engine::GameObject* button);
    // The usage statistics, sent at once; `answered` gets whether the backend took them (false, at
    // once, without a backend client).
    void PostState(const StatsHolder& stats, std::function<void(bool accepted)> answered);

    // How many times InitingApp ran to its end since the root was created.
    int initingAppCompletions() const { return initCompletions_; }

    // ---- used by the request runner
    bool _tryInitDevice = false;
    bool _checkedProfile = false;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::Routine FirstFrame();
    engine::Routine InitingApp(bool connected);
    void SizeCanvasHolders();
    void SendLevelEvent(const char* event);
    void ScheduleOrCancel(int id, const DayWindow& window, double now);
    DayWindows* FindDayWindows() const;
    double NowUnixSeconds() const;
    // The backend client on the root's object; none writes one log line naming the call.
    BackendCalls* Backend(const char* call) const;

    std::map<std::string, engine::Ref<PlimmoView>> _viewContainer;
    CanvasSizer* _offsetSize = nullptr;
    CanvasSizer* _gameCanvas = nullptr;
    engine::RoutineHandle initing_;
    int initCompletions_ = 0;
};

template <class T> T* PlimmoApp::GetModel() const {
    return model ? model->gameObject().template GetComponent<T>() : nullptr;
}

template <class T> T* PlimmoApp::GetView() {
    const std::string key = typeid(T).name();
    if (auto hit = _viewContainer.find(key); hit != _viewContainer.end())
        return static_cast<T*>(hit->second.get());
    T* found = view ? view->gameObject().template GetComponentInChildren<T>(true) : nullptr;
    _viewContainer[key] = found;
    return found;
}

} // namespace plimmo
