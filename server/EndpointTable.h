#pragma once
// The backend's endpoints by path (the text after the base address, as the app appends it, such as
// "devices/init/"), each with the shape its body must have and its handler. Handlers get a request
// the edge has already checked: a known device (or the registering one) and a parsed body.

#include "engine/json/Json.h"
#include "server/ReplyRecord.h"
#include "server/StorageRecords.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace plimmo::server {

struct BackendRequest {
    std::string_view deviceId; // the device's own identifier: never echoed, never logged
    DeviceRef device;          // zero ids while the device registers
    const engine::json::Value& body;
    std::int64_t nowMs;
};

enum class BodyShape { Object, Array, Any };

struct Endpoint {
    BodyShape shape = BodyShape::Object;
    // The one path a device it does not know may call; its body is under the header key.
    bool registration = false;
    std::function<ReplyRecord(const BackendRequest&)> handler;
};

class EndpointTable {
public:
    void Add(std::string path, Endpoint endpoint) { endpoints_[std::move(path)] = std::move(endpoint); }
    const Endpoint* Find(std::string_view path) const {
        auto it = endpoints_.find(std::string(path));
        return it == endpoints_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> Paths() const;

private:
    std::unordered_map<std::string, Endpoint> endpoints_;
};

} // namespace plimmo::server
