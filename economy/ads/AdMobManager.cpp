/*
 * Loads rewarded ads from the World's ad service, retries failed loads and shows a loaded ad on
 * request. A play request sets `slime` and, for a callback ad, the callbacks before Show(); the
 * listener made in LoadRewarded reads them later through the base class's Reward() and Update().
 * StoreAds reaches the manager through `instance`, which Awake sets.
 */
#include "economy/ads/AdMobManager.h"

#include "core/Debugger.h"
#include "economy/ads/StoreAds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/services/RewardedAds.h"

namespace plimmo {

AdMobManager* AdMobManager::instance = nullptr;

void AdMobManager::Awake() {
    if (instance && instance != this) {
        gameObject().Destroy();
        return;
    }
    // Set before the store check, so a manager disabled on Amazon still holds `instance`.
    instance = this;
    testAds = Debugger::debugMode == DebugMode::Debug;
    if (StoreAds::AppStoreName(world()) == StoreAds::kAmazon) {
        SetEnabled(false);
        return;
    }
    KeepAcrossScenes();
    ResetWelcomeSlime();
    LoadRewarded();
}

void AdMobManager::OnDestroy() {
    // A duplicate destroyed in Awake must not clear the pointer to the kept manager.
    if (instance == this) instance = nullptr;
}

void AdMobManager::LoadRewarded() {
    engine::RewardedAds* ads = Network();
    if (!ads) return;
    Debugger::Log("Loading Reward Ad");
    // The answers may come after this component is gone: they go through a Ref.
    engine::Ref<AdMobManager> self = this;
    engine::RewardedAdListener listener;
    listener.loaded = [self] {
        if (self) self->rewardTryCount = 0;
    };
    listener.failedToLoad = [self](const std::string& message) {
        if (self) self->OnLoadFailed(message);
    };
    listener.rewarded = [self] {
        if (!self) return;
        self->Reward();
        self->LoadRewarded();
    };
    listener.closed = [self] {
        if (self) self->OnClosed();
    };
    ads->Load(testAds ? testRewardId : rewardId, std::move(listener));
}

void AdMobManager::OnLoadFailed(const std::string& message) {
    // One load and four retries: failures one to four raise the count to 4 and load again, the
    // fifth stops. A successful load sets the count back to 0.
    if (rewardTryCount >= kMaxLoadRetries) return;
    ++rewardTryCount;
    Debugger::Log("Rewarded failed to load: " + message);
    LoadRewarded();
}

void AdMobManager::OnClosed() {
    LoadRewarded();
    // Set even when the reward came; Update() then drops the cancel because `rewarded` is true.
    if (slime) mustCancel = true;
}

void AdMobManager::PlayRewarded() {
    Debugger::Log("Playing Reward Ad");
    slime = false;
    if (engine::RewardedAds* ads = Network(); ads && ads->IsLoaded()) ads->Show();
}

void AdMobManager::PlayRewarded(std::function<void()> reward, std::function<void()> cancel) {
    Debugger::Log("Playing Reward Ad with reward and cancel action");
    engine::RewardedAds* ads = Network();
    // Checked before the callbacks are stored, so a refused request leaves the earlier ones
    // untouched.
    if (!ads || !ads->IsLoaded()) return;
    rewardAction = std::move(reward);
    cancelAction = std::move(cancel);
    slime = true;
    ads->Show();
}

} // namespace plimmo
