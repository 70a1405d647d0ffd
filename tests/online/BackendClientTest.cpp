#include "online/BackendClient.h"

#include "core/AnalyticsReadiness.h"
#include "core/StoreKeys.h"
#include "core/VelkoraAES.h"
#include "economy/PriceManager.h"
#include "engine/base/Environment.h"
#include "engine/base/Settings.h"
#include "engine/http/RecordingHttpClient.h"
#include "engine/scene/GameObject.h"
#include "engine/services/AnalyticsServices.h"
#include "engine/services/Device.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/store/Store.h"
#include "online/FriendButtonChatCalls.h"
#include "online/OnlineStoreKeys.h"
#include "online/ShareBtnSpecialCalls.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDataFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace plimmo {
namespace {

constexpr const char* kBase = "http://127.0.0.1:9/plimmoBackend/v1/";
constexpr const char* kDeviceId = "device-a";

// A chat friend row and a share button that keep what they were handed.
class FriendRow : public engine::Component, public FriendButtonChatCalls {
public:
    void SetUsername(const std::string& name) override { username = name; }
    void AddFriendToList(const std::string& name) override { added.push_back(name); }
    std::string username;
    std::vector<std::string> added;
};

class LinkButton : public engine::Component, public ShareBtnSpecialCalls {
public:
    void LinkReceived(const std::string& l) override { link = l; }
    std::string link;
};

constexpr const char* kUserReply =
    R"({"status":200,"error":{"code":0,"msg":""},"data":{"user":{"_id":"9","username":"Mo#9"}}})";

// A world with the backend client on its own object over a recording HTTP client, an in-memory store,
// recording analytics and the economy service (for the coins and the day windows).
class RunnerWorld : public testing::Test {
protected:
    void SetUp() override {
        std::ofstream(folder.Path() / "settings.json")
            << R"({"backendBaseUrl": ")" << kBase
            << R"(", "backendHeaderKey": "0123456789abcdef", "backendEncrypted": true,
                  "profilePassword": "Test0Password123"})";
        auto settings = std::make_shared<engine::Settings>();
        settings->Load(folder.Path() / "settings.json", folder.Path() / "none.json",
                       engine::Environment::FromMap({}), {});
        world.SetService(settings);
        world.SetService(store);
        world.SetService(std::make_shared<engine::Device>(engine::Device{.uniqueIdentifier = kDeviceId}));
        auto analytics = std::make_shared<engine::AnalyticsServices>();
        analytics->events = events;
        world.SetService(analytics);
        engine::HttpClient::Install(world, http);
        AnalyticsReadiness::firebaseReady = true;

        prices = &world.CreateObject("PriceManager").AddComponent<PriceManager>();
        client = &world.CreateObject("PlimmoApp").AddComponent<BackendClient>();
        world.RunFrames(1);
    }
    void TearDown() override {
        AnalyticsReadiness::firebaseReady = false;
        world.Shutdown();
    }

    void Register() { store->SetInt(StoreKeys::DeviceRegistered, 1); }
    // The reply JSON enciphered as the backend sends it.
    static engine::HttpResponse Sealed(long status, const std::string& json) {
        return engine::RecordingHttpClient::Reply(
            status, VelkoraAES::AesEncrypt(json, VelkoraAES::GenerateKey(kDeviceId)).value_or(""));
    }
    void Answer(engine::HttpResponse reply) {
        ASSERT_TRUE(http->Respond(std::move(reply)));
        world.RunFrames(2);
    }
    std::string LastPath() const { return http->requests().back().url.substr(std::string(kBase).size()); }

    engine::test::TempDataFolder folder;
    std::shared_ptr<engine::Store> store = std::make_shared<engine::Store>(engine::Store::InMemory());
    std::shared_ptr<engine::RecordingAnalytics> events = std::make_shared<engine::RecordingAnalytics>();
    std::shared_ptr<engine::RecordingHttpClient> http = std::make_shared<engine::RecordingHttpClient>();
    engine::test::HeadlessWorld world;
    PriceManager* prices = nullptr;
    BackendClient* client = nullptr;
};

TEST_F(RunnerWorld, AnUnregisteredDeviceSendsOnlyItsRegistrationWhichOpensTheGate) {
    client->CheckDailyReward();
    client->GetLocalPush();
    world.RunFrames(1);
    EXPECT_TRUE(http->requests().empty());

    client->InitDevice();
    ASSERT_EQ(http->requests().size(), 1u);
    EXPECT_EQ(LastPath(), "devices/init/");
    Answer(Sealed(200, R"({"status":200,"error":{"code":0,"msg":""}})"));
    EXPECT_EQ(store->GetInt(StoreKeys::DeviceRegistered), 1);

    client->CheckDailyReward();
    ASSERT_EQ(http->requests().size(), 2u);
    EXPECT_EQ(LastPath(), "user/getDailyReward");
}

