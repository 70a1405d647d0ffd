/*
 * Picks the ad manager by the store kind and forwards the request to its `instance`. The kind is
 * worked out again on each request, and the manager pointer is checked after it, since it is null
 * until that manager has started and after it is destroyed.
 */
#include "economy/ads/StoreAds.h"

#include "economy/ads/AdMobManager.h"
#include "economy/ads/VungleAdManager.h"
#include "engine/base/Environment.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace plimmo {

std::string StoreAds::AppStoreName(const engine::World& world) {
    const engine::Resources* resources = world.Service<engine::Resources>();
    // Serves a world without a Resources service, using the default roots of the process
    // environment.
    const engine::Resources fallback(engine::Resources::DefaultRoots(engine::Environment::Process()));
    auto text = (resources ? *resources : fallback).LoadText(kBillingModeResource);
    // The search is case-sensitive and matches anywhere in the text: "AmazonAppStore" gives
    // kAmazon, "amazon" gives kGooglePlay.
    const bool amazon = text && text->text.find("Amazon") != std::string::npos;
    return std::string(amazon ? kAmazon : kGooglePlay);
}

bool StoreAds::PlayRewarded(const engine::World& world, std::function<void()> reward,
                            std::function<void()> cancel) {
    if (AppStoreName(world) == kAmazon) {
        if (!VungleAdManager::instance) {
            engine::Log::Warning("StoreAds: no VungleAdManager in this build; no ad is played");
            return false;
        }
        VungleAdManager::instance->PlayRewardAd(std::move(reward), std::move(cancel));
        return true;
    }
    if (!AdMobManager::instance) {
        engine::Log::Warning("StoreAds: no AdMobManager in this build; no ad is played");
        return false;
    }
    AdMobManager::instance->PlayRewarded(std::move(reward), std::move(cancel));
    // True means the manager took the request, not that an ad shows: AdMobManager returns silently
    // when none is loaded.
    return true;
}

bool StoreAds::PlayRewardedForCoins(const engine::World& world) {
    if (AppStoreName(world) == kAmazon) {
        if (!VungleAdManager::instance) return false;
        VungleAdManager::instance->PlayRewardAd();
        return true;
    }
    if (!AdMobManager::instance) return false;
    AdMobManager::instance->PlayRewarded();
    return true;
}

} // namespace plimmo
