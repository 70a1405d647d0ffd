#pragma once
// A device talking to a test's backend the way the app does: the "deviceid" header and every body
// sealed with the protocol's cipher, replies opened with the device's key. One keep-alive connection.
//
//   BackendClient device(backend.Port(), "device-a", kTestCipher);
//   BackendReply reply = device.Call("slimes/own", {{"device_name", "Pixel"}});
//   EXPECT_EQ(reply.Status(), 200);

#include "engine/json/Json.h"
#include "server/BackendCipher.h"

#include <memory>
#include <optional>
#include <string>

namespace httplib {
class Client;
}

namespace plimmo::server::test {

struct BackendReply {
    int http = 0;                              // 0: no answer
    std::string raw;                           // the body as it came
    std::optional<engine::json::Value> record; // the opened reply record; none when it did not open
    int Status() const { return record ? record->value("status", -1) : -1; }
    int Code() const { return record ? (*record)["error"].value("code", -1) : -1; }
    // A copy, so a loop over the data of a temporary reply is safe.
    engine::json::Value Data() const {
        return record ? record->value("data", engine::json::Value()) : engine::json::Value();
    }
};

class BackendClient {
public:
    // With a CA certificate file the client speaks TLS and checks the server's certificate against it.
    BackendClient(int port, std::string deviceId, CipherSettings cipher, const std::string& caCertFile = {});
    ~BackendClient();
    BackendClient(BackendClient&&) noexcept;
    BackendClient& operator=(BackendClient&&) noexcept;

    // The registration ("devices/init/", body under the header key).
    BackendReply Register(const std::string& deviceName = "Test Device");
    BackendReply Call(const std::string& path, const engine::json::Value& body);
    // A body sent exactly as given (already sealed, or damaged on purpose), with the device's header.
    BackendReply CallRaw(const std::string& path, const std::string& rawBody);
    // Any header and body.
    BackendReply Send(const std::string& path, const std::string& header, const std::string& rawBody);

    const std::string& DeviceId() const { return deviceId_; }
    std::string Header() const;
    std::string SealForDevice(const std::string& text) const;

private:
    std::unique_ptr<httplib::Client> http_;
    std::string deviceId_;
    BackendCipher cipher_;
};

} // namespace plimmo::server::test
