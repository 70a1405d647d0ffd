// The backend killed in the middle of a burst of uploads keeps every slime it answered, each once.

#include "tests/server/BackendProcess.h"
#include "tests/server/RunningBackend.h"
#include "tests/server/StoreTest.h"
#include "tests/server/TestPostgres.h"
#include "tests/server/TestRecords.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>

namespace plimmo::server::test {
namespace {

using engine::json::Value;

// Six uploaders with up to 150 slimes each could send 900; the kill is due once 40 are answered,
// well inside the burst.
constexpr int kUploaders = 6;
constexpr int kMaxUploadsEach = 150;
constexpr std::size_t kAnsweredBeforeKill = 40;

class CrashRestart : public StoreTest {};

TEST_P(CrashRestart, EverySlimeAnsweredBeforeAKillIsKeptOnce) {
    // Lives outside the inner block, so the data is still there for the second process.
    engine::test::TempDataFolder folder;
    const std::string database = GetParam() == StoreKind::Postgres ? TestPostgres::FreshDatabase() : "";
    std::set<std::string> answered;
    std::mutex answeredMutex;
    {
        BackendProcess backend(folder.Path(), database);
        // Every uploader acts as this one device, so a single registration before the threads
        // start serves them all.
        ASSERT_EQ(BackendClient(backend.Port(), "device-a", TestCipher()).Register().Status(), 200);
        std::vector<std::thread> uploaders;
        for (int t = 0; t < kUploaders; ++t)
            uploaders.emplace_back([&, t] {
                // Each thread has its own client and so its own connection, which lets the uploads
                // overlap.
                BackendClient device(backend.Port(), "device-a", TestCipher());
                for (int i = 0; i < kMaxUploadsEach; ++i) {
                    std::string id = "burst-" + std::to_string(t) + "-" + std::to_string(i);
                    BackendReply reply = device.Call("slimes/submit_own", TestSlime(id));
                    if (reply.http == 0) return; // the backend is gone
                    // Noted only after the answer. A slime stored just before the kill may be
                    // missing here, so the checks below never demand that the two sets match.
                    if (reply.Status() == 200) {
                        std::lock_guard lock(answeredMutex);
                        answered.insert(id);
                    }
                }
            });
        // If answers stay away, the wait ends after 60 seconds and the count check below fails
        // instead of the test hanging.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            {
                std::lock_guard lock(answeredMutex);
                if (answered.size() >= kAnsweredBeforeKill) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Killed before the joins, while uploaders may still be sending; joining first would let
        // them finish the burst.
        backend.Kill();
        for (std::thread& uploader : uploaders)
            uploader.join();
    }
    ASSERT_GE(answered.size(), kAnsweredBeforeKill);
    ASSERT_LT(answered.size(), static_cast<std::size_t>(kUploaders * kMaxUploadsEach))
        << "the kill came too late";

    BackendProcess restarted(folder.Path(), database);
    BackendClient device(restarted.Port(), "device-a", TestCipher());
    // A multiset keeps repeated ids, which a plain set would hide.
    auto storedIds = [&] {
        std::multiset<std::string> ids;
        for (const Value& own : device.Call("slimes/own", Value::object()).Data())
            ids.insert(own["ID"].get<std::string>());
        return ids;
    };
    std::multiset<std::string> stored = storedIds();
    for (const std::string& id : answered)
        EXPECT_EQ(stored.count(id), 1u) << id;
    // Covers every stored slime, including those whose answer was never noted: a repeat makes the
    // set smaller than the multiset.
    EXPECT_EQ(std::set<std::string>(stored.begin(), stored.end()).size(), stored.size())
        << "a slime stored twice";
    // Sending every answered slime again, as an app that never saw its reply would, adds none.
    for (const std::string& id : answered)
        ASSERT_EQ(device.Call("slimes/submit_own", TestSlime(id)).Status(), 200);
    // Equal multisets mean that the resent ids neither added a copy nor removed anything.
    EXPECT_EQ(storedIds(), stored);
    EXPECT_EQ(restarted.Terminate(), 0);
}

PLIMMO_ON_EVERY_STORE(CrashRestart);

} // namespace
} // namespace plimmo::server::test
