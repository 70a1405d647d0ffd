#pragma once
// BackendClient: the request runner of the main scene and the backend calls that stand on it. A
// component on the app root's object; PlimmoApp's backend wrappers and start-up reach it through the
// BackendCalls and StartupRequests interfaces it implements.
//
// Every call builds its request with APIs and runs CallAPI, a routine of this component, and returns
// at once; several calls may be in flight, and their replies are handled in the order they arrive.
// CallAPI, in order:
//   gate        while the store's "Init" is 0, only the registration goes out; others end unsent
//   send        with the time-out of the setting "backendTimeoutSeconds" (40 s by default)
//   failure     a request that failed (transport, time-out, HTTP error) is reported as the analytics
//               event "api_error" when analytics is ready; its reply, if any, is still read
//   read        deciphered and read as APIResponse; a reply that does not decipher or read ends the
//               call silently, changing nothing
//   not 200     one log line; code 420 (the backend does not know this device) restarts start-up
//   200         the handler gets the reply read as its own record
// A 420 sets "Init" to 0 and runs the app's start-up again, so the device registers anew. While such a
// restart waits or runs, further 420s start none. The first restart runs at once; each later one waits
// 30 s, then twice as long as the one before (at most an hour), so a backend that keeps forgetting the
// device is not hammered.
//
// Lifecycle: Awake reads the settings, the device and the store into its APIs. Without a base address
// (setting "backendBaseUrl"), with one that is not https nor plain http to a loopback host, or without
// an HTTP client service, every call ends unsent with one log line. Routines end with the root's
// object; a request in flight then is cancelled and its handler never runs.
//
// Handlers whose screen or row is gone are skipped. Later screens are reached through small
// interfaces found in the scene (DailyPopUpCalls, InGamePanelCalls, CommunityPanelCalls,
// ShareBtnSpecialCalls, ShareSheetCalls, FriendButtonChatCalls); an absent one is one log line.

#include "core/BackendCalls.h"
#include "core/StartupRequests.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/json/Json.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "online/APIs.h"
#include "online/BackendReplies.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace plimmo {

class PlimmoApp;

class BackendClient : public engine::Component, public BackendCalls, public StartupRequests {
public:
    // Gets the reply's deciphered JSON text (padding may follow the JSON).
    using ReplyHandler = std::function<void(std::string_view json)>;
    // How a call ended: the reply's status (0 when none was read).
    struct CallOutcome {
        int status = 0;
    };
    static constexpr double kFirstRestartDelaySeconds = 30;
    static constexpr double kLongestRestartDelaySeconds = 3600;

    // A handler that reads the reply as Reply and hands it to `handler`; a reply that does not read
    // runs nothing.
    template <class Reply> static ReplyHandler Typed(std::function<void(const Reply&)> handler);

    // Starts the runner for one request; handler may be empty. count above 2 sends nothing.
    void CallAPI(engine::HttpRequest request, ReplyHandler handler = {}, int count = 0);
    // GETs the probe address (the backend) and calls action(true) once any HTTP reply came.
    void CheckInternetConnection(std::function<void(bool)> action);
    // None until Awake, or when the settings name no usable backend.
    const APIs* apis() const { return apis_ ? &*apis_ : nullptr; }

    // ---- StartupRequests
    void InitDevice() override;
    void GetLocalPush() override;
    void GetFeaturedItems() override;

    // ---- BackendCalls
    void CheckProfile() override;
    void SaveNewPlimmo(const PlimmoJson& slime) override;
    void DeletePlimmo(const std::string& id) override;
    void PostUnsavedPlimmos(const std::vector<PlimmoJsonOwnResponse>& slimes) override;
    void RateTheApp(int stars, const std::string& comment) override;
    void CheckDailyReward() override;
    void PostFeaturedApp() override;
    void MakeCommunitySlimes(const PlimmoJsonOwnResponse& slime, bool isCommunity) override;
    void LikeOrDislike(const PlimmoJsonOwnResponse& slime, bool like) override;
    void GetCommunitySlimes(int page, int editors) override;
    void ChangeUsername(const std::string& name) override;
    void SocialLogin(const std::string& fbID, const std::string& accessToken) override;
    void GetFBUserName(const std::string& fbID, engine::GameObject* user) override;
    void ShareByMessage(engine::GameObject* button) override;
    void PostState(const StatsHolder& stats, std::function<void(bool accepted)> answered) override;

protected:
    void Awake() override;

private:
    engine::Routine RunCall(engine::HttpRequest request, ReplyHandler handler, int count,
                            CallOutcome* outcome);
    engine::Routine Probe(std::function<void(bool)> action);
    engine::Routine SendStats(StatsHolder stats, std::function<void(bool)> answered);
    engine::Routine SendUnsaved(std::vector<PlimmoJsonOwnResponse> slimes);
    engine::Routine RestartInitialisation();
    // False, with one log line naming the call, when no backend can be reached.
    bool Reachable(const char* call) const;
    bool PassesGate(const engine::HttpRequest& request) const;
    // The reply's JSON text, deciphered; none when there is none or it does not decipher.
    std::optional<std::string> ReplyText(const engine::HttpResponse& response) const;
    void OnDeviceUnknown();
    void LogAPIError(const std::string& error, const std::string& url) const;
    PlimmoApp* App() const;
    template <class T> T* FindInScene(const char* what) const;

    // ---- reply handlers (BackendClientHandlers.cpp)
    void InitedApp();
    void LocalPushHandler(const APILocalPush& reply);
    void GotDevicePlimmos(const APIProfilePlimmo& reply);
    void PostedNewPlimmo(bool sent);
    void ChangedCommunity(const std::string& id, bool isCommunity);
    void GotCommunitySlimes(const APIGetCommunity& reply, bool editors);
    void GotUsernameUpdate(const APIUpdateUserResponse& reply);
    void GotSocialLogin(const APIUpdateUserResponse& reply);
    void GotFBUsername(const APIUpdateUserResponse& reply, const engine::Ref<engine::GameObject>& user);
    void GotDailyReward(const DailyRewardJson& reply);
    void ReceivedMsg(const APISharedlink& reply, const engine::Ref<engine::GameObject>& button,
                     bool fromButton);
    void PostedFeaturedPlimmos(const StatsHolder& sent);
    // Stores the user's name; an empty one changes nothing.
    void StoreUsername(const std::string& username);

    std::optional<APIs> apis_;
    engine::RoutineHandle restart_;
    double nextRestartDelay_ = 0;
    engine::RoutineHandle unsaved_;
    std::set<std::string> lastUnsentIds_;
};

template <class Reply>
BackendClient::ReplyHandler BackendClient::Typed(std::function<void(const Reply&)> handler) {
    return [handler = std::move(handler)](std::string_view json) {
        Reply reply;
        if (engine::json::FromJson(json, reply, {.ignoreTrailing = true, .what = "the backend's reply"}))
            handler(reply);
    };
}

} // namespace plimmo
