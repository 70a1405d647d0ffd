#pragma once
// RewardedAdManager: what the two ad managers of the economy share - the routing of a watched ad's
// reward and the deferred cancel. A request either pays coins (the coin shop) or runs the caller's
// reward callback (unlocking a slime, the not-enough-coins pop-up's 25 coins), with an optional
// cancel callback for an ad closed before its end.
//
// A callback request moves through: requested (callbacks kept, `slime` true) -> shown -> reward
// (`rewarded` true, the reward callback, the profile written) and/or close (`mustCancel` true) ->
// the next frame: the cancel callback, unless the reward came. So a reward reported in the same frame
// as the close, before or after it, suppresses the cancel.
//
// A scene component of the main scene's ad object (a root kept across scene loads); the derived
// managers talk to the World's engine::RewardedAds service. Not made on its own.

#include "core/PlimmoElement.h"
#include "engine/base/Event.h"

#include <functional>

namespace engine {
class RewardedAds;
}

namespace plimmo {

class RewardedAdManager : public PlimmoElement {
public:
    // Coins of one watched coins ad.
    static constexpr int kAdRewardCoins = 25;

    bool slime = false;      // the current ad runs the caller's callbacks instead of paying coins
    bool mustCancel = false; // a cancel is due at the next frame
    bool rewarded = false;   // the reward of the current callback ad was granted
    std::function<void()> rewardAction;
    std::function<void()> cancelAction;
    // Raised after a coins ad paid its coins.
    engine::Event<> onPurhcasedCoins;

protected:
    // The World's ad network; none (logged once) when the World has none.
    engine::RewardedAds* Network();
    // A watched ad: the callbacks' reward (and the profile written) or the coins.
    void Reward();
    // Runs the deferred cancel; call at the start of each frame.
    void Update() override;
    // Stores "ShowWelcomeSlime" = 0: the welcome slime opens once per launch.
    void ResetWelcomeSlime();
    // This object survives scene loads (it must be a root object).
    void KeepAcrossScenes();

private:
    bool reportedNoNetwork_ = false;
};

} // namespace plimmo
