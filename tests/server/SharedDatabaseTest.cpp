// Two backends over one PostgreSQL database answer as one: whatever decides an answer (ids, the device's
// user, likes, daily claims, account holders) lives in the database, and requests racing through both
// backends at once change it as one request would.

#include "server/detail/PgConnection.h"
#include "tests/server/RunningBackend.h"
#include "tests/server/TestPostgres.h"
#include "tests/server/TestRecords.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace plimmo::server::test {
namespace {

using engine::json::Value;

// Keep it even: Race gives each backend half of the racers, and the likes test pairs them up two
// by two.
constexpr int kRacers = 8;

// Runs `call(i, backend)` on kRacers threads at once, alternating between the two backends.
void Race(const std::function<void(int, RunningBackend&)>& call, RunningBackend& a, RunningBackend& b) {
    // Each thread copies its own i, since the loop goes on changing it; the rest is held by
    // reference, which is sound because Race joins every thread before it returns. An exception
    // escaping `call` would end the whole program.
    std::vector<std::thread> racers;
    for (int i = 0; i < kRacers; ++i)
        racers.emplace_back([&, i] { call(i, i % 2 == 0 ? a : b); });
    for (std::thread& racer : racers)
        racer.join();
}

class SharedDatabase : public ::testing::Test {
protected:
    // Skipping leaves both pointers null, and gtest then does not run the test body. The first
    // backend has to be up before the second, which takes over its database.
    void SetUp() override {
        if (!TestPostgres::Installed()) GTEST_SKIP() << TestPostgres::kNotInstalled;
        first = std::make_unique<RunningBackend>(RunningBackendSetup{.store = StoreKind::Postgres});
        second = std::make_unique<RunningBackend>(
            RunningBackendSetup{.store = StoreKind::Postgres, .database = first->Database()});
    }

    // Asks the database over a connection of its own, past both backends, so it counts stored rows
    // and not what a backend answers. The statement must yield a number in its first row and
    // column.
    std::int64_t Count(const char* sql) {
        detail::PgConnection db(first->Database());
        return db.Run(sql).Int(0, 0);
    }

    // Reads the id through an update, so each call also renames the user to "Racer". The device
    // must be registered.
    static std::string UserIdOf(BackendClient& device) {
        return device.Call("user/update", {{"username", "Racer"}}).Data()["user"]["_id"];
    }

    // Empty unless the device has exactly one slime, so a lost or doubled record shows up as a
    // wrong id.
    static std::string OnlySlimeId(BackendClient& device) {
        Value own = device.Call("slimes/own", Value::object()).Data();
        return own.size() == 1 ? own[0]["_id"].get<std::string>() : "";
    }

