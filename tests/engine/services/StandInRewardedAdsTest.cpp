// The desktop stand-in of the rewarded-ad network: an ad loads at the next frame, and a shown ad is a
// full-screen countdown of real time that pays when it ends.

#include "engine/services/StandInRewardedAds.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

// Callbacks write their name and event into one shared list, so a test checks both which listener
// was called and in what order. The world is declared before the ads because members are built in
// that order and Install needs it.
class StandInRewardedAdsTest : public ::testing::Test {
protected:
    RewardedAdListener Listener(const std::string& who) {
        RewardedAdListener listener;
        // The name is captured by copy since the callbacks run in later frames, after the argument
        // is gone.
        listener.loaded = [this, who] { calls.push_back(who + " loaded"); };
        listener.rewarded = [this, who] { calls.push_back(who + " rewarded"); };
        listener.closed = [this, who] { calls.push_back(who + " closed"); };
        return listener;
    }
    GameObject* Overlay() const { return world.Find(StandInRewardedAds::kOverlayName); }

    test::HeadlessWorld world;
    std::shared_ptr<StandInRewardedAds> ads = StandInRewardedAds::Install(world);
    std::vector<std::string> calls;
};

TEST_F(StandInRewardedAdsTest, IsTheWorldsAdNetworkAndLoadsAnAdAtTheNextFrame) {
    EXPECT_EQ(world.Service<RewardedAds>(), ads.get());
    ads->Load("unit", Listener("a"));
    EXPECT_FALSE(ads->IsLoaded());
    EXPECT_FALSE(ads->Show()) << "nothing to show before it loaded";
    EXPECT_TRUE(calls.empty()) << "no answer inside the call";
    world.RunFrames(1);
    EXPECT_TRUE(ads->IsLoaded());
    EXPECT_EQ(calls, (std::vector<std::string>{"a loaded"}));
}

TEST_F(StandInRewardedAdsTest, AVideoCountsDownOverTheWholeScreenAndPaysOnlyAtItsEnd) {
    ads->Load("unit", Listener("a"));
    world.RunFrames(1);
    ASSERT_TRUE(ads->Show());
    EXPECT_FALSE(ads->Show()) << "a shown ad is used up";
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_GT(Overlay()->GetComponent<Canvas>()->sortingOrder(), 1000) << "over every other canvas";
    EXPECT_EQ(ads->secondsShown(), 5);

    world.AdvanceRealSeconds(2.5f);
    EXPECT_TRUE(ads->showing());
    // Half of the five seconds has passed; the 2.5 left are shown rounded up as 3.
    EXPECT_EQ(ads->secondsShown(), 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a loaded"}));

    // 2.5 + 2.6 = 5.1 seconds, just past the end of the countdown. The reward comes before the
    // close, and both come once.
    world.AdvanceRealSeconds(2.6f);
    world.RunFrames(1);
    EXPECT_FALSE(ads->showing());
    EXPECT_EQ(calls, (std::vector<std::string>{"a loaded", "a rewarded", "a closed"}));
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(StandInRewardedAdsTest, AVideoRunsOnRealTimeWhenTheGameIsPaused) {
    ads->Load("unit", Listener("a"));
    world.RunFrames(1);
    ASSERT_TRUE(ads->Show());
    // A scale of zero stops game time, so a countdown fed by scaled time would never end here.
    world.time().SetTimeScale(0);
    world.AdvanceRealSeconds(StandInRewardedAds::kVideoSeconds + 0.1f);
    EXPECT_FALSE(ads->showing());
    EXPECT_EQ(calls.back(), "a closed");
}

TEST_F(StandInRewardedAdsTest, ALoadDuringAVideoWaitsForItsEndAndLeavesTheRunningVideosListener) {
    ads->Load("unit", Listener("a"));
    world.RunFrames(1);
    ASSERT_TRUE(ads->Show());
    // The video still owes its reward to a, so this request must not replace that listener.
    // Loading is also held back: b hears of its ad after a has heard the close, and the ad is then
    // ready to show.
    ads->Load("unit", Listener("b"));
    world.AdvanceRealSeconds(StandInRewardedAds::kVideoSeconds + 0.1f);
    world.RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a loaded", "a rewarded", "a closed", "b loaded"}));
    EXPECT_TRUE(ads->IsLoaded());
}

} // namespace
} // namespace engine
