#pragma once
// The payload of a bus notification: an array of boxed values (strings, numbers, colours, records).
// Handlers read an entry with DataAt<T>, which is none when the entry is missing or of another type,
// so a wrong payload ends that path instead of crashing.

#include <any>
#include <optional>
#include <vector>

namespace plimmo {

using NotificationData = std::vector<std::any>;

template <class T> std::optional<T> DataAt(const NotificationData& data, size_t index) {
    if (index >= data.size()) return std::nullopt;
    if (const T* value = std::any_cast<T>(&data[index])) return *value;
    return std::nullopt;
}

} // namespace plimmo
