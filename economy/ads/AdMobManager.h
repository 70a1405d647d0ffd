#pragma once
// AdMobManager: the rewarded ads of the Google Play and App Store builds. It keeps at most one loaded
// ad (a new one after every reward, every close and every failed load, up to kMaxLoadRetries failed
// loads in a row) and plays it on request; see RewardedAdManager for how the reward is routed.
//
// One per process: the first made becomes `instance` and is kept across scene loads; a later one
// (the main scene loaded again) destroys its own object. On an Amazon build it disables itself and is
// never used. It lives on a root object of the main scene.
//   Awake   the singleton rule, the test-ad switch (debug builds), "ShowWelcomeSlime" = 0, first load

#include "economy/ads/RewardedAdManager.h"

#include <functional>
#include <string>

namespace plimmo {

class AdMobManager : public RewardedAdManager {
public:
    static constexpr int kMaxLoadRetries = 4;

    static AdMobManager* instance;

    // ---- set on the scene (the publisher's ad units)
    std::string rewardId = "rewarded-video";
    std::string testRewardId = "rewarded-video-test";

    int rewardTryCount = 0; // failed loads in a row
    bool testAds = false;

    // A coins ad; nothing when no ad is loaded.
    void PlayRewarded();
    // A callback ad; nothing (the callbacks are not kept) when no ad is loaded.
    void PlayRewarded(std::function<void()> rewardAction, std::function<void()> cancelAction);
    void LoadRewarded();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLoadFailed(const std::string& message);
    void OnClosed();
};

} // namespace plimmo
