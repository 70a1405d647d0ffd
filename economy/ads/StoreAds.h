#pragma once
// StoreAds: which rewarded-ad manager serves this build, and the requests routed to it. A build for
// the Amazon store plays its ads through VungleAdManager, every other build through AdMobManager;
// callers ask here instead of comparing the store kind themselves. All static.
//
// The store kind is the built-in text "BillingMode": "amazon" when it names Amazon, "googleplay"
// otherwise (also when the text is missing), read through the World's engine::Resources.

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace plimmo {

class StoreAds {
public:
    StoreAds() = delete;

    static constexpr std::string_view kAmazon = "amazon";
    static constexpr std::string_view kGooglePlay = "googleplay";
    static constexpr std::string_view kBillingModeResource = "BillingMode";

    static std::string AppStoreName(const engine::World& world);

    // A rewarded ad whose reward is `reward`; `cancel` (may be empty) runs when it closes unwatched.
    // Neither runs when no ad can be shown. False when the build's manager is missing (logged).
    static bool PlayRewarded(const engine::World& world, std::function<void()> reward,
                             std::function<void()> cancel);
    // A rewarded ad that pays coins.
    static bool PlayRewardedForCoins(const engine::World& world);
};

} // namespace plimmo
