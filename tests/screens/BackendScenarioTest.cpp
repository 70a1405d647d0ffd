// The main scene against the real backend program on a free loopback port: registration and the
// schedule, the daily reward, a created slime uploaded, merged and deleted, a device the backend forgot,
// a backend that never answers, and replies or bodies that do not decipher.

#include "core/AnalyticsReadiness.h"
#include "core/PlimmoApp.h"
#include "core/RModel.h"
#include "core/StoreKeys.h"
#include "engine/base/Environment.h"
#include "engine/base/Settings.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/http/RecordingHttpClient.h"
#include "engine/services/Device.h"
#include "screens/PlimmoCategoryHolder.h"
#include "tests/screens/BackendProgram.h"
#include "tests/screens/CountingHttpClient.h"
#include "tests/screens/ScreensWorld.h"
#include "tests/support/TempDataFolder.h"

#include <arpa/inet.h>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace plimmo::test {
namespace {

constexpr const char* kProfilePassword = "Test0Password123"; // the one ScreensWorld's profile uses
constexpr const char* kScheduleText = "A free slime waits for you";

// What a launch's settings file says about the backend. The tests fill it with designated
// initialisers, which must follow the order of the fields here, and leave the other fields at
// their defaults.
struct Connection {
    std::string baseUrl;
    std::string headerKey = BackendProgram::kHeaderKey;
    bool encrypted = true;
    // Longer than the roughly ten seconds Launch::RunUntil waits, so a test that needs a time-out
    // to happen has to set a shorter one.
    double timeoutSeconds = 40;
};

// One launch of the app: the main scene over the shared store, talking to the backend through a
// real HTTP client that counts what it sends.
class Launch {
public:
    // `transport`: what carries the requests (a real client when none).
    Launch(std::shared_ptr<engine::Store> store, const Connection& c,
           std::shared_ptr<engine::HttpClient> transport = std::make_shared<engine::CurlHttpClient>())
        : app(std::move(store)), http(std::make_shared<CountingHttpClient>(std::move(transport))) {
        // The connection reaches the app as a JSON settings file in the launch's own folder. The
        // strings are pasted in without escaping, so none may hold a quote or a backslash.
        const std::filesystem::path file = app.folder.Path() / "backend-settings.json";
        std::ofstream(file) << R"({"profilePassword": ")" << kProfilePassword << R"(", "backendBaseUrl": ")"
                            << c.baseUrl << R"(", "backendHeaderKey": ")" << c.headerKey
                            << R"(", "backendEncrypted": )" << (c.encrypted ? "true" : "false")
                            << R"(, "backendTimeoutSeconds": )" << c.timeoutSeconds << "}";
        auto settings = std::make_shared<engine::Settings>();
        // The environment is an empty map, so variables set on the machine that runs the test have
        // no part in these settings.
        settings->Load(file, app.folder.Path() / "none.json", engine::Environment::FromMap({}), {});
        app.world.SetService(settings);
        // The identifier is the same for each launch, so the backend sees one device even when a
        // test passes a new store. The reinstall part of the created-slime test depends on this.
        app.world.SetService(std::make_shared<engine::Device>(
            engine::Device{.uniqueIdentifier = "scenario-device", .name = "Desk"}));
        // The world gets the counting wrapper and not the bare transport, so Sent() and
        // pendingCount() cover what the app sends through this client. It is installed before
        // Start() builds the scene.
        engine::HttpClient::Install(app.world, http);
        AnalyticsReadiness::firebaseReady = true;
    }
    // The flag is shared by the whole process, so it is put back for the next test. Launches alive
    // at the same time would share it too, which is why the tests end one launch before they make
    // the next.
    ~Launch() { AnalyticsReadiness::firebaseReady = false; }

    // Frames, a millisecond apart in real time so that replies can come, until `done` or ~10 s.
    bool RunUntil(const std::function<bool()>& done) {
        // 5000 rounds with a sleep of 2 ms make at least 10 s, plus the time the frames themselves
        // take.
        for (int i = 0; i < 5000; ++i) {
            // Asked before the frame, so a condition that already holds runs no frame at all.
            if (done()) return true;
            app.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The last frame may have met the condition after the loop's last check.
        return done();
    }
    // Builds the scene and runs it until start-up has finished and no request is in flight.
    void Start() {
        app.Build({}, false);
        // Read before any frame has run, so a reward test can measure what the replies added from
        // here.
        coinsAtStart = app.prices().coins();
        // Both halves are needed: start-up can complete while a request it sent still waits for
        // its reply. A failed assertion leaves only Start(), and the calling test goes on.
        ASSERT_TRUE(
            RunUntil([this] { return app.app().initingAppCompletions() >= 1 && http->pendingCount() == 0; }));
    }
    int Registered() const { return app.store->GetInt(StoreKeys::DeviceRegistered); }
    int CategoryRows() const {
        return static_cast<int>(app.world.FindObjectsOfType<PlimmoCategoryHolder>(true).size());
    }

    ScreensWorld app;
    int coinsAtStart = 0;
    std::shared_ptr<CountingHttpClient> http;
};

