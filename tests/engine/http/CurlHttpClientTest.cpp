/*
 * Runs the libcurl client against an HTTP server on the loopback address and checks what both
 * sides saw. Send queues a request and returns an HttpOperation, and the outcome arrives only
 * while the client is pumped, which PumpUntil does until a condition holds. A server's handler
 * turns each request into a ServerReply, or leaves it hanging so that it stays open. The first
 * tests make single exchanges through Fetch; the later ones hold the operations themselves to
 * check cancelling, handle lifetime and completions.
 */
#include "engine/http/CurlHttpClient.h"

#include "tests/engine/http/LoopbackServer.h"
#include "tests/engine/http/PumpUntil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using test::LoopbackServer;
using test::PumpUntil;
using test::ReceivedRequest;
using test::ServerReply;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Sends the received body and method back, so one exchange shows both directions.
ServerReply Echo(const ReceivedRequest& request) {
    return {.status = 200, .headers = {{"X-Method", request.method}}, .body = request.body};
}

// GoogleTest builds the fixture anew for each test, so no request carries over. Handles that are
// locals of a test body end before this client does.
struct CurlClient : ::testing::Test {
    CurlHttpClient client;

    // The member hides the free function of the same name, hence the qualified call.
    HttpResponse Fetch(HttpRequest request) { return test::Fetch(client, std::move(request)); }
};

TEST_F(CurlClient, PostsTheRawBodyWithTheCallersHeadersAndNoneOfItsOwn) {
    LoopbackServer server(Echo);
    // Over 1 MB, where libcurl would otherwise ask to wait for "100 Continue".
    const std::string body(1536 * 1024, 'Q');
    HttpRequest request = HttpRequest::Post(server.Url("/plimmoBackend/v1/slimes/own"), body);
    request.SetRequestHeader("User-Agent", "Android");
    // The value holds the characters +, / and = of Base64, which must arrive unescaped.
    request.SetRequestHeader("deviceid", "aGVsbG8+/w==");

    const HttpResponse response = Fetch(request);

    // ASSERT ends the test here if the count is wrong, so that index 0 below exists.
    ASSERT_EQ(server.Requests().size(), 1u);
    const ReceivedRequest seen = server.Requests()[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/plimmoBackend/v1/slimes/own");
    EXPECT_EQ(seen.body, body);
    EXPECT_EQ(*seen.headers.Get("user-agent"), "Android");
    EXPECT_EQ(*seen.headers.Get("deviceid"), "aGVsbG8+/w==");
    // The test set no type. libcurl's own default for a POST would be
    // application/x-www-form-urlencoded, so this value shows that it was replaced.
    EXPECT_EQ(*seen.headers.Get("Content-Type"), "application/octet-stream");
    EXPECT_FALSE(seen.headers.Has("Expect"));
    EXPECT_TRUE(response.IsSuccess()) << response.error;
    EXPECT_EQ(response.text(), body);
}

TEST_F(CurlClient, KeepsTheCallersContentTypeAndSendsAnEmptyBody) {
    LoopbackServer server(Echo);
    HttpRequest request = HttpRequest::Post(server.Url("/x"), "");
    request.SetRequestHeader("Content-Type", "application/json");

    EXPECT_TRUE(Fetch(request).IsSuccess());

    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(*server.Requests()[0].headers.Get("Content-Type"), "application/json");
    // An empty body is still announced, with a length of 0.
    EXPECT_EQ(*server.Requests()[0].headers.Get("Content-Length"), "0");
}

TEST_F(CurlClient, GetsWithoutABody) {
    LoopbackServer server(Echo);
    HttpRequest request = HttpRequest::Get(server.Url("/country?x=1"));
    request.SetRequestHeader("Accept", "application/json");

    const HttpResponse response = Fetch(request);

    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
    EXPECT_EQ(server.Requests()[0].target, "/country?x=1");
    EXPECT_EQ(*server.Requests()[0].headers.Get("Accept"), "application/json");
    EXPECT_FALSE(server.Requests()[0].headers.Has("Content-Type"));
    EXPECT_EQ(*response.headers.Get("x-method"), "GET");
}

struct StatusCase {
    int status;
    HttpResult result;
    const char* error;
};

TEST_F(CurlClient, ReportsTheStatusBodyAndHeadersOfEveryReply) {
    // An error status is still a complete reply: body, headers and address are checked alike for
    // every row, and only the result and the error text differ.
    const StatusCase cases[] = {
        {200, HttpResult::Success, ""},
        {201, HttpResult::Success, ""},
        {404, HttpResult::HttpError, "HTTP 404"},
        {500, HttpResult::HttpError, "HTTP 500"},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.status);
        // The handler refers to c by reference, which holds because the server ends with each
        // round of the loop.
        LoopbackServer server([&](const ReceivedRequest&) {
            return ServerReply{.status = c.status, .headers = {{"X-Reply", "yes"}}, .body = "{\"status\":1}"};
        });
        const std::string url = server.Url("/status");

        const HttpResponse response = Fetch(HttpRequest::Get(url));

        EXPECT_EQ(response.result, c.result);
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.error, c.error);
        EXPECT_EQ(response.text(), "{\"status\":1}");
        ASSERT_TRUE(response.headers.Has("x-reply"));
        EXPECT_EQ(*response.headers.Get("X-REPLY"), "yes");
        EXPECT_EQ(response.url, url);
    }
}

