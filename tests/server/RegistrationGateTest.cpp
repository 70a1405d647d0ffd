// Who may call what: only registration from a device the backend does not know, and the cipher of
// each side of the exchange.

#include "server/BackendEndpoints.h"
#include "tests/server/RunningBackend.h"
#include "tests/server/StoreTest.h"
#include "tests/server/TestRecords.h"

#include <gtest/gtest.h>

namespace plimmo::server::test {
namespace {

using engine::json::Value;

// Takes the path list from the real endpoint table over this store, so an endpoint added there is
// covered by the gate test without a second list to maintain. The services live only for this
// call; the paths are returned by value.
std::vector<std::string> AllPaths(Storage& store) {
    RefusingSignInCheck refusing;
    BackendServices services{store, refusing, {}};
    return MakeBackendEndpoints(services).Paths();
}

// What the gate asks of the store holds for every store.
class Registration : public StoreTest {};

TEST_P(Registration, AnUnknownDeviceIsToldToRegisterOnEveryOtherPath) {
    RunningBackend backend({.store = GetParam()});
    BackendClient stranger = backend.Device("device-stranger");
    for (const std::string& path : AllPaths(backend.Store())) {
        // The one path open to an unknown device. The trailing slash belongs to it: "devices/init"
        // without it is answered 404.
        if (path == "devices/init/") continue;
        BackendReply reply = stranger.Call(path, Value::object());
        EXPECT_EQ(reply.Status(), 401) << path;
        EXPECT_EQ(reply.Code(), 420) << path;
        EXPECT_EQ(reply.http, 401) << path;
    }
    // None of the refused calls may have created the device on the side. Registering then turns
    // the same client's "slimes/own" from 401 to 200, so the missing registration was the only
    // obstacle.
    EXPECT_FALSE(backend.Store().FindDevice("device-stranger"));
    EXPECT_EQ(stranger.Register().Status(), 200);
    EXPECT_EQ(stranger.Call("slimes/own", Value::object()).Status(), 200);
}

TEST_P(Registration, RegisteringAgainKeepsTheDeviceAndItsUser) {
    RunningBackend backend({.store = GetParam()});
    BackendClient device = backend.Device("device-a");
    device.Register("Old name");
    std::optional<DeviceRef> first = backend.Store().FindDevice("device-a");
    EXPECT_EQ(device.Register("New name").Status(), 200);
    std::optional<DeviceRef> second = backend.Store().FindDevice("device-a");
    // Stops here when a lookup found nothing, because the lines below dereference both optionals.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->deviceRow, second->deviceRow);
    EXPECT_EQ(first->userId, second->userId);
}

// Without this line the TEST_P cases above have no store to run on.
PLIMMO_ON_EVERY_STORE(Registration);

TEST(RegistrationGate, RegistrationGoesUnderTheHeaderKeyAndIsAnsweredUnderTheDeviceKey) {
    RunningBackend backend;
    BackendClient device = backend.Device("device-a");
    BackendCipher cipher(TestCipher());
    std::string body = JsonText({{"device_name", "Pixel"}});

    // Under the device key the registration body does not open.
    BackendReply wrongKey = device.Send("devices/init/", device.Header(), device.SealForDevice(body));
    // A body that does not open is answered 400, and the refused attempt must leave no device
    // behind.
    EXPECT_EQ(wrongKey.Status(), 400);
    EXPECT_FALSE(backend.Store().FindDevice("device-a"));

    // The same body, sealed under the header key this time, is accepted. The reply opens under the
    // key derived from the device id and, checked last, not under the header key: each direction
    // has its own key.
    BackendReply reply = device.Send("devices/init/", device.Header(), cipher.Seal(body, cipher.HeaderKey()));
    EXPECT_EQ(reply.Status(), 200);
    EXPECT_EQ(cipher.Open(reply.raw, BackendCipher::DeviceKey("device-a")),
              R"({"status":200,"error":{"code":0,"msg":""}})");
    EXPECT_FALSE(cipher.Open(reply.raw, cipher.HeaderKey()).has_value());
}

// The reply key is derived from the device id, and none of these headers yields a usable one, so
// the refusal has to be readable without a key.
TEST(RegistrationGate, AHeaderThatDoesNotOpenIsRefusedInPlainText) {
    RunningBackend backend;
    BackendClient device = backend.Device("device-a");
    BackendCipher other({"fedcba9876543210", true});
    struct Case {
        const char* what;
        std::string header;
    };
    // The first three headers fail before any JSON is read. The last two are sealed under the test
    // backend's own header key, so they open and are refused for their content: no "device_id", or
    // one of 200 characters.
    const Case cases[] = {
        {"missing", ""},
        {"not Base64", "%%%"},
        {"another key", other.Seal(R"({"device_id":"device-a"})", other.HeaderKey())},
        {"no device id", BackendCipher(TestCipher()).Seal(R"({"id":"device-a"})", "0123456789abcdef")},
        {"id too long", BackendCipher(TestCipher())
                            .Seal(JsonText({{"device_id", std::string(200, 'x')}}), "0123456789abcdef")}};
    for (const Case& c : cases) {
        BackendReply reply = device.Send("devices/init/", c.header, "");
        EXPECT_EQ(reply.Status(), 400) << c.what;
        EXPECT_EQ(reply.raw.front(), '{') << c.what;
    }
    EXPECT_FALSE(backend.Store().FindDevice("device-a"));
}

TEST(RegistrationGate, WithTheCipherOffEverythingIsPlainJson) {
    RunningBackend backend({.encrypted = false});
    BackendClient device = backend.Device("device-a");
    // With encryption off the header is the bare JSON object, and bodies go out and come back as
    // they are.
    std::string header = R"({"device_id":"device-a"})";
    EXPECT_EQ(device.Header(), header);
    BackendReply reply =
        device.Send("devices/init/", header, R"({"device_name":"Pixel","link":"","facebook_id":""})");
    EXPECT_EQ(reply.raw, R"({"status":200,"error":{"code":0,"msg":""}})");
    BackendReply own = device.Send("slimes/own", header, R"({"device_name":"Pixel"})");
    // Compared as text, so the order of the keys counts as well. A device without slimes gets an
    // empty list, not a missing "data".
    EXPECT_EQ(own.raw, R"({"status":200,"error":{"code":0,"msg":""},"data":[]})");
}

TEST(RegistrationGate, OnlyPostUnderTheBasePathIsServed) {
    RunningBackend backend;
    BackendClient device = backend.Device("device-a");
    device.Register();
    // The device is registered first, so the 404 cannot be confused with the 401 an unknown device
    // gets.
    EXPECT_EQ(device.Call("slimes/nothing", Value::object()).Status(), 404);
    EXPECT_EQ(device.Call("devices/init", Value::object()).Status(), 404);
}

} // namespace
} // namespace plimmo::server::test