// The store belongs to the fixture and not to a launch, so two launches in one test are two starts
// of the same install: the registration flag and the coins carry over from the first to the
// second.
class BackendScenario : public testing::Test {
protected:
    std::filesystem::path ContentFile() {
        const std::filesystem::path file = folder.Path() / "content.json";
        // One window, with its bounds in milliseconds. The app keeps seconds, so a start_ms of
        // 1767225600000 is expected back as 1767225600.0.
        std::ofstream(file) << R"({"notifications": [{"start_ms": 1767225600000, "end_ms": 4102444800000,
            "duration": 3, "message": ")"
                            << kScheduleText << R"(", "type": 1}]})";
        return file;
    }

    // Holds the backends' data folders and the content file. As a fixture member it outlives the
    // backend processes, which are locals of the test bodies.
    engine::test::TempDataFolder folder;
    std::shared_ptr<engine::Store> store = std::make_shared<engine::Store>(engine::Store::InMemory());
};

TEST_F(BackendScenario, TheFirstStartRegistersAndDropsTheScheduleTheSecondGetsTheWindows) {
    BackendProgram backend(folder.Path() / "backend", {"--content", ContentFile().string()});
    {
        // The store is empty, so this start registers the device and does not ask for the
        // schedule: no notifications request is counted and the window's text stays empty.
        Launch first(store, {.baseUrl = backend.BaseUrl()});
        first.Start();
        EXPECT_EQ(first.Registered(), 1);
        EXPECT_EQ(first.http->Sent("devices/init/"), 1);
        EXPECT_EQ(first.http->Sent("devices/notifications/"), 0);
        EXPECT_EQ(first.app.prices().dayWindows().plimmo.text, "");
    }
    Launch second(store, {.baseUrl = backend.BaseUrl()});
    second.Start();
    // The registration flag was kept in the store, so this start skips devices/init/ and gets the
    // schedule instead.
    EXPECT_EQ(second.http->Sent("devices/init/"), 0);
    const DayWindow& window = second.app.prices().dayWindows().plimmo;
    EXPECT_EQ(window.text, kScheduleText);
    EXPECT_DOUBLE_EQ(window.start, 1767225600.0);
    EXPECT_DOUBLE_EQ(window.end, 4102444800.0);
    EXPECT_EQ(window.interval, 3);
}