TEST_F(CurlClient, FollowsARedirectAndKeepsOnlyTheLastRepliesHeaders) {
    LoopbackServer server([](const ReceivedRequest& r) {
        if (r.target == "/old")
            return ServerReply{.status = 302, .headers = {{"Location", "/new"}, {"X-Hop", "1"}}};
        return ServerReply{.status = 200, .body = "moved"};
    });

    const HttpResponse response = Fetch(HttpRequest::Get(server.Url("/old")));

    EXPECT_TRUE(response.IsSuccess()) << response.error;
    EXPECT_EQ(response.text(), "moved");
    // X-Hop came with the 302, so what was gathered from the first reply has to be dropped when
    // the second one starts.
    EXPECT_FALSE(response.headers.Has("X-Hop"));
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[1].target, "/new");
}

TEST_F(CurlClient, NeverFollowsARedirectOutOfHttp) {
    // libcurl's own default would follow a redirect to ftp; the other server sees whether it was.
    LoopbackServer other(Echo);
    const std::string targets[] = {"file:///etc/hostname",
                                   "ftp://127.0.0.1:" + std::to_string(other.port()) + "/"};
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        LoopbackServer server([&](const ReceivedRequest&) {
            return ServerReply{.status = 302, .headers = {{"Location", target}}};
        });

        const HttpResponse response = Fetch(HttpRequest::Get(server.Url("/old")));

        // The reply with status 302 did arrive, but a redirect that may not be followed is
        // reported as a network error and not as that reply.
        EXPECT_TRUE(response.IsNetworkError());
        EXPECT_THAT(response.body, IsEmpty());
    }
    EXPECT_EQ(other.ConnectionCount(), 0);
}

TEST_F(CurlClient, RefusesOtherSchemesAndMalformedAddressesAsNetworkErrors) {
    LoopbackServer server(Echo);
    const std::string port = std::to_string(server.port());
    // The last two entries are spelled as std::string so that the braced list has a single element
    // type.
    for (const std::string& url : {"ftp://127.0.0.1:" + port + "/", "gopher://127.0.0.1:" + port + "/",
                                   std::string("no address at all"), std::string()}) {
        SCOPED_TRACE(url);
        const HttpResponse response = Fetch(HttpRequest::Get(url));
        EXPECT_TRUE(response.IsNetworkError());
        EXPECT_FALSE(response.error.empty());
    }
    // The first two addresses name the port of a running server, so a count of 0 shows that they
    // were refused before any connection.
    EXPECT_EQ(server.ConnectionCount(), 0);
}

