// The rewarded-ad managers: the reward routed to the caller or paid in coins, the deferred cancel,
// the load retries, the welcome-slime key and the choice of manager by the build's store kind.

#include "core/AnalyticsReadiness.h"
#include "economy/PriceManager.h"
#include "economy/ads/AdMobManager.h"
#include "economy/ads/StoreAds.h"
#include "economy/ads/VungleAdManager.h"
#include "engine/base/Environment.h"
#include "engine/base/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/services/RecordingRewardedAds.h"
#include "engine/store/Store.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDataFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace plimmo {
namespace {

// The store, ad recorder and resources are registered before either manager exists, because
// AdMobManager already asks for an ad when it is created. Both managers share one object and one
// recorder, so counts in the recorder cover the two together.
class AdManagersTest : public ::testing::Test {
protected:
    explicit AdManagersTest(bool amazon = false) {
        AnalyticsReadiness::firebaseReady = false;
        const auto defaults = folder.Path() / "settings.json";
        std::ofstream(defaults) << R"({"profilePassword": "Test0Password123"})";
        auto settings = std::make_shared<engine::Settings>();
        settings->Load(defaults, folder.Path() / "none.json", engine::Environment::FromMap({}), {});
        world.SetService(settings);
        world.SetService(store);
        world.SetService<engine::RewardedAds>(ads);
        // Only the store kind text comes from this folder.
        if (amazon) std::ofstream(folder.Path() / "BillingMode.txt") << "Amazon Appstore";
        world.SetService(
            std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{folder.Path()}));
        // Starts at 1 so that a later 0 proves a manager wrote the key. The tests read it with a
        // default of -1, which tells a missing key from a reset one.
        store->SetInt("ShowWelcomeSlime", 1);

        engine::GameObject& pricesObject = world.CreateObject("PriceManager");
        // The object stays inactive until the balance is set, so its activation already finds 100
        // coins.
        pricesObject.SetActive(false);
        pricesObject.AddComponent<PriceManager>().playerProfile.coins = 100;
        pricesObject.SetActive(true);
        engine::GameObject& object = world.CreateObject("Ads");
        admob = &object.AddComponent<AdMobManager>();
        vungle = &object.AddComponent<VungleAdManager>();
        world.RunFrames(1); // Vungle starts in its first frame
    }
    // Shutdown runs in the destructor's body, while the counters captured by the callbacks and the
    // manager pointers are still alive.
    ~AdManagersTest() override { world.Shutdown(); }

    // The load has to finish before the play, since without a loaded ad nothing shows. A failed
    // ASSERT leaves only this helper and not the test that called it.
    void PlayForCallbacks() {
        ASSERT_TRUE(ads->FinishLoading());
        ASSERT_TRUE(StoreAds::PlayRewarded(
            world, [this] { ++rewards; }, [this] { ++cancels; }));
    }

    engine::test::TempDataFolder folder;
    std::shared_ptr<engine::Store> store = std::make_shared<engine::Store>(engine::Store::InMemory());
    std::shared_ptr<engine::RecordingRewardedAds> ads = std::make_shared<engine::RecordingRewardedAds>();
    engine::test::HeadlessWorld world;
    AdMobManager* admob = nullptr;
    VungleAdManager* vungle = nullptr;
    int rewards = 0, cancels = 0;
};

TEST_F(AdManagersTest, TheGooglePlayBuildPlaysThroughAdMobAndResetsTheWelcomeSlimeKey) {
    // The fixture wrote no BillingMode.txt for this case, and the name still comes out as
    // googleplay.
    EXPECT_EQ(StoreAds::AppStoreName(world), "googleplay");
    EXPECT_TRUE(admob->enabled());
    EXPECT_FALSE(vungle->enabled());
    EXPECT_EQ(store->GetInt("ShowWelcomeSlime", -1), 0);
    EXPECT_EQ(ads->loads.size(), 1u) << "AdMob loads its first ad at creation";
}

