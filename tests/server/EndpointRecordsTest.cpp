// Each endpoint answers the reply record of its path, in the key order the app reads.

#include "server/BackendEndpoints.h"
#include "tests/server/RunningBackend.h"
#include "tests/server/StoreTest.h"
#include "tests/server/TestRecords.h"

#include <gtest/gtest.h>

namespace plimmo::server::test {
namespace {

using engine::json::Value;

class EndpointRecords : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        if (IsSkipped()) return;
        backend.Store().ReplaceCurated(
            {.pushWindows =
                 std::vector<PushWindow>{{1'767'225'600'000, 1'769'904'000'123, 3, "free slime", 1}},
             .featuredItems =
                 std::vector<std::string>{R"({"_id":"f1","cat_identifier":"fruits","name":"Kiwi",)"
                                          R"("identifier":"fruits-Kiwi"})"},
             .categories = std::vector<std::string>{
                 R"({"_id":"c1","name":"Fruits","identifier":"fruits","slimes":[]})"}});
        ASSERT_EQ(owner.Register().Status(), 200);
        ASSERT_EQ(owner.Call("slimes/submit_own", TestSlime("slime-1")).Status(), 200);
        slimeId = owner.Call("slimes/own", {{"device_name", "Pixel"}}).Data()[0]["_id"].get<std::string>();
        ASSERT_EQ(friendDevice.Register().Status(), 200);
        ASSERT_EQ(
            friendDevice
                .Call("user/socialLogin", {{"facebook_id", "fb-1"}, {"facebook_access_token", "proof:fb-1"}})
                .Status(),
            200);
    }

    RunningBackend backend{{.store = GetParam()}};
    BackendClient owner = backend.Device("device-owner");
    BackendClient friendDevice = backend.Device("device-friend");
    std::string slimeId;
};

TEST_P(EndpointRecords, EachPathAnswersItsRecord) {
    constexpr const char* kNoData = "";
    constexpr const char* kCommunity =
        "{status:i,error:{code:i,msg:s},slimes:[slime],has_next:s,next_page:i}";
    constexpr const char* kUser = "{user:{_id:s,username:s}}";
    struct Case {
        const char* path;
        Value body;
        const char* dataShape;
    };
    const Case cases[] = {
        {"devices/notifications/",
         {{"device_name", "Pixel"}},
         "[{start_date:f,end_date:f,duration:i,message:s,type:i}]"},
        {"slimes/featured", {{"app_version", "1.0"}}, "[{_id:s,cat_identifier:s,name:s,identifier:s}]"},
        {"slimes/all", {{"device_name", "Pixel"}}, "[{_id:s,name:s,identifier:s,slimes:[]}]"},
        {"slimes/own", {{"device_name", "Pixel"}}, "[slime]"},
        {"slimes/image_own", {{"_id", slimeId}}, "s"},
        {"slimes/update_is_community",
         {{"_id", slimeId}, {"is_community", 1}, {"editors_pick", 0}},
         kCommunity},
        {"slimes/likeDislikeSlime", {{"_id", slimeId}, {"type", "like"}}, kNoData},
        {"slimes/getCommunitySlimes", {{"page", 0}, {"editors_pick", 0}}, kCommunity},
        {"slimes/submit_own", TestSlime("slime-2"), kNoData},
        {"slimes/delete_own", {{"ID", "slime-2"}}, kNoData},
        {"user/update", {{"username", "Blobby"}}, kUser},
        {"user/socialLogin", {{"facebook_id", "fb-2"}, {"facebook_access_token", "proof:fb-2"}}, kUser},
        {"getUserinfoByFacebookId", {{"facebook_id", "fb-1"}}, kUser},
        {"user/getDailyReward", Value::object(), "{reward:{canClaim:b,freeCoins:i}}"},
        {"share/link/", {{"device_name", "Pixel"}}, "{link:s}"},
        {"feed/submit", {{"rating", 4}, {"msg", "nice"}, {"rating_group", "1.0"}}, kNoData},
        {"stats", Value::array({{{"identifier", "fruits-Kiwi"}, {"used_count", 2}, {"time_spent", 30}}}),
         kNoData},
        {"stats/featured", Value::array({{{"identifier", "fruits-Kiwi"}, {"used_count", 1}}}), kNoData},
        {"devices/register_push", {{"push_id", "push-1"}}, kNoData},
    };
    for (const Case& c : cases) {
        BackendReply reply = owner.Call(c.path, c.body);
        ASSERT_TRUE(reply.record) << c.path;
        EXPECT_EQ(reply.Status(), 200) << c.path << ": " << reply.record->dump();
        EXPECT_EQ(reply.http, 200) << c.path;
        std::vector<std::string> keys = {"status", "error"};
        if (*c.dataShape) keys.push_back("data");
        EXPECT_EQ(KeysOf(*reply.record), keys) << c.path;
        if (*c.dataShape) {
            EXPECT_EQ(ShapeOf(reply.Data()), c.dataShape) << c.path;
        }
    }
}