TEST_F(RunnerWorld, ATimedOutRequestIsReportedAsApiErrorAndRunsNoHandler) {
    Register();
    const int coins = prices->coins();
    client->CheckDailyReward();
    Answer(engine::HttpResponse::NetworkFailure(std::string(kBase) + "user/getDailyReward",
                                                "Timeout was reached"));
    ASSERT_EQ(events->Count("api_error"), 1);
    EXPECT_EQ(std::get<std::string>(events->events.back().params.at(0).second), "user_getDailyReward");
    EXPECT_EQ(prices->coins(), coins);
}

TEST_F(RunnerWorld, NoApiErrorIsSentBeforeAnalyticsIsReady) {
    Register();
    AnalyticsReadiness::firebaseReady = false;
    client->CheckDailyReward();
    Answer(engine::HttpResponse::NetworkFailure(std::string(kBase) + "user/getDailyReward", "refused"));
    EXPECT_EQ(events->Count("api_error"), 0);
}

TEST_F(RunnerWorld, TheDailyRewardGrantsItsCoinsOnlyWhenClaimableAndAtLeastOne) {
    struct {
        const char* reward;
        int added;
    } cases[] = {
        {R"({"canClaim":true,"freeCoins":20})", 20},
        {R"({"canClaim":false,"freeCoins":20})", 0},
        {R"({"canClaim":true,"freeCoins":0})", 0},
        {R"({"canClaim":true,"freeCoins":-5})", 0},
    };
    Register();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reward);
        const int before = prices->coins();
        client->CheckDailyReward();
        Answer(Sealed(200, std::string(R"({"status":200,"error":{"code":0,"msg":""},"data":{"reward":)") +
                               c.reward + "}}"));
        EXPECT_EQ(prices->coins() - before, c.added);
    }
}

TEST_F(RunnerWorld, AReplyThatDoesNotDecipherOrReadChangesNothing) {
    const std::string reward =
        R"({"status":200,"error":{"code":0,"msg":""},"data":{"reward":{"canClaim":true,"freeCoins":20}}})";
    const engine::HttpResponse replies[] = {
        engine::RecordingHttpClient::Reply(200, reward), // plain text where a cipher is expected
        engine::RecordingHttpClient::Reply(200,
                                           VelkoraAES::AesEncrypt(reward, "0000000000000000").value_or("")),
        engine::RecordingHttpClient::Reply(200, ""),
        Sealed(200, "not json"),
    };
    Register();
    const int coins = prices->coins();
    for (const engine::HttpResponse& reply : replies) {
        client->CheckDailyReward();
        Answer(reply);
    }
    EXPECT_EQ(prices->coins(), coins);
    EXPECT_EQ(store->GetInt(StoreKeys::DeviceRegistered), 1);
}

TEST_F(RunnerWorld, OnlyCode420MakesTheDeviceRegisterAgain) {
    Register();
    client->CheckDailyReward();
    Answer(Sealed(500, R"({"status":500,"error":{"code":0,"msg":"down"}})"));
    EXPECT_EQ(store->GetInt(StoreKeys::DeviceRegistered), 1);

    client->CheckDailyReward();
    Answer(Sealed(401, R"({"status":401,"error":{"code":420,"msg":"unknown device"}})"));
    EXPECT_EQ(store->GetInt(StoreKeys::DeviceRegistered), 0);
}

TEST_F(RunnerWorld, TheScheduleKeepsTheLastWindowOfEachKindWithItsFullInstants) {
    Register();
    client->GetLocalPush();
    Answer(Sealed(200, R"({"status":200,"error":{"code":0,"msg":""},"data":[
        {"start_date":1767225600,"end_date":1769904000,"duration":3,"message":"first","type":1},
        {"start_date":1767225600.25,"end_date":4102444800.5,"duration":4,"message":"second","type":1},
        {"start_date":10,"end_date":20,"duration":9999999999,"message":"coins","type":2}]})"));
    const DayWindows& windows = prices->dayWindows();
    EXPECT_EQ(windows.plimmo.text, "second");
    EXPECT_DOUBLE_EQ(windows.plimmo.start, 1767225600.25);
    EXPECT_DOUBLE_EQ(windows.plimmo.end, 4102444800.5);
    EXPECT_EQ(windows.plimmo.interval, 4);
    EXPECT_EQ(windows.coin.text, "coins");
    EXPECT_EQ(windows.coin.interval, std::numeric_limits<int>::max());
}

