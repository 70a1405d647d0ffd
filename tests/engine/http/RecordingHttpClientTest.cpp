#include "engine/http/RecordingHttpClient.h"

#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct RecordingClient : ::testing::Test {
    test::HeadlessWorld world;
    std::shared_ptr<RecordingHttpClient> http = std::make_shared<RecordingHttpClient>();
    std::vector<std::string> answers;

    RecordingClient() { HttpClient::Install(world, http); }
    HttpOperation Send(const std::string& url) {
        return http->Send(HttpRequest::Post(url, "{}"), [this](const HttpResponse& r) {
            answers.push_back(r.url + " " + std::to_string(r.status) + " " + r.text());
        });
    }
};

TEST_F(RecordingClient, KeepsRequestsAndAnswersThemInTheNextFrame) {
    HttpOperation a = Send("http://backend/a");
    HttpOperation b = Send("http://backend/b");
    ASSERT_EQ(http->requests().size(), 2u);
    EXPECT_EQ(http->requests()[1].url, "http://backend/b");

    EXPECT_TRUE(http->Respond(RecordingHttpClient::Reply(200, "B"), "http://backend/b"));
    EXPECT_TRUE(http->Respond(HttpResponse::NetworkFailure("", "timed out")));
    EXPECT_FALSE(http->Respond(RecordingHttpClient::Reply(200, "none waits")));
    EXPECT_TRUE(answers.empty()) << "answers come from the frame loop";

    world.RunFrames(1);

    EXPECT_EQ(answers, (std::vector<std::string>{"http://backend/b 200 B", "http://backend/a 0 "}));
    EXPECT_EQ(a.response().error, "timed out");
    EXPECT_EQ(http->pendingCount(), 0);
}

TEST_F(RecordingClient, DropsTheAnswersOfCancelledRequests) {
    HttpOperation a = Send("http://backend/a");
    { HttpOperation dropped = Send("http://backend/b"); }
    EXPECT_EQ(http->pendingCount(), 1);
    http->Respond(RecordingHttpClient::Reply(500, "A"));
    a.Cancel();

    world.RunFrames(1);

    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(a.response().error, "cancelled");
}

TEST(RecordingClientLifetime, EndsWhatWasNeverAnsweredWithoutCallingBack) {
    auto http = std::make_unique<RecordingHttpClient>();
    bool called = false;
    HttpOperation op =
        http->Send(HttpRequest::Get("http://backend/"), [&](const HttpResponse&) { called = true; });

    http.reset();

    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(op.response().error, "the HTTP client was shut down");
    EXPECT_FALSE(called);
}

} // namespace
} // namespace engine