TEST_P(EndpointRecords, EveryPathOfTheProtocolIsServed) {
    RefusingSignInCheck refusing;
    BackendServices services{backend.Store(), refusing, {}};
    std::vector<std::string> expected = {"devices/init/",
                                         "devices/invite_reply",
                                         "devices/invite_user",
                                         "devices/notifications/",
                                         "devices/online",
                                         "devices/register_push",
                                         "feed/submit",
                                         "getUserinfoByFacebookId",
                                         "share/link/",
                                         "slimes/all",
                                         "slimes/delete_own",
                                         "slimes/featured",
                                         "slimes/getCommunitySlimes",
                                         "slimes/image_own",
                                         "slimes/likeDislikeSlime",
                                         "slimes/own",
                                         "slimes/submit_own",
                                         "slimes/update_is_community",
                                         "stats",
                                         "stats/featured",
                                         "user/getDailyReward",
                                         "user/socialLogin",
                                         "user/update"};
    EXPECT_EQ(MakeBackendEndpoints(services).Paths(), expected);
}

TEST_P(EndpointRecords, InvitationsAndPresenceAreLeftToTheChatService) {
    for (const char* path : {"devices/invite_user", "devices/invite_reply", "devices/online"}) {
        BackendReply reply = owner.Call(path, {{"facebook_id", "fb-1"}, {"invitation", "x"}});
        EXPECT_EQ(reply.Status(), 501) << path;
    }
}

TEST_P(EndpointRecords, OwnAndCommunitySlimesKeepTheRecordsKeyOrder) {
    owner.Call("slimes/update_is_community", {{"_id", slimeId}, {"is_community", 1}, {"editors_pick", 0}});
    Value own = owner.Call("slimes/own", Value::object()).Data()[0];
    std::vector<std::string> ownKeys = SlimeContentKeys();
    ownKeys.insert(ownKeys.end(), {"_id", "uploaded"});
    EXPECT_EQ(KeysOf(own), ownKeys);
    EXPECT_EQ(own["uploaded"], true);
    EXPECT_EQ(own["Glue"], 47.5);
    EXPECT_EQ(own["Sprinkle"]["PerSprinkle"][0]["Type"], "Stars");

    Value community = friendDevice.Call("slimes/getCommunitySlimes", {{"page", 0}}).Data()["slimes"][0];
    std::vector<std::string> communityKeys = ownKeys;
    communityKeys.insert(communityKeys.end(),
                         {"created", "user_id", "username", "is_community", "likesCount", "is_liked_by_me"});
    EXPECT_EQ(KeysOf(community), communityKeys);
    EXPECT_EQ(community["_id"], slimeId);
    EXPECT_EQ(community["created"], "2026-01-01T00:00:00.000Z");
    EXPECT_EQ(community["is_community"], 1);
}