TEST_F(RunnerWorld, UnsentSlimesGoOneAtATime) {
    Register();
    std::vector<PlimmoJsonOwnResponse> slimes(2);
    slimes[0].ID = "1-Heart-40";
    slimes[1].ID = "2-Star-10";
    client->PostUnsavedPlimmos(slimes);
    client->PostUnsavedPlimmos(slimes); // dropped while the first run goes on
    ASSERT_EQ(http->requests().size(), 1u);
    EXPECT_EQ(LastPath(), "slimes/submit_own");
    Answer(Sealed(200, R"({"status":200,"error":{"code":0,"msg":""}})"));
    ASSERT_EQ(http->requests().size(), 2u);
    EXPECT_EQ(LastPath(), "slimes/submit_own");
    Answer(Sealed(200, R"({"status":200,"error":{"code":0,"msg":""}})"));
    // Both kept: the own list is asked for again, so the merge sees their server ids.
    ASSERT_EQ(http->requests().size(), 3u);
    EXPECT_EQ(LastPath(), "slimes/own");
}

TEST_F(RunnerWorld, ARatingIsRecordedAsOpenedAndSent) {
    Register();
    client->RateTheApp(5, "great");
    EXPECT_EQ(store->GetInt("OpenedRating"), 1);
    ASSERT_EQ(http->requests().size(), 1u);
    EXPECT_EQ(LastPath(), "feed/submit");
}

TEST_F(RunnerWorld, AFriendsNameReachesItsRowAndIsSkippedOnceTheRowIsGone) {
    Register();
    engine::GameObject& kept = world.CreateObject("Friend");
    FriendRow& row = kept.AddComponent<FriendRow>();
    engine::GameObject& gone = world.CreateObject("Gone friend");
    gone.AddComponent<FriendRow>();
    client->GetFBUserName("fb-1", &kept);
    client->GetFBUserName("fb-2", &gone);
    world.Destroy(gone);
    world.RunFrames(1);
    Answer(Sealed(200, kUserReply));
    Answer(Sealed(200, kUserReply));
    EXPECT_EQ(row.username, "Mo#9");
    EXPECT_EQ(row.added, std::vector<std::string>{"Mo#9"});
}

TEST_F(RunnerWorld, ASharedLinkGoesToTheButtonThatAskedForIt) {
    Register();
    engine::GameObject& object = world.CreateObject("Share");
    LinkButton& button = object.AddComponent<LinkButton>();
    client->ShareByMessage(&object);
    Answer(Sealed(200, R"({"status":200,"error":{"code":0,"msg":""},"data":{"link":"see plimmo #9"}})"));
    EXPECT_EQ(button.link, "see plimmo #9");
}

TEST_F(RunnerWorld, AnEmptyUsernameChangesNothing) {
    Register();
    store->SetString(OnlineStoreKeys::ChatUsername, "Old#1");
    client->ChangeUsername("");
    Answer(Sealed(200,
                  R"({"status":200,"error":{"code":0,"msg":""},"data":{"user":{"_id":"1","username":""}}})"));
    EXPECT_EQ(store->GetString(OnlineStoreKeys::ChatUsername), "Old#1");
    EXPECT_EQ(events->Count("changed_username"), 0);
    client->ChangeUsername("Mo");
    Answer(Sealed(200, kUserReply));
    EXPECT_EQ(store->GetString(OnlineStoreKeys::ChatUsername), "Mo#9");
    EXPECT_EQ(events->Count("changed_username"), 1);
}

TEST_F(RunnerWorld, StatisticsGoOutPastTheGateAndTheAnswerSaysWhetherTheBackendTookThem) {
    struct Case {
        engine::HttpResponse reply;
        bool taken;
    };
    const Case cases[] = {
        {Sealed(200, R"({"status":200,"error":{"code":0,"msg":""}})"), true},
        {Sealed(200, R"({"status":500,"error":{"code":0,"msg":"busy"}})"), false},
        {engine::RecordingHttpClient::Reply(200, "not enciphered"), false},
        {engine::HttpResponse::NetworkFailure(std::string(kBase) + "stats", "refused"), false},
    };
    StatsHolder stats;
    stats.holder.push_back({});
    for (const Case& c : cases) {
        std::optional<bool> answer;
        client->PostState(stats, [&](bool taken) { answer = taken; }); // unregistered: no gate here
        EXPECT_EQ(LastPath(), "stats");
        Answer(c.reply);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.taken);
    }
}

TEST_F(RunnerWorld, TheProbeCountsAnyHttpReplyOfTheBackendAsConnected) {
    struct {
        engine::HttpResponse reply;
        bool connected;
    } cases[] = {
        {engine::RecordingHttpClient::Reply(404, "not found"), true},
        {engine::RecordingHttpClient::Reply(200, ""), true},
        {engine::HttpResponse::NetworkFailure(kBase, "Connection refused"), false},
    };
    for (auto& c : cases) {
        std::optional<bool> answer;
        client->CheckInternetConnection([&](bool connected) { answer = connected; });
        ASSERT_EQ(http->requests().back().method, engine::HttpMethod::Get);
        EXPECT_EQ(http->requests().back().url, kBase);
        Answer(c.reply);
        EXPECT_EQ(answer, c.connected);
    }
}

} // namespace
} // namespace plimmo