TEST_F(AdManagersTest, AWatchedCallbackAdRewardsOnceAndNeverCancelsWhicheverEventComesFirst) {
    // Both orders run in one world, so the second pass also needs the managers to play another ad
    // after the first. The counters are zeroed to keep the passes apart.
    for (bool closeFirst : {false, true}) {
        rewards = cancels = 0;
        PlayForCallbacks();
        ASSERT_TRUE(closeFirst ? ads->WatchToEndClosingFirst() : ads->WatchToEnd());
        // A cancel waits for the next frame, so these frames would bring out one that was still
        // pending when the reward arrived.
        world.RunFrames(3);
        EXPECT_EQ(rewards, 1) << (closeFirst ? "close first" : "reward first");
        EXPECT_EQ(cancels, 0) << (closeFirst ? "close first" : "reward first");
    }
}

TEST_F(AdManagersTest, AnAdClosedEarlyCancelsAtTheNextFrameWithoutAReward) {
    PlayForCallbacks();
    ASSERT_TRUE(ads->CloseEarly());
    EXPECT_EQ(cancels, 0) << "not inside the network's event";
    world.RunFrames(1);
    EXPECT_EQ(cancels, 1);
    // Further frames show that the pending cancel is used up by its first run.
    world.RunFrames(3);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdManagersTest, WithNoAdLoadedNothingShowsAndNoCallbackEverRuns) {
    StoreAds::PlayRewarded(
        world, [this] { ++rewards; }, [this] { ++cancels; });
    EXPECT_EQ(ads->shows, 0);
    ASSERT_TRUE(ads->FinishLoading());
    StoreAds::PlayRewardedForCoins(world); // a coins ad: the earlier callbacks were not kept
    ASSERT_TRUE(ads->CloseEarly());
    world.RunFrames(2);
    // Neither counter can go below zero, so a sum of 0 proves that both are 0.
    EXPECT_EQ(rewards + cancels, 0);
}

TEST_F(AdManagersTest, ACoinsAdPaysItsCoinsAndTellsTheShop) {
    int told = 0;
    // The handler writes to told by reference, so told is declared first and outlives the
    // subscription.
    engine::Subscription shop = admob->onPurhcasedCoins.Subscribe([&] { ++told; });
    ASSERT_TRUE(ads->FinishLoading());
    ASSERT_TRUE(StoreAds::PlayRewardedForCoins(world));
    ASSERT_TRUE(ads->WatchToEnd());
    EXPECT_EQ(world.Service<PriceManager>()->coins(), 100 + RewardedAdManager::kAdRewardCoins);
    EXPECT_EQ(told, 1);
}

TEST_F(AdManagersTest, FourFailedLoadsInARowStopTheRetriesUntilTheNextClose) {
    // One load was made at creation and a failure may ask for another. Six failures are meant to
    // run past the limit, leaving the first load plus kMaxLoadRetries.
    for (int i = 0; i < 6; ++i)
        ads->FailLoading("no fill");
    EXPECT_EQ(ads->loads.size(), 1u + AdMobManager::kMaxLoadRetries);
    ASSERT_TRUE(ads->FinishLoading());
    EXPECT_EQ(admob->rewardTryCount, 0) << "a load resets the count";
}

// The store kind must be in place before the base constructor creates the managers, so it is
// passed up as a constructor argument. Setting it in a test body would come too late.
class AmazonAdManagersTest : public AdManagersTest {
protected:
    AmazonAdManagersTest() : AdManagersTest(true) {}
};

TEST_F(AmazonAdManagersTest, TheAmazonBuildPlaysThroughTheSecondNetworkOnly) {
    EXPECT_EQ(StoreAds::AppStoreName(world), "amazon");
    EXPECT_FALSE(admob->enabled());
    EXPECT_TRUE(vungle->enabled());
    EXPECT_EQ(store->GetInt("ShowWelcomeSlime", -1), 0);
    PlayForCallbacks();
    // The recorder serves both managers, so a single show means that the disabled one did not play
    // as well.
    EXPECT_EQ(ads->shows, 1);
    // Closing first is the harder order: the close arrives with no reward yet, and the cancel it
    // prepares must be dropped when the reward follows.
    ASSERT_TRUE(ads->WatchToEndClosingFirst());
    world.RunFrames(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(cancels, 0);
}

} // namespace
} // namespace plimmo
