/*
 * Seals requests, posts them to a backend on the loopback address and opens the replies. Register,
 * Call and CallRaw all end in Send and differ in the body: sealed with the header key, sealed with
 * the key derived from the device id, or passed on as given. Send reports a missing answer through
 * the reply's fields, so callers check those.
 */
#include "tests/server/BackendClient.h"

#include "server/BackendServer.h"
#include "server/ReplyRecord.h"

#include <httplib.h>

namespace plimmo::server::test {

BackendClient::BackendClient(int port, std::string deviceId, CipherSettings cipher,
                             const std::string& caCertFile)
    : http_(std::make_unique<httplib::Client>((caCertFile.empty() ? "http://" : "https://") +
                                              std::string("127.0.0.1:") + std::to_string(port))),
      deviceId_(std::move(deviceId)), cipher_(std::move(cipher)) {
    if (!caCertFile.empty()) {
        http_->set_ca_cert_path(caCertFile.c_str());
        http_->enable_server_certificate_verification(true);
    }
    http_->set_keep_alive(true);
    http_->set_tcp_nodelay(true);
    http_->set_read_timeout(20, 0);
}

// Defaulted here because the header only forward-declares httplib::Client, and unique_ptr needs
// the complete type to destroy it.
BackendClient::~BackendClient() = default;
BackendClient::BackendClient(BackendClient&&) noexcept = default;
BackendClient& BackendClient::operator=(BackendClient&&) noexcept = default;

std::string BackendClient::Header() const {
    return cipher_.Seal(JsonText({{"device_id", deviceId_}}), cipher_.HeaderKey());
}

std::string BackendClient::SealForDevice(const std::string& text) const {
    return cipher_.Seal(text, BackendCipher::DeviceKey(deviceId_));
}

BackendReply BackendClient::Register(const std::string& deviceName) {
    engine::json::Value body = {{"device_name", deviceName}, {"link", ""}, {"facebook_id", ""}};
    return Send("devices/init/", Header(), cipher_.Seal(JsonText(body), cipher_.HeaderKey()));
}

BackendReply BackendClient::Call(const std::string& path, const engine::json::Value& body) {
    return CallRaw(path, SealForDevice(JsonText(body)));
}

BackendReply BackendClient::CallRaw(const std::string& path, const std::string& rawBody) {
    return Send(path, Header(), rawBody);
}

BackendReply BackendClient::Send(const std::string& path, const std::string& header,
                                 const std::string& rawBody) {
    httplib::Headers headers = {{"User-Agent", "Android"}, {"deviceid", header}};
    httplib::Result result = http_->Post((kBackendPathPrefix + path).c_str(), headers, rawBody, "text/plain");
    BackendReply reply;
    // Without a response http stays 0 and record stays empty, so Status() gives -1.
    if (!result) return reply;
    reply.http = result->status;
    reply.raw = result->body;
    // The device key opens the reply to a registration too, although that request's body went out
    // under the header key.
    std::optional<std::string> text = cipher_.Open(result->body, BackendCipher::DeviceKey(deviceId_));
    // A reply to a header that did not open is plain JSON.
    if (!text) text = result->body;
    reply.record = engine::json::Parse(*text);
    return reply;
}

} // namespace plimmo::server::test
