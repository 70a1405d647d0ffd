#pragma once
// Internal to the SQLite store: the devices already looked up, so the check every request makes
// (is this device known, and whose is it) costs no transaction once a device has been seen. The
// store is the only writer of its file, so it keeps the cache exact: a device's user changes only by a
// sign-in, which empties it. Bounded; emptied when full. Safe from any thread.

#include "server/StorageRecords.h"

#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace plimmo::server::detail {

class DeviceCache {
public:
    std::optional<DeviceRef> Find(std::string_view deviceId) const;
    void Put(std::string_view deviceId, DeviceRef device);
    void Clear();

private:
    static constexpr std::size_t kMaxDevices = 100'000;

    mutable std::shared_mutex mutex_;
    std::unordered_map<std::string, DeviceRef> devices_;
};

} // namespace plimmo::server::detail