TEST_F(BackendScenario, TheDailyRewardRaisesTheCoinsOnceADay) {
    BackendProgram backend(folder.Path() / "backend", {"--daily-coins", "35"});
    int claimed = 0;
    {
        Launch first(store, {.baseUrl = backend.BaseUrl()});
        first.Start();
        // Both rounds expect the same difference of 35 from the start. A second reward on the same
        // day would make it 70.
        for (int ask = 0; ask < 2; ++ask) {
            first.app.app().CheckDailyReward();
            ASSERT_TRUE(first.RunUntil([&] { return first.http->pendingCount() == 0; }));
            EXPECT_EQ(first.app.prices().coins() - first.coinsAtStart, 35);
        }
        claimed = first.app.prices().coins();
    }
    Launch second(store, {.baseUrl = backend.BaseUrl()});
    second.Start();
    second.app.app().CheckDailyReward();
    ASSERT_TRUE(second.RunUntil([&] { return second.http->pendingCount() == 0; }));
    // Shows that the question was really sent, so the unchanged coins below come from the
    // backend's answer and not from a request that was never made.
    EXPECT_EQ(second.http->Sent("user/getDailyReward"), 1);
    EXPECT_EQ(second.app.prices().coins(), claimed);
}

TEST_F(BackendScenario, ADeviceTheBackendForgotRegistersOnceAndGetsNoSecondSetOfRows) {
    int rows = 0;
    {
        // Lives only in this block, so the old backend has stopped before the fresh one starts
        // with a data folder of its own.
        BackendProgram old(folder.Path() / "old-backend");
        Launch first(store, {.baseUrl = old.BaseUrl()});
        first.Start();
        ASSERT_EQ(first.Registered(), 1);
        rows = first.CategoryRows();
        ASSERT_GT(rows, 0);
    }
    // A backend with no record of the device: every request but registration is answered 420.
    BackendProgram fresh(folder.Path() / "fresh-backend");
    Launch second(store, {.baseUrl = fresh.BaseUrl()});
    second.Start();
    // Two completions are expected: the start that meets the 420 and the one that follows the
    // registration. The wait after this one lets the second start's own requests finish.
    ASSERT_TRUE(second.RunUntil(
        [&] { return second.app.app().initingAppCompletions() >= 2 && second.Registered() == 1; }));
    ASSERT_TRUE(second.RunUntil(
        [&] { return second.http->pendingCount() == 0 && !second.app.app().IsInitingApp(); }));
    // Gives a stray further restart some frames to show itself before the counts are checked.
    second.app.RunFrames(30);
    EXPECT_EQ(second.http->Sent("devices/init/"), 1);
    EXPECT_EQ(second.app.app().initingAppCompletions(), 2);
    EXPECT_EQ(second.Registered(), 1);
    // Start-up ran twice in this launch, yet the rows must be as many as after a single run, not
    // double.
    EXPECT_EQ(second.CategoryRows(), rows);
}

