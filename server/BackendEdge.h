#pragma once
// The one place where a request from outside is checked before anything uses it, and where every
// reply is sealed. In order: the "deviceid" header must open (under the header key) to a record with
// a device identifier; the path must be an endpoint; a device the store does not know gets code 420
// on every path but registration; the body must be within the size limit, open under its key
// (the header key for registration, the device's key otherwise) and parse to the endpoint's shape.
// Only then does the handler run. A refused request changes nothing.
//
// Replies are the common reply record, sealed under the device's key (plain JSON when the cipher
// switch is off, or when the header did not open, so there is no key to seal with). Its status is
// also the HTTP status. Safe to call from any thread.

#include "server/BackendCipher.h"
#include "server/EndpointTable.h"
#include "server/Storage.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace plimmo::server {

struct EdgeRequest {
    std::string_view path; // after the base address
    std::string_view deviceHeader;
    std::string_view body;
    bool bodyTooLarge = false; // the transport stopped reading it at the limit
};

struct EdgeReply {
    int status = 200;
    std::string body;
    ReplyRecord record; // what was sealed into the body
};

// Unix milliseconds; injectable so tests can move the day.
using BackendClock = std::function<std::int64_t()>;
std::int64_t SystemClockMs();

// Longest device identifier accepted in the header.
inline constexpr std::size_t kMaxDeviceIdBytes = 128;

class BackendEdge {
public:
    BackendEdge(BackendCipher cipher, Storage& storage, const EndpointTable& endpoints,
                BackendClock clock = SystemClockMs)
        : cipher_(std::move(cipher)), storage_(storage), endpoints_(endpoints), clock_(std::move(clock)) {}

    EdgeReply Answer(const EdgeRequest& request) const;
    const BackendCipher& Cipher() const { return cipher_; }

private:
    std::optional<std::string> DeviceIdOf(std::string_view header) const;
    ReplyRecord Checked(const EdgeRequest& request, const std::string& deviceId) const;
    ReplyRecord Run(const Endpoint& endpoint, const BackendRequest& request) const;

    BackendCipher cipher_;
    Storage& storage_;
    const EndpointTable& endpoints_;
    BackendClock clock_;
};

} // namespace plimmo::server
