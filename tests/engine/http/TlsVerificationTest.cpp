#include "engine/http/CurlHttpClient.h"
#include "tests/engine/http/LoopbackServer.h"
#include "tests/engine/http/PumpUntil.h"
#include "tests/engine/http/TestCertificates.h"
#include "tests/support/TempDataFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using test::LoopbackServer;
using test::ReceivedRequest;
using test::ServerReply;
using test::TestCertificates;
using ::testing::HasSubstr;

ServerReply Secret(const ReceivedRequest&) {
    return ServerReply{.body = "secret"};
}

// A client that trusts the authority of tls (and no other), its PEM file kept in temp.
CurlHttpClient::Options Trusting(const TestCertificates& tls, const test::TempDataFolder& temp) {
    return {.trustedCertificates = tls.WriteAuthorityPem(temp.Path())};
}

// The positive case first: with the authority trusted and the right name the same kind of server is
// reached, so the failures below are verification and nothing else.
TEST(TlsVerification, AcceptsAServerWhoseCertificateChainsToATrustedAuthorityAndNamesTheHost) {
    test::TempDataFolder temp;
    TestCertificates tls(TestCertificates::Kind::IssuedByAuthority, "IP:127.0.0.1");
    LoopbackServer server(Secret, &tls);
    CurlHttpClient client(Trusting(tls, temp));

    const HttpResponse response = test::Fetch(client, HttpRequest::Get(server.Url("/")));

    EXPECT_TRUE(response.IsSuccess()) << response.error;
    EXPECT_EQ(response.text(), "secret");
}

TEST(TlsVerification, RefusesASelfSignedCertificate) {
    TestCertificates tls(TestCertificates::Kind::SelfSigned, "IP:127.0.0.1");
    LoopbackServer server(Secret, &tls);
    CurlHttpClient client;

    const HttpResponse response = test::Fetch(client, HttpRequest::Get(server.Url("/")));

    EXPECT_TRUE(response.IsNetworkError());
    EXPECT_THAT(response.error, HasSubstr("certificate"));
    EXPECT_TRUE(response.body.empty());
    EXPECT_GE(server.ConnectionCount(), 1);
    EXPECT_TRUE(server.Requests().empty()) << "nothing may be sent before the server is verified";
}

TEST(TlsVerification, RefusesATrustedCertificateForAnotherHost) {
    test::TempDataFolder temp;
    TestCertificates tls(TestCertificates::Kind::IssuedByAuthority, "DNS:other.test");
    LoopbackServer server(Secret, &tls);
    CurlHttpClient client(Trusting(tls, temp));

    const HttpResponse response = test::Fetch(client, HttpRequest::Get(server.Url("/")));

    EXPECT_TRUE(response.IsNetworkError());
    EXPECT_THAT(response.error, HasSubstr("127.0.0.1"));
    EXPECT_TRUE(server.Requests().empty());
}

} // namespace
} // namespace engine
