#include "engine/http/CurlHttpClient.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "tests/engine/http/LoopbackServer.h"
#include "tests/engine/http/PumpUntil.h"
#include "tests/support/HeadlessWorld.h"

#include <future>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

namespace engine {
namespace {

using test::HeadlessWorld;
using test::LoopbackServer;
using test::ReceivedRequest;
using test::RunFramesUntil;
using test::ServerReply;
using ::testing::HasSubstr;

// What a routine saw when it resumed after its request.
struct Resumed {
    bool resumed = false;
    std::thread::id thread;
    int frame = -1;
    HttpResponse response;
};

// Owns routines and requests in these tests.
class Fetcher : public Component {
public:
    Routine Fetch(std::string url, Resumed* out) {
        HttpOperation op = world().Service<HttpClient>()->Send(HttpRequest::Get(std::move(url)));
        co_await op.Completion();
        out->resumed = true;
        out->thread = std::this_thread::get_id();
        out->frame = world().time().frameCount();
        out->response = op.response();
    }
    // A request held in a field, its completion calling back into this component.
    void Send(std::string url, int* calls) {
        calls_ = calls;
        op_ = world().Service<HttpClient>()->Send(HttpRequest::Get(std::move(url)),
                                                  [this](const HttpResponse&) { ++*calls_; });
    }

private:
    int* calls_ = nullptr;
    HttpOperation op_;
};

// A server whose replies wait until the test opens the gate, so a test can act between the request
// reaching the server and its reply reaching the client.
struct GatedServer {
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    LoopbackServer server{[this](const ReceivedRequest&) {
        opened.wait();
        return ServerReply{.body = "late"};
    }};
    ~GatedServer() { Open(); }
    void Open() {
        if (!isOpen) gate.set_value();
        isOpen = true;
    }
    bool isOpen = false;
};

struct FrameLoop : ::testing::Test {
    HeadlessWorld world;
    std::shared_ptr<CurlHttpClient> http = std::make_shared<CurlHttpClient>();
    GameObject& object = world.CreateObject("fetcher");
    Fetcher& fetcher = object.AddComponent<Fetcher>();

    FrameLoop() { HttpClient::Install(world, http); }
};

TEST_F(FrameLoop, ARoutineAwaitingARequestResumesOnTheMainThreadAfterTheReply) {
    LoopbackServer server([](const ReceivedRequest&) { return ServerReply{.body = "hello"}; });
    Resumed seen;
    const int startFrame = world.time().frameCount();

    fetcher.StartRoutine(fetcher.Fetch(server.Url("/hello"), &seen));
    EXPECT_FALSE(seen.resumed);

    ASSERT_GE(RunFramesUntil(world, [&] { return seen.resumed; }), 1);
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    EXPECT_GT(seen.frame, startFrame);
    EXPECT_TRUE(seen.response.IsSuccess()) << seen.response.error;
    EXPECT_EQ(seen.response.text(), "hello");
}

TEST_F(FrameLoop, ATimeOutIsANetworkErrorWhileFramesKeepRunning) {
    LoopbackServer server([](const ReceivedRequest&) { return ServerReply{.hang = true}; });
    HttpRequest request = HttpRequest::Get(server.Url("/never"));
    request.timeoutSeconds = 0.3;
    int deliveredAtFrame = -1;
    HttpOperation op =
        http->Send(request, [&](const HttpResponse&) { deliveredAtFrame = world.time().frameCount(); });

    const int frames = RunFramesUntil(world, [&] { return op.IsDone(); });

    EXPECT_TRUE(op.response().IsNetworkError());
    EXPECT_THAT(op.response().error, HasSubstr("timed out"));
    // A pump that waited for the reply would have run the whole time-out in one frame.
    EXPECT_GE(frames, 20);
    EXPECT_EQ(deliveredAtFrame, world.time().frameCount());
}

TEST_F(FrameLoop, StoppingTheRoutineCancelsItsRequest) {
    GatedServer gated;
    Resumed seen;
    fetcher.StartRoutine(fetcher.Fetch(gated.server.Url("/slow"), &seen));
    ASSERT_GE(RunFramesUntil(world, [&] { return gated.server.Requests().size() == 1; }), 0);

    world.Destroy(object);
    world.RunFrames(1);
    EXPECT_EQ(http->pendingCount(), 0);
    gated.Open();
    world.RunFrames(30);

    EXPECT_FALSE(seen.resumed);
}

TEST_F(FrameLoop, ADestroyedOwnerIsNeverCalledBack) {
    GatedServer gated;
    int calls = 0;
    fetcher.Send(gated.server.Url("/slow"), &calls);
    ASSERT_GE(RunFramesUntil(world, [&] { return gated.server.Requests().size() == 1; }), 0);

    world.Destroy(object);
    world.RunFrames(1);
    gated.Open();
    world.RunFrames(30);

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(http->pendingCount(), 0);
}

TEST_F(FrameLoop, ASecondInstallReplacesTheClientAndKeepsOnePump) {
    auto second = std::make_shared<CurlHttpClient>();
    HttpClient::Install(world, second);
    EXPECT_EQ(world.Service<HttpClient>(), second.get());

    int calls = 0;
    HttpOperation op =
        second->Send(HttpRequest::Get("file:///nonexistent"), [&](const HttpResponse&) { ++calls; });
    world.RunFrames(1);

    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace engine
