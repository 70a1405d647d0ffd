/*
 * Answers the device calls: registration, the notification schedule, the push id, and three paths
 * that are refused because another service carries them. Each handler reads its fields through a
 * BodyReader, returns the reader's refusal if a field was bad, and only then touches storage.
 * AddDeviceEndpoints ties the handlers to their paths.
 */
#include "server/BackendEndpoints.h"
#include "server/BackendLog.h"
#include "server/BodyReader.h"

#include <string>

namespace plimmo::server {

namespace {

constexpr std::size_t kMaxDeviceNameBytes = 128;
constexpr std::size_t kMaxLinkBytes = 2048;
constexpr std::size_t kMaxAccountIdBytes = 64;
constexpr std::size_t kMaxPushIdBytes = 512;

ReplyRecord Register(BackendServices& services, const BackendRequest& request) {
    BodyReader reader(request.body);
    std::string name = reader.Text("device_name", kMaxDeviceNameBytes);
    // The value is dropped, but reading it lets the reader fault a bad field before anything is
    // stored.
    reader.Text("link", kMaxLinkBytes);
    // An account id without its token proves nothing, so registration does not link it.
    reader.Text("facebook_id", kMaxAccountIdBytes);
    if (!reader.Ok()) return reader.Refusal();
    services.storage.RegisterDevice(request.deviceId, name, request.nowMs);
    LogBackendInfo("a device registered");
    return ReplyRecord::Success();
}

// Storage keeps milliseconds and the device gets seconds with their fraction: 1767225600500
// becomes 1767225600.5. Dividing by 1000.0 rather than an integer keeps the half second.
engine::json::Value PushDataOf(const PushWindow& window) {
    engine::json::Value data = engine::json::Value::object();
    data["start_date"] = static_cast<double>(window.startMs) / 1000.0;
    data["end_date"] = static_cast<double>(window.endMs) / 1000.0;
    data["duration"] = window.duration;
    data["message"] = window.message;
    data["type"] = window.type;
    return data;
}

// The device name is checked and not used. With no windows stored the reply is still a success,
// holding an empty list.
ReplyRecord LocalPush(BackendServices& services, const BackendRequest& request) {
    BodyReader reader(request.body);
    reader.Text("device_name", kMaxDeviceNameBytes);
    if (!reader.Ok()) return reader.Refusal();
    engine::json::Value list = engine::json::Value::array();
    for (const PushWindow& window : services.storage.PushWindows())
        list.push_back(PushDataOf(window));
    LogBackendInfo("the notification schedule went to a device: " + std::to_string(list.size()) + " windows");
    return ReplyRecord::Success(JsonText(list));
}

ReplyRecord RegisterPush(BackendServices& services, const BackendRequest& request) {
    BodyReader reader(request.body);
    std::string pushId = reader.Text("push_id", kMaxPushIdBytes);
    if (!reader.Ok()) return reader.Refusal();
    // The row comes from the request's device and not from the body, so a caller sets the push id
    // of its own device.
    services.storage.SetPushId(request.device.deviceRow, pushId);
    return ReplyRecord::Success();
}

// Needs no services, so it is set as a handler directly. It does not look at the body, which is
// why its paths are added with BodyShape::Any.
ReplyRecord CarriedByChat(const BackendRequest&) {
    return ReplyRecord::Failure(501, "invitations and presence go through the chat service");
}

} // namespace

void AddDeviceEndpoints(EndpointTable& table, BackendServices& services) {
    // The flag has to be set before the endpoint is moved into the table. Without it a new device
    // could not make its first call.
    Endpoint registration = ServiceEndpoint(services, Register);
    registration.registration = true;
    table.Add("devices/init/", std::move(registration));
    table.Add("devices/notifications/", ServiceEndpoint(services, LocalPush));
    table.Add("devices/register_push", ServiceEndpoint(services, RegisterPush));
    // Lookup is by exact text, so the trailing slash on some paths and its absence on others both
    // matter.
    for (const char* path : {"devices/invite_user", "devices/invite_reply", "devices/online"})
        table.Add(path, {.shape = BodyShape::Any, .handler = CarriedByChat});
}

} // namespace plimmo::server
