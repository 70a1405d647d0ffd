/*
 * Keeps one entry per type in a vector. A replaced or removed service leaves the vector before the
 * registry drops its reference, so a service destructor that runs then never finds itself
 * registered.
 */
#include "engine/scene/ServiceRegistry.h"

#include <algorithm>

namespace engine {

void ServiceRegistry::Put(std::type_index type, std::shared_ptr<void> s) {
    auto it =
        std::find_if(services_.begin(), services_.end(), [&](const auto& e) { return e.first == type; });
    if (it != services_.end()) {
        std::shared_ptr<void> old = std::move(it->second);
        services_.erase(it);
        old.reset();
    }
    // A replacement goes to the back, so Clear treats it as the newest service.
    if (s) services_.emplace_back(type, std::move(s));
}

const std::shared_ptr<void>* ServiceRegistry::Find(std::type_index type) const {
    for (const auto& e : services_)
        if (e.first == type) return &e.second;
    return nullptr;
}

void ServiceRegistry::Clear() {
    while (!services_.empty()) {
        std::shared_ptr<void> last = std::move(services_.back().second);
        services_.pop_back();
        last.reset();
    }
}

} // namespace engine