TEST_F(BackendScenario, RestartsForAnUnknownDeviceBackOffAndNeverPileUp) {
    // The unknown device is told by code 420 in the body, while the HTTP status sent with it is
    // 401.
    constexpr const char* kUnknown = R"({"status":401,"error":{"code":420,"msg":"unknown device"}})";
    constexpr const char* kOk = R"({"status":200,"error":{"code":0,"msg":""}})";
    constexpr const char* kBase = "http://127.0.0.1:9/plimmoBackend/v1/";
    // Requests wait here until the test answers them by path, so the order and the moment of each
    // reply are the test's choice and no server is needed.
    auto backend = std::make_shared<engine::RecordingHttpClient>();
    auto reply = [&](const char* path, long status, const char* json) {
        ASSERT_TRUE(
            backend->Respond(engine::RecordingHttpClient::Reply(status, json), std::string(kBase) + path));
    };
    // Marked as registered beforehand, so that start-up asks for the schedule, the request that
    // receives the first 420.
    store->SetInt(StoreKeys::DeviceRegistered, 1);
    // Encryption is off because the replies above are plain JSON.
    Launch launch(store, {.baseUrl = kBase, .encrypted = false}, backend);
    // Launch::Start() would not do here: it also waits for no request to be in flight, and these
    // stay in flight until the test replies.
    launch.app.Build({}, false);
    ASSERT_TRUE(launch.app.RunUntil([&] { return launch.app.app().initingAppCompletions() >= 1; }));

    // The first 420 restarts at once: the device registers and start-up runs again.
    reply("devices/notifications/", 401, kUnknown);
    ASSERT_TRUE(launch.app.RunUntil([&] { return launch.http->Sent("devices/init/") == 1; }));
    EXPECT_EQ(launch.Registered(), 0);
    reply("devices/init/", 200, kOk);
    ASSERT_TRUE(launch.app.RunUntil([&] { return launch.app.app().initingAppCompletions() >= 2; }));
    EXPECT_EQ(launch.Registered(), 1);

    // The next one waits 30 s, and a third meanwhile adds no restart of its own. Half-second frames
    // let the waits pass in few frames.
    launch.app.world.time().SetFixedFrameTime(0.5f);
    // Two requests in flight, so that two separate 420 replies can be given ten seconds apart.
    launch.app.app().CheckDailyReward();
    launch.app.app().CheckDailyReward();
    launch.app.RunFrames(1);
    reply("user/getDailyReward", 401, kUnknown);
    launch.app.world.AdvanceRealSeconds(10);
    reply("user/getDailyReward", 401, kUnknown);
    // Counted from the first of these two replies, 10 + 19 = 29 s have passed, so the restart is
    // still due. The next 2 s make 31 and pass the 30 s mark. Had the later reply begun the wait
    // anew, the restart would come only at about 40 s and the count of 2 below would fail.
    launch.app.world.AdvanceRealSeconds(19);
    EXPECT_EQ(launch.http->Sent("devices/init/"), 1);
    launch.app.world.AdvanceRealSeconds(2);
    EXPECT_EQ(launch.http->Sent("devices/init/"), 2);
    reply("devices/init/", 200, kOk);
    ASSERT_TRUE(launch.app.RunUntil([&] { return launch.app.app().initingAppCompletions() >= 3; }));
    // Long enough for a restart left over from the second reply to appear. The counts must stay at
    // two registrations and three completions.
    launch.app.world.AdvanceRealSeconds(90);
    EXPECT_EQ(launch.http->Sent("devices/init/"), 2);
    EXPECT_EQ(launch.app.app().initingAppCompletions(), 3);
}

// A loopback port that takes connections and never answers.
class SilentListener {
public:
    // Nothing calls accept(): the system completes the connection from the listen queue, so the
    // client connects, sends its request and then waits for a reply until its own time-out.
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and bind() picks a free one. getsockname() then writes the
        // chosen port back into the same structure.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(fd_, 16);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(fd_); }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/plimmoBackend/v1/"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST_F(BackendScenario, AReplyPastTheTimeOutLogsApiErrorAndRunsNoHandler) {
    SilentListener silent;
    store->SetInt(StoreKeys::DeviceRegistered, 1);
    // With 0.3 s the start's unanswered requests end well within the time Start() allows for them.
    Launch launch(store, {.baseUrl = silent.BaseUrl(), .timeoutSeconds = 0.3});
    launch.Start();
    launch.app.app().CheckDailyReward();
    ASSERT_TRUE(launch.RunUntil([&] { return launch.http->pendingCount() == 0; }));
    EXPECT_EQ(launch.http->Sent("user/getDailyReward"), 1);
    // Start-up's own requests time out here as well, so only errors of the reward request are
    // counted. The event's first parameter names the request with an underscore for the slash, and
    // it is read only once the event is known to be an api_error.
    int rewardErrors = 0;
    for (const auto& e : launch.app.events->events)
        rewardErrors +=
            e.name == "api_error" && std::get<std::string>(e.params.at(0).second) == "user_getDailyReward";
    EXPECT_EQ(rewardErrors, 1);
    EXPECT_EQ(launch.app.prices().coins(), launch.coinsAtStart);
    EXPECT_EQ(launch.app.prices().dayWindows().plimmo.text, "");
}

