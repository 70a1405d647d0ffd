#pragma once
// VungleAdManager: the rewarded ads of the Amazon build, through the second ad network. It loads its
// rewarded placement at its first frame and again after every reward; a play request is sent without
// asking whether an ad is loaded (the network decides). See RewardedAdManager for the routing.
//
// One per process, like AdMobManager: the first made becomes `instance` and is kept across scene
// loads, a later one destroys its object; on any build but Amazon it disables itself.
//   Start   appID, the singleton rule, "ShowWelcomeSlime" = 0, the first load

#include "economy/ads/RewardedAdManager.h"

#include <functional>
#include <string>

namespace plimmo {

class VungleAdManager : public RewardedAdManager {
public:
    static VungleAdManager* instance;

    // ---- set on the scene (the publisher's ids)
    std::string androidAppID = "stand-in-app";
    std::string iosAppID; // not used
    std::string rewardPlacementID = "rewarded-placement";

    std::string appID;
    bool isRewarded = false; // a rewarded placement is playing

    void PlayRewardAd();
    void PlayRewardAd(std::function<void()> rewardAction, std::function<void()> cancelAction);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void LoadPlacement();
    void OnRewardedEvent();
    void OnAdEnded();
    void Play();
};

} // namespace plimmo
