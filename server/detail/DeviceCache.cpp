/*
 * Look-ups share the lock while changes hold it alone, and Find returns a copy, so nothing points
 * into the map once the lock is released.
 */
#include "server/detail/DeviceCache.h"

#include <mutex>

namespace plimmo::server::detail {

std::optional<DeviceRef> DeviceCache::Find(std::string_view deviceId) const {
    std::shared_lock lock(mutex_);
    auto found = devices_.find(std::string(deviceId));
    if (found == devices_.end()) return std::nullopt;
    return found->second;
}

void DeviceCache::Put(std::string_view deviceId, DeviceRef device) {
    std::unique_lock lock(mutex_);
    // Dropping everything costs only fresh look-ups and needs no record of which entry is oldest.
    if (devices_.size() >= kMaxDevices) devices_.clear();
    devices_[std::string(deviceId)] = device;
}

void DeviceCache::Clear() {
    std::unique_lock lock(mutex_);
    devices_.clear();
}

} // namespace plimmo::server::detail
