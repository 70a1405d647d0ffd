/*
 * Requests rewarded ads for one placement and turns the network's answers into a reward or a
 * deferred cancel. Each play request sets `slime` and `isRewarded` before Show(), because the
 * reward and close handlers read them to tell which kind of ad is running and whether its reward
 * is still due. Start loads the first ad.
 */
#include "economy/ads/VungleAdManager.h"

#include "core/Debugger.h"
#include "economy/ads/StoreAds.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/services/RewardedAds.h"

namespace plimmo {

VungleAdManager* VungleAdManager::instance = nullptr;

void VungleAdManager::Start() {
    appID = androidAppID;
    if (instance && instance != this) {
        gameObject().Destroy();
        return;
    }
    instance = this;
    // `instance` is already set here, so a disabled manager can still be found through it; callers
    // must check the store first.
    if (StoreAds::AppStoreName(world()) != StoreAds::kAmazon) {
        SetEnabled(false);
        return;
    }
    KeepAcrossScenes();
    ResetWelcomeSlime();
    Debugger::Log("Loading the rewarded ads of " + appID);
    LoadPlacement();
}

void VungleAdManager::OnDestroy() {
    // A duplicate that destroys itself in Start leaves the kept manager's pointer alone.
    if (instance == this) instance = nullptr;
}

void VungleAdManager::LoadPlacement() {
    engine::RewardedAds* ads = Network();
    if (!ads) return;
    engine::Ref<VungleAdManager> self = this;
    engine::RewardedAdListener listener;
    listener.failedToLoad = [](const std::string& message) {
        engine::Log::Error("Rewarded ads: " + message);
    };
    listener.rewarded = [self] {
        if (self) self->OnRewardedEvent();
    };
    listener.closed = [self] {
        if (self) self->OnAdEnded();
    };
    ads->Load(rewardPlacementID, std::move(listener));
}

void VungleAdManager::OnRewardedEvent() {
    // Pays once per play request: the flag falls after the first reward, so a repeated report is
    // ignored.
    if (!isRewarded) return;
    Reward();
    LoadPlacement();
    isRewarded = false;
}

void VungleAdManager::OnAdEnded() {
    // Still true means no reward has come yet. A reward that arrives before the next Update still
    // suppresses the cancel; a coins ad has none.
    if (isRewarded && slime) mustCancel = true;
}

void VungleAdManager::PlayRewardAd() {
    slime = false;
    isRewarded = true;
    Play();
}

void VungleAdManager::PlayRewardAd(std::function<void()> reward, std::function<void()> cancel) {
    slime = true;
    isRewarded = true;
    rewardAction = std::move(reward);
    cancelAction = std::move(cancel);
    Play();
}

void VungleAdManager::Play() {
    Debugger::Log("Playing Reward ad");
    if (engine::RewardedAds* ads = Network()) ads->Show();
}

} // namespace plimmo