TEST_F(BackendScenario, ABodyUnderTheWrongKeyOrAReplyThatDoesNotDecipherChangesNothing) {
    BackendProgram backend(folder.Path() / "backend", {"--content", ContentFile().string()});
    const Connection wrong[] = {
        {.baseUrl = backend.BaseUrl(), .headerKey = "ffffffffffffffff"},
        {.baseUrl = backend.BaseUrl(), .encrypted = false},
    };
    // The launches share one store. Since neither wrong one may set the registration flag, each
    // still sends its own devices/init/, and so does the right one after them.
    for (const Connection& c : wrong) {
        SCOPED_TRACE(c.encrypted ? "wrong header key" : "plain against enciphered");
        Launch launch(store, c);
        launch.Start();
        EXPECT_EQ(launch.http->Sent("devices/init/"), 1);
        EXPECT_EQ(launch.Registered(), 0);
    }
    // The backend kept nothing of them: a right launch still registers.
    Launch right(store, {.baseUrl = backend.BaseUrl()});
    right.Start();
    EXPECT_EQ(right.Registered(), 1);
}

TEST_F(BackendScenario, ACreatedSlimeIsUploadedMergedWithItsServerIdAndDeleted) {
    BackendProgram backend(folder.Path() / "backend");
    std::string id;
    {
        Launch first(store, {.baseUrl = backend.BaseUrl()});
        first.Start();
        RModel& m = *first.app.app().GetModel<RModel>();
        // The draft is cleared first, then given its shape and name, and AddCreatedPlimmo() turns
        // it into the profile's entry.
        m.ResetTempPlimmo();
        m.SetShape("Star");
        m.SetName("Starry");
        m.AddCreatedPlimmo();
        ASSERT_EQ(m.GetProfilePlimmo().size(), 1u);
        // ID is there as soon as the slime is created, while _id stays empty until the server's
        // list has been merged.
        id = m.GetProfilePlimmo().front().ID;
        // The upload's reply asks for the own list again, and the merge brings the server's id.
        ASSERT_TRUE(first.RunUntil(
            [&] { return first.http->pendingCount() == 0 && !m.GetProfilePlimmo().front()._id.empty(); }));
        EXPECT_EQ(first.http->Sent("slimes/submit_own"), 1);
        // Still one entry: the merge filled in the existing slime instead of appending the
        // server's copy beside it.
        EXPECT_EQ(m.GetProfilePlimmo().size(), 1u);
    }
    // The same device on a fresh install: it registers, and its next start merges the backend's list.
    const auto reinstalled = std::make_shared<engine::Store>(engine::Store::InMemory());
    { Launch(reinstalled, {.baseUrl = backend.BaseUrl()}).Start(); }
    {
        Launch second(reinstalled, {.baseUrl = backend.BaseUrl()});
        second.Start();
        RModel& m = *second.app.app().GetModel<RModel>();
        ASSERT_TRUE(second.RunUntil([&] { return second.http->pendingCount() == 0; }));
        ASSERT_EQ(m.GetProfilePlimmo().size(), 1u);
        // This store never held the slime, so finding the same ID shows that it came back from the
        // backend.
        EXPECT_EQ(m.GetProfilePlimmo().front().ID, id);
        EXPECT_FALSE(m.GetProfilePlimmo().front()._id.empty());
        m.DeleteCreatedPlimmo(id);
        ASSERT_TRUE(second.RunUntil([&] { return second.http->pendingCount() == 0; }));
        EXPECT_EQ(second.http->Sent("slimes/delete_own"), 1);
    }
    // Had the backend kept it, this start's merge would append it again.
    Launch third(reinstalled, {.baseUrl = backend.BaseUrl()});
    third.Start();
    ASSERT_TRUE(third.RunUntil([&] { return third.http->pendingCount() == 0; }));
    // The own list was really asked for, so the empty profile below means that the backend no
    // longer has the slime.
    EXPECT_EQ(third.http->Sent("slimes/own"), 1);
    EXPECT_TRUE(third.app.app().GetModel<RModel>()->GetProfilePlimmo().empty());
}

} // namespace
} // namespace plimmo::test
