/*
 * Sends the backend's requests as routines and hands the replies to this component's handlers.
 * Awake fills apis_ only when the base address passes its checks; without it nothing is sent. The
 * wrappers build a request and give it to CallAPI, whose routine RunCall applies the registration
 * gate, sends, deciphers, and calls the handler only for status 200. The statistics and the
 * connectivity probe go past RunCall and report through a bool callback. Error code 420 leads to
 * RestartInitialisation, which clears the stored registration and runs start-up again after a
 * growing delay.
 */
#include "online/BackendClient.h"

#include "core/AnalyticsReadiness.h"
#include "core/Debugger.h"
#include "core/PlimmoApp.h"
#include "core/RModel.h"
#include "core/StoreKeys.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/http/HttpClient.h"
#include "engine/routine/Waits.h"
#include "engine/scene/World.h"
#include "engine/services/AnalyticsServices.h"
#include "engine/services/Device.h"
#include "engine/store/Store.h"
#include "online/OnlineStoreKeys.h"

#include <algorithm>
#include <utility>

namespace plimmo {

// Each early return leaves apis_ empty, and that is what the rest of the class tests. The store
// may be null here: Read then leaves the Facebook id empty.
void BackendClient::Awake() {
    auto* settings = world().Service<engine::Settings>();
    auto* device = world().Service<engine::Device>();
    if (!settings || !device) {
        engine::Log::Info("BackendClient: no settings or device; the backend is not reached");
        return;
    }
    APIs apis = APIs::Read(*settings, *device, world().Service<engine::Store>());
    if (apis.url().empty()) {
        engine::Log::Info(
            "BackendClient: no backend address (setting backendBaseUrl); the backend is not reached");
        return;
    }
    if (!APIs::IsAllowedBaseUrl(apis.url())) {
        engine::Log::Warning("BackendClient: backendBaseUrl must be https, or http to a loopback host; "
                             "the backend is not reached");
        return;
    }
    apis_.emplace(std::move(apis));
}

// Looked up at each use and possibly null, so routines must ask again after a wait instead of
// keeping the pointer.
PlimmoApp* BackendClient::App() const {
    return gameObject().GetComponent<PlimmoApp>();
}

// ---- the runner

bool BackendClient::Reachable(const char* call) const {
    // Wrappers must ask this before they touch apis_: the arguments of CallAPI are built first, so
    // CallAPI's own test would come too late for them. The name passed in serves only the log
    // line.
    if (!apis_) engine::Log::Info(std::string("BackendClient: no backend; ") + call + " sends nothing");
    return apis_.has_value();
}

void BackendClient::CallAPI(engine::HttpRequest request, ReplyHandler handler, int count) {
    if (!Reachable("CallAPI")) return;
    // The routine takes over request and handler, since it runs on after this call returns. With
    // no outcome passed, only the handler learns of the reply.
    StartRoutine(RunCall(std::move(request), std::move(handler), count, nullptr));
}

// Until the device is registered, only the registration request passes; without that exception it
// could never register. A missing store counts as not registered. Reads apis_, so RunCall tests
// that first.
bool BackendClient::PassesGate(const engine::HttpRequest& request) const {
    auto* store = world().Service<engine::Store>();
    bool registered = store && store->GetInt(StoreKeys::DeviceRegistered, 0) != 0;
    return registered || request.url == apis_->url() + std::string(APIs::kInitPath);
}

std::optional<std::string> BackendClient::ReplyText(const engine::HttpResponse& response) const {
    return apis_->Decrypt(response.text());
}

// Ends without calling the handler when the request is dropped, the reply is unreadable or the
// status is not 200. A caller that needs to know passes outcome, which must stay alive until this
// routine ends; it is left untouched when no status could be read.
engine::Routine BackendClient::RunCall(engine::HttpRequest request, ReplyHandler handler, int count,
                                       CallOutcome* outcome) {
    if (!apis_ || !PassesGate(request)) {
        Debugger::Log("BackendClient: the device is not registered yet; " + request.url + " is dropped");
        co_return;
    }
    auto* http = world().Service<engine::HttpClient>();
    // Counts 0 to 2 are sent; a higher one ends here.
    if (count > 2 || !http) co_return;
    request.timeoutSeconds = apis_->timeoutSeconds();
    // Copied before the request is moved away, because the log lines below still need it.
    const std::string url = request.url;
    engine::HttpOperation op = http->Send(std::move(request));
    co_await op.Completion();

    const engine::HttpResponse& response = op.response();
    // A failed request does not end the routine here: an HTTP error may still carry a JSON body
    // whose status and code matter below.
    if (!response.IsSuccess()) LogAPIError(response.error, url);
    std::optional<std::string> text = ReplyText(response);
    APIResponse common;
    // Trailing bytes are ignored because Decrypt leaves the cipher's padding after the JSON.
    if (!text ||
        !engine::json::FromJson(*text, common, {.ignoreTrailing = true, .what = "the backend's reply"}))
        co_return;
    // Set before the status test, so a waiting caller sees refusals as well.
    if (outcome) outcome->status = common.status;
    if (common.status != 200) {
        Debugger::Log("BackendClient: " + url + " answered status " + std::to_string(common.status) +
                      ", code " + std::to_string(common.error.code) + " (" + common.error.msg + ")");
        if (PlimmoApp* app = App()) app->_tryInitDevice = true;
        // Other codes are only logged and flagged; 420 alone starts the registration over.
        if (common.error.code == 420) OnDeviceUnknown();
        co_return;
    }
    // The handler gets the whole text, not the parsed common part, so it can read fields that
    // APIResponse does not hold. It may be empty, as for likes and ratings.
    if (handler) handler(*text);
}

void BackendClient::LogAPIError(const std::string& /*error*/, const std::string& url) const {
    if (!AnalyticsReadiness::firebaseReady) return;
    auto* analytics = world().Service<engine::AnalyticsServices>();
    if (!analytics || !analytics->events) return;
    // Only the part after the base address is reported, with slashes turned to underscores:
    // "slimes/own" is logged as "slimes_own". An address outside the base is kept whole.
    std::string path = url.starts_with(apis_->url()) ? url.substr(apis_->url().size()) : url;
    std::replace(path.begin(), path.end(), '/', '_');
    analytics->events->LogEvent("api_error", {{"error", path}});
}

// ---- the device unknown to the backend

void BackendClient::OnDeviceUnknown() {
    // Several requests in flight can all be answered with 420; the first starts the routine and
    // the others change nothing while it runs.
    if (restart_.IsRunning()) return;
    restart_ = StartRoutine(RestartInitialisation());
}

// Each run waits the stored delay and sets the next one. Starting from 0, the waits are 0,
// kFirstRestartDelaySeconds, twice that, four times that and so on, up to
// kLongestRestartDelaySeconds, so a backend that keeps refusing the device is not asked in a tight
// loop.
engine::Routine BackendClient::RestartInitialisation() {
    if (auto* store = world().Service<engine::Store>()) {
        // Cleared before the wait, so PassesGate holds back everything but the registration in the
        // meantime.
        store->SetInt(StoreKeys::DeviceRegistered, 0);
        store->Save();
    }
    const double delay = nextRestartDelay_;
    nextRestartDelay_ =
        std::min(delay == 0 ? kFirstRestartDelaySeconds : delay * 2, kLongestRestartDelaySeconds);
    if (delay > 0) co_await engine::WaitRealSeconds{static_cast<float>(delay)};
    PlimmoApp* app = App();
    if (!app) co_return;
    // A start-up still running would drop the new start: let it end first.
    co_await engine::WaitUntil{[this] { return !App() || !App()->IsInitingApp(); }};
    if (!App()) co_return;
    engine::Log::Info("BackendClient: the backend does not know this device; start-up runs again");
    App()->StartInitingApp(true);
    // Gives start-up a frame to get going before its end is awaited. Staying here until it ends
    // keeps restart_ running, so another 420 during start-up does not begin a second restart.
    co_await engine::NextFrame{};
    co_await engine::WaitUntil{[this] { return !App() || !App()->IsInitingApp(); }};
}

// ---- start-up's requests

void BackendClient::InitDevice() {
    if (!Reachable("InitDevice")) return;
    // InitedApp runs only on status 200; on any other outcome start-up hears nothing from this
    // handler.
    CallAPI(apis_->InitDevice(), Typed<APIResponse>([this](const APIResponse&) { InitedApp(); }));
}

void BackendClient::GetLocalPush() {
    if (!Reachable("GetLocalPush")) return;
    CallAPI(apis_->GetLocalPush(),
            Typed<APILocalPush>([this](const APILocalPush& r) { LocalPushHandler(r); }));
}

void BackendClient::GetFeaturedItems() {
    // The reply is read and not used.
    if (!Reachable("GetFeaturedItems")) return;
    // The call still goes through RunCall, so a refusal here has the same effects as for any other
    // request.
    CallAPI(apis_->GetFeaturedItems(), Typed<APIFeaturedPlimmos>([](const APIFeaturedPlimmos&) {}));
}

// ---- the wrappers

void BackendClient::CheckProfile() {
    // Asks once: the flag is set when the request is handed over, not when the reply comes, and
    // also when there is no backend. SendUnsaved clears it to have the list fetched again. Without
    // an app there is no flag, and each call asks.
    PlimmoApp* app = App();
    if (app && app->_checkedProfile) return;
    if (Reachable("CheckProfile"))
        CallAPI(apis_->GetDevicePlimmos(),
                Typed<APIProfilePlimmo>([this](const APIProfilePlimmo& r) { GotDevicePlimmos(r); }));
    if (app) app->_checkedProfile = true;
}

void BackendClient::SaveNewPlimmo(const PlimmoJson& slime) {
    if (!Reachable("SaveNewPlimmo")) return;
    // PostedNewPlimmo hears only of success; a refused or lost upload does not reach it from here.
    CallAPI(apis_->PostCustomPlimmo(slime),
            Typed<APIResponse>([this](const APIResponse&) { PostedNewPlimmo(true); }));
}

void BackendClient::DeletePlimmo(const std::string& id) {
    if (!Reachable("DeletePlimmo")) return;
    CallAPI(apis_->DeleteCustomPlimmo(id), Typed<APIResponse>([](const APIResponse&) {}));
}

void BackendClient::PostUnsavedPlimmos(const std::vector<PlimmoJsonOwnResponse>& slimes) {
    // One batch at a time: a call made while one is being sent is dropped, not queued. Reachable
    // comes last, so an empty list logs nothing.
    if (slimes.empty() || unsaved_.IsRunning() || !Reachable("PostUnsavedPlimmos")) return;
    unsaved_ = StartRoutine(SendUnsaved(slimes));
}

// Takes the list by value because it outlives the caller's. The slimes go one after another, each
// awaited, and a failure does not stop the rest; it only prevents the new fetch at the end.
engine::Routine BackendClient::SendUnsaved(std::vector<PlimmoJsonOwnResponse> slimes) {
    std::set<std::string> ids;
    bool allStored = true;
    for (const PlimmoJsonOwnResponse& slime : slimes) {
        ids.insert(slime.ID);
        CallOutcome outcome;
        co_await RunCall(apis_->PostCustomPlimmo(slime), {}, 0, &outcome);
        allStored = allStored && outcome.status == 200;
    }
    // Fetch the list again so the stored slimes get their server ids; but not when the same slimes
    // were sent last time too: the backend keeps answering without keeping them, and asking again
    // would only send them once more.
    bool sameAsLastTime = ids == lastUnsentIds_;
    // Replaced only after the comparison above. Sending {a, b} and then {b} counts as different
    // and fetches again; {a, b} twice does not.
    lastUnsentIds_ = std::move(ids);
    if (!allStored || sameAsLastTime) co_return;
    // Without this CheckProfile would return at once.
    if (PlimmoApp* app = App()) app->_checkedProfile = false;
    CheckProfile();
}

void BackendClient::RateTheApp(int stars, const std::string& comment) {
    // Stored before the backend is looked for, so it is set even when nothing can be sent.
    if (auto* store = world().Service<engine::Store>()) store->SetInt(OnlineStoreKeys::OpenedRating, 1);
    if (!Reachable("RateTheApp")) return;
    CallAPI(apis_->PostRating(stars, comment, apis_->appVersion()));
}

void BackendClient::CheckDailyReward() {
    if (!Reachable("CheckDailyReward")) return;
    CallAPI(apis_->GetDailyReward(),
            Typed<DailyRewardJson>([this](const DailyRewardJson& r) { GotDailyReward(r); }));
}

void BackendClient::PostFeaturedApp() {
    if (!Reachable("PostFeaturedApp")) return;
    PlimmoApp* app = App();
    RModel* data = app ? app->GetModel<RModel>() : nullptr;
    // A copy, because PostFeaturedState writes the version into its argument and the model's
    // records should stay as they are. The handler gets this same copy, so it knows exactly what
    // was sent even if the model has counted more since.
    StatsHolder sent = data && data->GetFeaturedStats() ? *data->GetFeaturedStats() : StatsHolder{};
    engine::HttpRequest request = apis_->PostFeaturedState(sent);
    CallAPI(std::move(request),
            Typed<APIResponse>([this, sent](const APIResponse&) { PostedFeaturedPlimmos(sent); }));
}

void BackendClient::MakeCommunitySlimes(const PlimmoJsonOwnResponse& slime, bool isCommunity) {
    if (!Reachable("MakeCommunitySlimes")) return;
    // The request names the slime by its server id, while the handler is given ID, captured by
    // value because the slime may be gone when the reply comes.
    CallAPI(apis_->UpdatePlimmoCommunity(slime, isCommunity),
            Typed<APIGetCommunity>([this, id = slime.ID, isCommunity](const APIGetCommunity&) {
                ChangedCommunity(id, isCommunity);
            }));
}

void BackendClient::LikeOrDislike(const PlimmoJsonOwnResponse& slime, bool like) {
    if (!Reachable("LikeOrDislike")) return;
    CallAPI(apis_->LikePlimmo(slime._id, like));
}

void BackendClient::GetCommunitySlimes(int page, int editors) {
    if (!Reachable("GetCommunitySlimes")) return;
    // Kept with the handler so that it can tell which of the two lists the page belongs to; any
    // nonzero value counts as the editor's picks.
    const bool editorsPick = editors != 0;
    CallAPI(apis_->GetCommunityslimes(page, editors),
            Typed<APIGetCommunity>(
                [this, editorsPick](const APIGetCommunity& r) { GotCommunitySlimes(r, editorsPick); }));
}

void BackendClient::ChangeUsername(const std::string& name) {
    if (!Reachable("ChangeUsername")) return;
    CallAPI(apis_->UpdateUsername(name),
            Typed<APIUpdateUserResponse>([this](const APIUpdateUserResponse& r) { GotUsernameUpdate(r); }));
}

void BackendClient::SocialLogin(const std::string& fbID, const std::string& accessToken) {
    if (!Reachable("SocialLogin")) return;
    CallAPI(apis_->SocialLogin({.facebook_id = fbID, .facebook_access_token = accessToken}),
            Typed<APIUpdateUserResponse>([this](const APIUpdateUserResponse& r) { GotSocialLogin(r); }));
}

void BackendClient::GetFBUserName(const std::string& fbID, engine::GameObject* user) {
    if (!Reachable("GetFBUserName")) return;
    // The row is held as a Ref and not a bare pointer, since it may be destroyed before the reply
    // arrives.
    CallAPI(apis_->GetFBUserID({.facebook_id = fbID}),
            Typed<APIUpdateUserResponse>([this, row = engine::Ref<engine::GameObject>(user)](
                                             const APIUpdateUserResponse& r) { GotFBUsername(r, row); }));
}

// fromButton records whether a button was given at all, so the handler can tell a call without one
// from a button that has gone since.
void BackendClient::ShareByMessage(engine::GameObject* button) {
    if (!Reachable("ShareByMessage")) return;
    CallAPI(apis_->SharedLink(),
            Typed<APISharedlink>([this, from = engine::Ref<engine::GameObject>(button),
                                  fromButton = button != nullptr](const APISharedlink& r) {
                ReceivedMsg(r, from, fromButton);
            }));
}

// ---- the usage statistics, sent past the runner

void BackendClient::PostState(const StatsHolder& stats, std::function<void(bool accepted)> answered) {
    // The caller is told false at once when nothing can be sent, so it need not wait for a
    // routine.
    if (!apis_ || !world().Service<engine::HttpClient>()) {
        Debugger::Log("BackendClient: no backend; the statistics are not sent");
        if (answered) answered(false);
        return;
    }
    StartRoutine(SendStats(stats, std::move(answered)));
}

// Start it only through PostState, which tests apis_ and the HTTP client first. Outside RunCall
// there is no registration gate, no api_error event and no restart on 420; a refusal shows only as
// false. The records are a copy, so the version stamp does not reach the caller's.
engine::Routine BackendClient::SendStats(StatsHolder stats, std::function<void(bool)> answered) {
    engine::HttpRequest request = apis_->PostState(stats);
    request.timeoutSeconds = apis_->timeoutSeconds();
    engine::HttpOperation op = world().Service<engine::HttpClient>()->Send(std::move(request));
    co_await op.Completion();
    const std::optional<std::string> text = ReplyText(op.response());
    APIResponse reply;
    const bool read =
        text && engine::json::FromJson(*text, reply, {.ignoreTrailing = true, .what = "the backend's reply"});
    // An unreadable reply and a status other than 200 give the same answer, false.
    if (answered) answered(read && reply.status == 200);
}

// ---- the connectivity probe

void BackendClient::CheckInternetConnection(std::function<void(bool)> action) {
    // Without a backend address there is nothing to probe, which counts as not connected.
    if (!apis_ || !world().Service<engine::HttpClient>()) {
        if (action) action(false);
        return;
    }
    StartRoutine(Probe(std::move(action)));
}

// A plain GET without the common headers or the cipher. A 404 therefore answers true, and only a
// network error answers false.
engine::Routine BackendClient::Probe(std::function<void(bool)> action) {
    engine::HttpRequest request = engine::HttpRequest::Get(apis_->ProbeAddress());
    request.timeoutSeconds = apis_->timeoutSeconds();
    engine::HttpOperation op = world().Service<engine::HttpClient>()->Send(std::move(request));
    co_await op.Completion();
    // The backend answers only its POST paths: any HTTP reply at all shows it can be reached.
    if (action) action(!op.response().IsNetworkError());
}

} // namespace plimmo
