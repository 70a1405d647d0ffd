/*
 * Pays out a watched ad and settles, one Update later, whether a closed ad counts as cancelled.
 * The derived managers set `slime`, the callbacks and `mustCancel`; Reward() and Update() read
 * them, and `rewarded` carries the outcome from one to the other.
 */
#include "economy/ads/RewardedAdManager.h"

#include "core/AudioAssistant.h"
#include "core/Debugger.h"
#include "core/PlimmoApp.h"
#include "core/StoreKeys.h"
#include "economy/PriceManager.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/services/RewardedAds.h"
#include "engine/store/Store.h"

namespace plimmo {

// Asks the World on each call, so a service installed later is found; the warning comes once per
// manager.
engine::RewardedAds* RewardedAdManager::Network() {
    auto* ads = world().Service<engine::RewardedAds>();
    if (!ads && !reportedNoNetwork_) {
        reportedNoNetwork_ = true;
        engine::Log::Warning("Rewarded ads: the world has no RewardedAds service; no ad will show");
    }
    return ads;
}

void RewardedAdManager::Reward() {
    Debugger::Log("Rewarding User with either Slime or 25 coins");
    if (slime) {
        rewarded = true;
        if (rewardAction) rewardAction();
        // After the callback, so that what it changed in the profile is part of this write.
        if (auto* prices = world().Service<PriceManager>()) prices->SetProfile();
        return;
    }
    if (PlimmoApp* root = app(); root && root->AudioManager) root->AudioManager->Shot("Cheers");
    if (auto* prices = world().Service<PriceManager>()) prices->AddCoins(kAdRewardCoins);
    onPurhcasedCoins.Raise();
}

void RewardedAdManager::Update() {
    if (!mustCancel) return;
    // Cleared before the callback runs, so a cancel requested from inside it is kept for the next
    // Update.
    mustCancel = false;
    // Close and reward in one frame leave both flags true; this clears them and runs no cancel.
    if (rewarded) {
        rewarded = false;
        return;
    }
    if (cancelAction) cancelAction();
}

void RewardedAdManager::ResetWelcomeSlime() {
    if (auto* store = world().Service<engine::Store>()) store->SetInt(StoreKeys::ShowWelcomeSlime, 0);
}

void RewardedAdManager::KeepAcrossScenes() {
    world().DontDestroyOnLoad(gameObject());
}

} // namespace plimmo
