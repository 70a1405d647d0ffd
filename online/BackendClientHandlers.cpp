// The reply handlers of BackendClient: what each successful reply changes in the data model, the
// store and the screens.

#include "core/AnalyticsReadiness.h"
#include "core/Debugger.h"
#include "core/PlimmoApp.h"
#include "core/RModel.h"
#include "core/StoreKeys.h"
#include "economy/PriceManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/AnalyticsServices.h"
#include "engine/store/Store.h"
#include "online/BackendClient.h"
#include "online/CommunityPanelCalls.h"
#include "online/DailyPopUpCalls.h"
#include "online/FriendButtonChatCalls.h"
#include "online/InGamePanelCalls.h"
#include "online/OnlineStoreKeys.h"
#include "online/ShareBtnSpecialCalls.h"
#include "online/ShareSheetCalls.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace plimmo {

namespace {

// The day windows count their repeat in a 32-bit field: a longer repeat is kept at its largest value.
int RepeatDays(int64_t days) {
    // A plain cast would wrap a value outside the 32-bit range: 3,000,000,000 days would turn
    // negative, while the clamp gives 2,147,483,647. Values inside the range, negative ones
    // included, pass unchanged.
    return static_cast<int>(
        std::clamp<int64_t>(days, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// The body stands in this source file, so only code here can instantiate it for a new interface
// type. The result may be null and is already logged then; callers just skip their step.
template <class T> T* BackendClient::FindInScene(const char* what) const {
    T* found = world().FindObjectOfType<T>(true);
    if (!found) engine::Log::Info(std::string("BackendClient: no ") + what + " in the scene");
    return found;
}

void BackendClient::InitedApp() {
    auto* store = world().Service<engine::Store>();
    if (!store) return;
    store->SetInt(StoreKeys::DeviceRegistered, 1);
    store->Save();
}

// Each entry overwrites all four fields of its window. If two entries are of one kind, the later
// one wins; a kind the reply leaves out keeps the window it had.
void BackendClient::LocalPushHandler(const APILocalPush& reply) {
    auto* prices = world().Service<PriceManager>();
    if (!prices) return;
    DayWindows& windows = prices->dayWindows();
    for (const LocalPushData& entry : reply.data) {
        DayWindow& window = entry.type == 1 ? windows.plimmo : windows.coin;
        window.interval = RepeatDays(entry.duration);
        window.text = entry.message;
        window.start = entry.start_date;
        window.end = entry.end_date;
    }
}

void BackendClient::GotDevicePlimmos(const APIProfilePlimmo& reply) {
    PlimmoApp* app = App();
    if (RModel* data = app ? app->GetModel<RModel>() : nullptr) data->SyncPlimmos(reply);
}

// The value of sent only picks the logged word; the profile is requested again either way. The
// flag is cleared first, so that CheckProfile already runs with it false.
void BackendClient::PostedNewPlimmo(bool sent) {
    Debugger::Log(sent ? "True" : "False");
    if (PlimmoApp* app = App()) app->_checkedProfile = false;
    CheckProfile();
}

void BackendClient::ChangedCommunity(const std::string& id, bool isCommunity) {
    // This only starts the request for page 0 and returns; the toast below does not wait for the
    // refreshed page.
    GetCommunitySlimes(0, 0);
    // Marking the own record published waits for the data model's operation for it; until then the
    // change is only logged.
    engine::Log::Info("BackendClient: slime " + id + (isCommunity ? " shared to" : " withdrawn from") +
                      " the community");
    if (auto* panel = FindInScene<InGamePanelCalls>("in-game screen")) panel->ShowToast(true);
}

void BackendClient::GotCommunitySlimes(const APIGetCommunity& reply, bool editors) {
    auto* panel = FindInScene<CommunityPanelCalls>("community screen");
    if (!panel) return;
    panel->DisplayPlimmos(reply.data.slimes, editors);
    // The flag arrives as text and must match exactly. Any other value, such as "false" or an
    // empty string, makes no call and leaves the screen's paging state as it was.
    if (reply.data.has_next == "true") panel->SetHasNext(true);
    // The reply names the page to fetch next, so the page now shown is one less: next_page 3 means
    // page 2 is current.
    panel->SetCurrentPage(reply.data.next_page - 1);
}

void BackendClient::StoreUsername(const std::string& username) {
    auto* store = world().Service<engine::Store>();
    if (store && !username.empty()) store->SetString(OnlineStoreKeys::ChatUsername, username);
}

void BackendClient::GotUsernameUpdate(const APIUpdateUserResponse& reply) {
    // StoreUsername would ignore an empty name by itself, but the analytics event would still be
    // logged; leaving here prevents both.
    if (reply.data.user.username.empty()) return;
    auto* analytics = world().Service<engine::AnalyticsServices>();
    if (AnalyticsReadiness::firebaseReady && analytics && analytics->events)
        analytics->events->LogEvent("changed_username");
    StoreUsername(reply.data.user.username);
}

void BackendClient::GotSocialLogin(const APIUpdateUserResponse& reply) {
    StoreUsername(reply.data.user.username);
}

void BackendClient::GotFBUsername(const APIUpdateUserResponse& reply,
                                  const engine::Ref<engine::GameObject>& user) {
    // The row's object can be destroyed while the request is in flight, so the reference is tested
    // before its component is looked up.
    auto* row = user ? user->GetComponent<FriendButtonChatCalls>() : nullptr;
    if (!row) return;
    const std::string& name = reply.data.user.username;
    row->SetUsername(name);
    row->AddFriendToList(name);
    engine::Log::Info("BackendClient: the friend's name is " + name);
}

void BackendClient::GotDailyReward(const DailyRewardJson& reply) {
    const RewardResponse& reward = reply.data.reward;
    if (!reward.canClaim || reward.freeCoins < 1) return;
    auto* prices = world().Service<PriceManager>();
    // The coins are granted before anything is shown, so a refused grant opens no pop-up. A
    // missing pop-up does not undo the grant: with freeCoins 50 the player still has the 50 coins.
    if (!prices || !prices->GrantCoins(reward.freeCoins)) return;
    if (auto* popUp = FindInScene<DailyPopUpCalls>("daily-reward pop-up"))
        popUp->SetDailyReward(reward.freeCoins);
}

void BackendClient::ReceivedMsg(const APISharedlink& reply, const engine::Ref<engine::GameObject>& button,
                                bool fromButton) {
    // An empty reference has two meanings, which fromButton tells apart: the asking button is
    // gone, so the link is dropped, or no button asked, so the share sheet below takes it.
    if (fromButton && !button) return;
    if (auto* special = button ? button->GetComponent<ShareBtnSpecialCalls>() : nullptr) {
        special->LinkReceived(reply.data.link);
        return;
    }
    if (auto* sheet = FindInScene<ShareSheetCalls>("share sheet"))
        sheet->Share("Check this out!", reply.data.link);
}

void BackendClient::PostedFeaturedPlimmos(const StatsHolder& sent) {
    // The counts sent are taken off the featured statistics by the data model once it keeps them.
    engine::Log::Info("BackendClient: " + std::to_string(sent.holder.size()) + " featured statistics sent");
}

} // namespace plimmo