    std::unique_ptr<RunningBackend> first, second;
};

TEST_F(SharedDatabase, WhatOneBackendKeepsTheOtherServes) {
    // The device registers through the first backend only; the second has to know it from the
    // database.
    BackendClient onFirst = first->Device("device-a"), onSecond = second->Device("device-a");
    ASSERT_EQ(onFirst.Register().Status(), 200);
    ASSERT_EQ(onSecond.Call("slimes/submit_own", TestSlime("local-1")).Status(), 200);
    std::string id = OnlySlimeId(onFirst);
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(OnlySlimeId(onSecond), id);
    EXPECT_EQ(onFirst.Call("slimes/image_own", {{"_id", id}}).Data(), TestPictureBase64());
    // Deleting goes by the app's own "ID", while the picture above was fetched by the backend's
    // "_id".
    ASSERT_EQ(onFirst.Call("slimes/delete_own", {{"ID", "local-1"}}).Status(), 200);
    EXPECT_TRUE(onSecond.Call("slimes/own", Value::object()).Data().empty());
}

TEST_F(SharedDatabase, ANewDeviceRegisteringThroughBothAtOnceGetsOneRowAndOneUser) {
    // Every round uses a new device id, so the race to create the rows is run ten times.
    for (int round = 0; round < 10; ++round) {
        std::string deviceId = "device-" + std::to_string(round);
        // One slot per racer, so the threads write without a lock. A racer whose registration
        // failed leaves its slot empty, which then differs from the others.
        std::vector<std::string> userIds(kRacers);
        Race(
            [&](int i, RunningBackend& backend) {
                BackendClient device = backend.Device(deviceId);
                if (device.Register().Status() == 200) userIds[i] = UserIdOf(device);
            },
            *first, *second);
        for (const std::string& userId : userIds)
            EXPECT_EQ(userId, userIds[0]) << deviceId;
    }
    // Ten rounds of eight registrations leave ten devices and ten users, not eighty.
    EXPECT_EQ(Count("SELECT count(*) FROM devices"), 10);
    EXPECT_EQ(Count("SELECT count(*) FROM users"), 10);
}

TEST_F(SharedDatabase, LikesRacingThroughBothCountOncePerUser) {
    BackendClient author = first->Device("author");
    ASSERT_EQ(author.Register().Status(), 200);
    ASSERT_EQ(author.Call("slimes/submit_own", TestSlime("shared")).Status(), 200);
    std::string id = OnlySlimeId(author);
    // The slime has to be in the community list, since that is where the like count is read below.
    ASSERT_EQ(author.Call("slimes/update_is_community", {{"_id", id}, {"is_community", 1}}).Status(), 200);
    // Each liker likes through both backends at once, several times over.
    Race(
        [&](int i, RunningBackend& backend) {
            // Racers 0 and 1 are both "liker-0", one on each backend, 2 and 3 are "liker-1", and
            // so on. Eight racers thus make four likers who send ten likes each: forty requests,
            // four likes.
            BackendClient liker = backend.Device("liker-" + std::to_string(i / 2));
            liker.Register();
            for (int repeat = 0; repeat < 5; ++repeat)
                liker.Call("slimes/likeDislikeSlime", {{"_id", id}, {"type", "like"}});
        },
        *first, *second);
    BackendReply page =
        second->Device("author").Call("slimes/getCommunitySlimes", {{"page", 0}, {"editors_pick", 0}});
    EXPECT_EQ(page.Data()["slimes"][0]["likesCount"], kRacers / 2);
    EXPECT_EQ(Count("SELECT count(*) FROM likes"), kRacers / 2);
}

TEST_F(SharedDatabase, TheDailyRewardIsGrantedOnceThroughEitherBackend) {
    ASSERT_EQ(first->Device("device-a").Register().Status(), 200);
    // Atomic, because the racers add to it from their own threads.
    std::atomic<int> granted = 0;
    Race(
        [&](int, RunningBackend& backend) {
            // All racers are the same device, so exactly one of the eight replies may say that the
            // reward can be claimed.
            Value reward = backend.Device("device-a").Call("user/getDailyReward", Value::object()).Data();
            if (reward["reward"]["canClaim"] == true) ++granted;
        },
        *first, *second);
    EXPECT_EQ(granted, 1);
}

TEST_F(SharedDatabase, ASignInThroughOneBackendMovesTheDeviceForTheOther) {
    BackendClient holder = first->Device("device-holder"), joiner = second->Device("device-joiner");
    ASSERT_EQ(holder.Register().Status(), 200);
    ASSERT_EQ(joiner.Register().Status(), 200);
    BackendClient joinerOnFirst = first->Device("device-joiner");
    // Has to come before the sign-in: if the first backend remembered the device's user, it would
    // go on answering with this old id and the checks at the end would fail.
    std::string joinerBefore = UserIdOf(joinerOnFirst); // the first backend has seen the joiner now
    const Value signIn = {{"facebook_id", "fb-1"}, {"facebook_access_token", "proof:fb-1"}};
    // The holder signs in first, so the account belongs to its user when the joiner proves the
    // same account through the other backend.
    ASSERT_EQ(holder.Call("user/socialLogin", signIn).Status(), 200);
    ASSERT_EQ(joiner.Call("user/socialLogin", signIn).Status(), 200);
    EXPECT_NE(UserIdOf(joinerOnFirst), joinerBefore);
    EXPECT_EQ(UserIdOf(joinerOnFirst), UserIdOf(holder));
}

TEST_F(SharedDatabase, DevicesTakingOneAccountAtOnceEndWithOneUser) {
    constexpr int kAccounts = 10;
    for (int account = 0; account < kAccounts; ++account) {
        auto deviceId = [&](int i) { return "device-" + std::to_string(account) + "-" + std::to_string(i); };
        // This race is over, and all eight devices are registered, before the sign-in race begins.
        Race([&](int i, RunningBackend& backend) { backend.Device(deviceId(i)).Register(); }, *first,
             *second);
        const std::string facebookId = "fb-" + std::to_string(account);
        const Value signIn = {{"facebook_id", facebookId}, {"facebook_access_token", "proof:" + facebookId}};
        std::vector<std::string> userIds(kRacers);
        Race(
            [&](int i, RunningBackend& backend) {
                BackendClient device = backend.Device(deviceId(i));
                Value user = device.Call("user/socialLogin", signIn).Data()["user"];
                // A reply without a user leaves the slot empty instead of throwing inside the
                // thread.
                if (user.is_object()) userIds[i] = user.value("_id", "");
            },
            *first, *second);
        for (const std::string& userId : userIds)
            EXPECT_EQ(userId, userIds[0]) << facebookId;
        // Needed besides the comparison above, because eight empty slots would be equal too.
        EXPECT_FALSE(userIds[0].empty()) << facebookId;
    }
    // Ten accounts taken by eighty devices leave ten users holding an account.
    EXPECT_EQ(Count("SELECT count(*) FROM users WHERE facebook_id IS NOT NULL"), kAccounts);
}

} // namespace
} // namespace plimmo::server::test
