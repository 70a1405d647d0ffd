/*
 * Checks the hand-over between the analytics service's thread and the main thread. PriceManager
 * starts a readiness check, the test answers it from a second thread, and the answer sets an
 * atomic flag; the set-up calls and the OnAnalyticsReady event follow only when the world runs
 * frames. The flag is static, so it outlives each world and has to be put back between tests.
 */
#include "core/AnalyticsReadiness.h"

#include "economy/PriceManager.h"
#include "engine/services/AnalyticsServices.h"
#include "tests/economy/EconomyWorld.h"
#include "tests/support/GatedLogCapture.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace plimmo {
namespace {

// Records the set-up calls and the thread each came from.
class SetUpRecordingAnalytics : public engine::RecordingAnalytics {
public:
    void SetCollectionEnabled(bool on) override { calls.push_back({"collection " + std::to_string(on)}); }
    void SetSessionTimeoutSeconds(int seconds) override {
        calls.push_back({"timeout " + std::to_string(seconds)});
    }
    struct Call {
        std::string what;
        // The default initializer runs where the Call is built, inside the recording method, so it
        // captures the thread that made the set-up call.
        std::thread::id thread = std::this_thread::get_id();
    };
    std::vector<Call> calls;
};

class AnalyticsReadinessTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto services = std::make_shared<engine::AnalyticsServices>();
        services->events = analytics;
        w.world.SetService(services);
    }
    // Completes the readiness check from another thread, as the service does.
    void AnswerFromServiceThread(bool ready) {
        std::thread service([this, ready] { analytics->CompleteReady(ready); });
        // Joining before returning means the answer is complete when the test reads the flag and
        // the calls, with no race on them.
        service.join();
    }

    test::EconomyWorld w;
    std::shared_ptr<SetUpRecordingAnalytics> analytics = std::make_shared<SetUpRecordingAnalytics>();
};

TEST_F(AnalyticsReadinessTest, TheServiceThreadOnlySetsTheFlagAndTheSetUpRunsOnTheMainThread) {
    PriceManager& prices = w.AddPriceManager();
    int raised = 0;
    auto s = prices.OnAnalyticsReady.Subscribe([&] { ++raised; });
    // Waking the PriceManager is what left a check waiting; without one the answer below would
    // have nothing to complete.
    ASSERT_TRUE(analytics->pendingReady);
    EXPECT_FALSE(PriceManager::firebaseReady.load());

    AnswerFromServiceThread(true);
    EXPECT_TRUE(AnalyticsReadiness::firebaseReady.load());
    // No set-up call and no event may come before a frame runs, since listeners expect the main
    // thread.
    EXPECT_TRUE(analytics->calls.empty());
    EXPECT_EQ(raised, 0);

    w.world.RunFrames(3);
    ASSERT_EQ(analytics->calls.size(), 2u);
    EXPECT_EQ(analytics->calls[0].what, "collection 1");
    EXPECT_EQ(analytics->calls[1].what, "timeout 1800");
    for (const auto& call : analytics->calls)
        EXPECT_EQ(call.thread, std::this_thread::get_id());
    EXPECT_EQ(raised, 1);
}

TEST_F(AnalyticsReadinessTest, AnAnswerAfterTheServiceIsGoneTouchesNothingButTheFlag) {
    {
        // This world ends with the block while the fixture still holds the recorder, so the check
        // can be answered after the PriceManager that asked has gone.
        test::EconomyWorld gone;
        auto services = std::make_shared<engine::AnalyticsServices>();
        services->events = analytics;
        gone.world.SetService(services);
        gone.AddPriceManager();
    }
    AnswerFromServiceThread(true);
    EXPECT_TRUE(PriceManager::firebaseReady.load());
    EXPECT_TRUE(analytics->calls.empty());
    // The answer left the static flag true and no world here will clear it afterwards.
    AnalyticsReadiness::firebaseReady = false;
}

TEST_F(AnalyticsReadinessTest, AnUnavailableServiceLeavesAnalyticsOffWithOneErrorLine) {
    PriceManager& prices = w.AddPriceManager();
    int raised = 0;
    auto s = prices.OnAnalyticsReady.Subscribe([&] { ++raised; });
    test::GatedLogCapture log;
    AnswerFromServiceThread(false);
    w.world.RunFrames(3);
    EXPECT_FALSE(PriceManager::firebaseReady.load());
    EXPECT_EQ(log.Count("could not all be resolved"), 1);
    EXPECT_TRUE(analytics->calls.empty());
    EXPECT_EQ(raised, 0);
}

} // namespace
} // namespace plimmo