TEST_F(CurlClient, RefusesAHeaderThatWouldStartAnotherLine) {
    LoopbackServer server(Echo);
    // A line break would end the header early and turn the rest of the value into a header of its
    // own. Both CR LF and a lone LF are tried, then a name with a space and an empty name.
    const std::pair<std::string, std::string> headers[] = {
        {"deviceid", "abc\r\nX-Injected: 1"}, {"deviceid", "abc\ndef"}, {"Bad Name", "x"}, {"", "x"}};
    for (const auto& [name, value] : headers) {
        SCOPED_TRACE(name + "=" + value);
        HttpRequest request = HttpRequest::Get(server.Url("/"));
        // Added without SetRequestHeader, and the refusal arrives in the response, so it is the
        // sending that checks the header.
        request.headers.Add(name, value);
        const HttpResponse response = Fetch(request);
        EXPECT_TRUE(response.IsNetworkError());
        EXPECT_THAT(response.error, HasSubstr("not a valid header"));
    }
    EXPECT_EQ(server.ConnectionCount(), 0);
}

TEST_F(CurlClient, EndsAReplyOverTheSizeLimitAsANetworkError) {
    // The limit of 4096 lies between the two replies of 10000 and 1000 bytes. This client is
    // separate from the fixture's, which keeps its default options.
    CurlHttpClient small(CurlHttpClient::Options{.maxReplyBytes = 4096});
    LoopbackServer server([](const ReceivedRequest& r) {
        return ServerReply{.body = std::string(r.target == "/big" ? 10000 : 1000, 'b')};
    });

    const HttpResponse big = test::Fetch(small, HttpRequest::Get(server.Url("/big")));
    const HttpResponse fits = test::Fetch(small, HttpRequest::Get(server.Url("/fits")));

    EXPECT_TRUE(big.IsNetworkError());
    EXPECT_THAT(big.error, HasSubstr("larger than 4096 bytes"));
    EXPECT_TRUE(fits.IsSuccess()) << fits.error;
    EXPECT_EQ(fits.body.size(), 1000u);
}

