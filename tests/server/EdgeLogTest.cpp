// What the backend writes to its log names the failure, never a key, a body, a token or a device id.

#include "engine/base/Log.h"
#include "server/BackendEdge.h"
#include "server/BackendEndpoints.h"
#include "server/SqliteStorage.h"
#include "tests/server/RunningBackend.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace plimmo::server::test {
namespace {

class FailingSignInCheck : public SignInCheck {
public:
    bool Proves(std::string_view, std::string_view) override {
        throw std::runtime_error("provider unreachable");
    }
};

TEST(EdgeLog, AFailingRequestIsLoggedWithoutWhatItCarried) {
    engine::test::TempDataFolder folder;
    SqliteStorage store({.file = folder.Path() / "store.sqlite3", .connections = 1});
    FailingSignInCheck signIn;
    BackendServices services{store, signIn, {}};
    EndpointTable endpoints = MakeBackendEndpoints(services);
    BackendCipher cipher(TestCipher());
    BackendEdge edge(cipher, store, endpoints, [] { return std::int64_t{0}; });
    const std::string deviceId = "device-secret-id";
    std::string header = cipher.Seal(R"({"device_id":")" + deviceId + "\"}", cipher.HeaderKey());
    std::string key = BackendCipher::DeviceKey(deviceId);

    engine::LogCapture log;
    edge.Answer({"devices/init/", header, cipher.Seal(R"({"device_name":"Pixel"})", cipher.HeaderKey())});
    EdgeReply reply = edge.Answer(
        {"user/socialLogin", header,
         cipher.Seal(R"({"facebook_id":"fb-7","facebook_access_token":"token-secret-42"})", key)});
    edge.Answer({"slimes/submit_own", header, "not a sealed body"});

    EXPECT_EQ(reply.status, 500);
    ASSERT_EQ(log.Count("provider unreachable"), 1);
    for (const engine::LogLine& line : log.Lines())
        for (const std::string& secret : {deviceId, key, cipher.HeaderKey(), std::string("token-secret-42"),
                                          std::string("fb-7"), std::string("not a sealed body")})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

} // namespace
} // namespace plimmo::server::test
