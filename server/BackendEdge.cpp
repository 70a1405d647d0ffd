/*
 * Turns one request into one reply, stopping at the first check that does not pass. Answer gets
 * the device identifier from the header and passes it to Checked, which resolves the endpoint, the
 * device and the body; what passes goes to Run, which calls the handler and turns its exceptions
 * into failure records. Refusals travel as ordinary reply records, so success and failure leave
 * through the same sealing step in Answer.
 */
#include "server/BackendEdge.h"

#include "server/BackendLog.h"

#include <chrono>

namespace plimmo::server {

namespace {

bool HasShape(const engine::json::Value& body, BodyShape shape) {
    switch (shape) {
    case BodyShape::Object:
        return body.is_object();
    case BodyShape::Array:
        return body.is_array();
    case BodyShape::Any:
        return true;
    }
    // Reached only by a value outside the three enumerators, which then matches no body.
    return false;
}

} // namespace

std::int64_t SystemClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<std::string> BackendEdge::DeviceIdOf(std::string_view header) const {
    std::optional<std::string> text = cipher_.Open(header, cipher_.HeaderKey());
    if (!text) return std::nullopt;
    std::optional<engine::json::Value> record = engine::json::Parse(*text);
    if (!record || !record->is_object()) return std::nullopt;
    auto id = record->find("device_id");
    if (id == record->end() || !id->is_string()) return std::nullopt;
    // Refers into record, which lives until the return has copied the text out. The limit counts
    // bytes: 128 pass, 129 do not.
    const std::string& deviceId = id->get_ref<const std::string&>();
    if (deviceId.empty() || deviceId.size() > kMaxDeviceIdBytes) return std::nullopt;
    return deviceId;
}

EdgeReply BackendEdge::Answer(const EdgeRequest& request) const {
    std::optional<std::string> deviceId = DeviceIdOf(request.deviceHeader);
    ReplyRecord record = deviceId ? Checked(request, *deviceId)
                                  : ReplyRecord::Failure(400, "the deviceid header does not read");
    std::string json = record.ToJson();
    std::string body = deviceId ? cipher_.Seal(json, BackendCipher::DeviceKey(*deviceId)) : json;
    // Braced initialisers run left to right, so the status is read before record is moved from.
    return {record.status, std::move(body), std::move(record)};
}

ReplyRecord BackendEdge::Checked(const EdgeRequest& request, const std::string& deviceId) const {
    const Endpoint* endpoint = endpoints_.Find(request.path);
    if (!endpoint) return ReplyRecord::Failure(404, "no such endpoint");
    // Registration skips the lookup, so its handler receives this as default-constructed.
    DeviceRef device;
    if (!endpoint->registration) {
        std::optional<DeviceRef> known;
        try {
            known = storage_.FindDevice(deviceId);
        } catch (const StorageError& e) {
            LogBackendError(std::string("backend: looking up a device failed: ") + e.what());
            return ReplyRecord::Failure(503, "the store is not available");
        }
        if (!known) return ReplyRecord::Failure(401, "the device must register", kCodeMustRegister);
        device = *known;
    }
    // Comes after the lookup, so an unregistered device that sends too much gets 401 and the
    // register code, not 413.
    if (request.bodyTooLarge) return ReplyRecord::Failure(413, "the body is too large");
    std::string key = endpoint->registration ? cipher_.HeaderKey() : BackendCipher::DeviceKey(deviceId);
    // An empty body stands for the empty record.
    std::optional<std::string> text =
        request.body.empty() ? std::string("{}") : cipher_.Open(request.body, key);
    if (!text) return ReplyRecord::Failure(400, "the body does not decipher");
    std::optional<engine::json::Value> body = engine::json::Parse(*text);
    if (!body || !HasShape(*body, endpoint->shape))
        return ReplyRecord::Failure(400, "the body is not the record");
    return Run(*endpoint, BackendRequest{deviceId, device, *body, clock_()});
}

ReplyRecord BackendEdge::Run(const Endpoint& endpoint, const BackendRequest& request) const {
    // StorageError is caught ahead of the general case, so a store failure answers 503 and other
    // standard exceptions 500. The exception's text goes to the log, not into the reply.
    try {
        return endpoint.handler(request);
    } catch (const StorageError& e) {
        LogBackendError(std::string("backend: the store failed: ") + e.what());
        return ReplyRecord::Failure(503, "the store is not available");
    } catch (const std::exception& e) {
        LogBackendError(std::string("backend: a handler failed: ") + e.what());
        return ReplyRecord::Failure(500, "the request failed");
    }
}

} // namespace plimmo::server