TEST_F(CurlClient, ReportsARefusedConnectionWithLibcurlsMessage) {
    const int port = LoopbackServer::UnusedPort();

    const HttpResponse response = Fetch(HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/"));

    EXPECT_TRUE(response.IsNetworkError());
    // No reply ever came, so the status stays 0 and the error text alone tells what happened.
    EXPECT_EQ(response.status, 0);
    EXPECT_THAT(response.error, HasSubstr("Failed to connect to 127.0.0.1 port " + std::to_string(port)));
}

TEST_F(CurlClient, DeliversOnlyDuringAPumpNeverDuringSend) {
    LoopbackServer server(Echo);
    int calls = 0;
    // Both handles are kept in variables, because a handle that is dropped cancels its request.
    HttpOperation ok = client.Send(HttpRequest::Get(server.Url("/")), [&](const HttpResponse&) { ++calls; });
    // This address can be refused at once, yet its outcome also waits for a pump. A caller
    // therefore never meets its own completion inside Send, before it holds the handle.
    HttpOperation refused =
        client.Send(HttpRequest::Get("ftp://nowhere/"), [&](const HttpResponse&) { ++calls; });
    EXPECT_FALSE(ok.IsDone());
    EXPECT_FALSE(refused.IsDone());
    EXPECT_EQ(client.pendingCount(), 2);
    // The response can be read before the end and then says that the request is still running.
    EXPECT_EQ(ok.response().error, "in progress");

    ASSERT_TRUE(PumpUntil(client, [&] { return calls == 2; }));
    EXPECT_EQ(client.pendingCount(), 0);
}

TEST_F(CurlClient, DestroyingOrCancellingTheHandleStopsTheRequestWithoutItsCompletion) {
    LoopbackServer server([](const ReceivedRequest&) { return ServerReply{.hang = true}; });
    bool called = false;
    {
        HttpOperation dropped =
            client.Send(HttpRequest::Get(server.Url("/a")), [&](const HttpResponse&) { called = true; });
        // Waits until the server holds the request, so that dropping the handle stops a transfer
        // already under way and not one that has yet to start.
        ASSERT_TRUE(PumpUntil(client, [&] { return server.Requests().size() == 1; }));
    }
    // The request is gone as soon as the handle's scope ends, without another pump.
    EXPECT_EQ(client.pendingCount(), 0);

    HttpOperation cancelled =
        client.Send(HttpRequest::Get(server.Url("/b")), [&](const HttpResponse&) { called = true; });
    // No pump has run since this Send, so this covers a request cancelled before it got going.
    // Unlike the dropped one, its handle remains and reports the outcome.
    cancelled.Cancel();
    EXPECT_TRUE(cancelled.IsDone());
    EXPECT_EQ(cancelled.response().error, "cancelled");
    EXPECT_EQ(client.pendingCount(), 0);

    // A handle assigned over another cancels the request it held.
    HttpOperation replaced =
        client.Send(HttpRequest::Get(server.Url("/c")), [&](const HttpResponse&) { called = true; });
    // Sent without a completion, so the wait below asks the handle instead.
    replaced = client.Send(HttpRequest::Get("file:///nonexistent"));
    // Only the new request counts: the assignment has already removed the one for /c.
    EXPECT_EQ(client.pendingCount(), 1);
    ASSERT_TRUE(PumpUntil(client, [&] { return replaced.IsDone(); }));
    // One more pump gives a stray completion of a cancelled request its chance to run before the
    // flag is checked.
    client.Pump();
    EXPECT_FALSE(called);
}

TEST_F(CurlClient, ACompletionMaySendAndCancelOtherRequests) {
    LoopbackServer server([](const ReceivedRequest& r) {
        return r.target == "/slow" ? ServerReply{.hang = true} : ServerReply{.body = r.target};
    });
    std::vector<std::string> order;
    HttpOperation slow = client.Send(HttpRequest::Get(server.Url("/slow")),
                                     [&](const HttpResponse&) { order.push_back("slow"); });
    // Lives outside the completion that fills it. A handle local to that lambda would cancel /next
    // as soon as the lambda returned.
    HttpOperation next;
    HttpOperation first = client.Send(HttpRequest::Get(server.Url("/first")), [&](const HttpResponse& r) {
        order.push_back(r.text());
        // Cancelling here and sending below both change the client's requests while it is in the
        // middle of delivering one, which a pump has to withstand.
        slow.Cancel();
        next = client.Send(HttpRequest::Get(server.Url("/next")),
                           [&](const HttpResponse& n) { order.push_back(n.text()); });
    });

    ASSERT_TRUE(PumpUntil(client, [&] { return order.size() == 2; }));
    // "slow" is absent because a cancelled request gets no completion, even though its handle
    // reads as done.
    EXPECT_EQ(order, (std::vector<std::string>{"/first", "/next"}));
    EXPECT_TRUE(slow.IsDone());
    EXPECT_EQ(client.pendingCount(), 0);
}

TEST_F(CurlClient, AClientThatGoesFirstEndsItsRequestsWithoutCallingBack) {
    LoopbackServer server([](const ReceivedRequest&) { return ServerReply{.hang = true}; });
    // Held by pointer so that the test can end the client while both handles are still alive.
    auto owned = std::make_unique<CurlHttpClient>();
    bool called = false;
    HttpOperation network =
        owned->Send(HttpRequest::Get(server.Url("/")), [&](const HttpResponse&) { called = true; });
    // Nothing is pumped in this test, so this refused address is still waiting to be delivered
    // when the client goes, next to a real network request.
    HttpOperation file =
        owned->Send(HttpRequest::Get("file:///etc/hostname"), [&](const HttpResponse&) { called = true; });

    owned.reset();

    for (HttpOperation* op : {&network, &file}) {
        EXPECT_TRUE(op->IsDone());
        EXPECT_EQ(op->response().error, "the HTTP client was shut down");
        // The client no longer exists, so Cancel, and later the handle's destructor, must manage
        // without it.
        op->Cancel();
    }
    EXPECT_FALSE(called);
}

} // namespace
} // namespace engine