TEST_P(EndpointRecords, LocalPushWindowsKeepTheirMilliseconds) {
    Value window = owner.Call("devices/notifications/", {{"device_name", "Pixel"}}).Data()[0];
    EXPECT_DOUBLE_EQ(window["start_date"].get<double>(), 1'767'225'600.0);
    EXPECT_DOUBLE_EQ(window["end_date"].get<double>(), 1'769'904'000.123);
    EXPECT_EQ(window["duration"], 3);
    EXPECT_EQ(window["type"], 1);
}

TEST_P(EndpointRecords, TheDailyRewardIsGrantedOncePerDay) {
    struct Step {
        std::int64_t advanceMs;
        bool canClaim;
        int freeCoins;
    };
    const Step steps[] = {{0, true, 20}, {0, false, 0}, {23 * 3'600'000, false, 0}, {3'600'000, true, 20}};
    for (const Step& step : steps) {
        backend.AdvanceMs(step.advanceMs);
        Value reward = owner.Call("user/getDailyReward", Value::object()).Data()["reward"];
        EXPECT_EQ(reward["canClaim"], step.canClaim) << "at " << backend.NowMs();
        EXPECT_EQ(reward["freeCoins"], step.freeCoins);
    }
}

TEST_P(EndpointRecords, UserNamesCarryTheUserIdNeverTheDeviceId) {
    Value user = owner.Call("user/update", {{"username", "Blobby"}}).Data()["user"];
    std::string id = user["_id"];
    EXPECT_EQ(user["username"], "Blobby#" + id);
    EXPECT_EQ(
        owner.Call("share/link/", Value::object()).Data()["link"].get<std::string>().find(owner.DeviceId()),
        std::string::npos);
    struct Case {
        const char* name;
        int status;
    };
    const Case cases[] = {{"B", 200},         {"Blob Master 3000", 200},
                          {"", 400},          {"a#b", 400},
                          {"tab\there", 400}, {"012345678901234567890123456789012", 400}};
    for (const Case& c : cases)
        EXPECT_EQ(owner.Call("user/update", {{"username", c.name}}).Status(), c.status) << c.name;
}

TEST_P(EndpointRecords, SignInNeedsAProofAndJoinsTheAccountsUser) {
    EXPECT_EQ(owner.Call("user/socialLogin", {{"facebook_id", "fb-1"}, {"facebook_access_token", "guess"}})
                  .Status(),
              401);
    Value friendUser = owner.Call("getUserinfoByFacebookId", {{"facebook_id", "fb-1"}}).Data()["user"];
    Value signedIn =
        owner.Call("user/socialLogin", {{"facebook_id", "fb-1"}, {"facebook_access_token", "proof:fb-1"}})
            .Data()["user"];
    EXPECT_EQ(signedIn["_id"], friendUser["_id"]);
    // Later requests of the device act as the joined user.
    EXPECT_EQ(owner.Call("user/update", {{"username", "Joined"}}).Data()["user"]["_id"], friendUser["_id"]);
    EXPECT_EQ(owner.Call("getUserinfoByFacebookId", {{"facebook_id", "nobody"}}).Status(), 404);
}

TEST_P(EndpointRecords, StatisticsAddUpAndTakeTheAppsTextCount) {
    // The app's fixed default entry writes its count as text.
    Value fallback = Value::parse(R"([{"identifier": "fruitsslime-WaterMelon", "used_count": "0"}])");
    ASSERT_EQ(owner.Call("stats", fallback).Status(), 200);
    Value entry = {
        {"identifier", "fruits-Kiwi"}, {"used_count", 2}, {"time_spent", 30}, {"app_version", "1.0"}};
    owner.Call("stats", Value::array({entry}));
    owner.Call("stats", Value::array({entry}));
    std::vector<StatsEntry> stats = backend.Store().Stats(StatsHolderKind::Usage);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].identifier, "fruits-Kiwi");
    EXPECT_EQ(stats[0].usedCount, 4);
    EXPECT_EQ(stats[0].timeSpent, 60);
    EXPECT_EQ(stats[1].identifier, "fruitsslime-WaterMelon");
    EXPECT_TRUE(backend.Store().Stats(StatsHolderKind::Featured).empty());
}

PLIMMO_ON_EVERY_STORE(EndpointRecords);

} // namespace
} // namespace plimmo::server::test
