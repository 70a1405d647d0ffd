#pragma once
// Look-ups and payload reads of the slime controller that end a step with one log line when they
// find nothing: a component of the scene by type, a view of the root, a payload entry of a type.

#include "core/NotificationData.h"
#include "core/PlimmoApp.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <optional>
#include <string>
#include <string_view>

namespace plimmo::detail {

// The first T in the loaded scenes, inactive objects included; none logs that the call is skipped.
template <class T> T* FindInScene(const engine::World& world, std::string_view what, std::string_view path) {
    if (T* found = world.FindObjectOfType<T>(true)) return found;
    engine::Log::Warning(std::string(path) + ": no " + std::string(what) + " in the scene; skipped");
    return nullptr;
}

// The view T below the root's view; none logs that the call is skipped.
template <class T> T* FindView(PlimmoApp* app, std::string_view what, std::string_view path) {
    if (T* found = app ? app->GetView<T>() : nullptr) return found;
    engine::Log::Warning(std::string(path) + ": no " + std::string(what) + " view; skipped");
    return nullptr;
}

inline void LogBadPayload(std::string_view path, size_t index, std::string_view expected) {
    engine::Log::Error(std::string(path) + ": payload entry " + std::to_string(index) + " is not " +
                       std::string(expected) + "; path ended");
}

// p_data[index] as T; none (logged) when it is missing or of another type.
template <class T>
std::optional<T> Payload(const NotificationData& data, size_t index, std::string_view path,
                         std::string_view expected) {
    std::optional<T> value = DataAt<T>(data, index);
    if (!value) LogBadPayload(path, index, expected);
    return value;
}

// A number boxed as float, double or int (senders box literals as they come).
inline std::optional<float> NumberPayload(const NotificationData& data, size_t index, std::string_view path) {
    if (auto f = DataAt<float>(data, index)) return f;
    if (auto d = DataAt<double>(data, index)) return static_cast<float>(*d);
    if (auto i = DataAt<int>(data, index)) return static_cast<float>(*i);
    LogBadPayload(path, index, "a number");
    return std::nullopt;
}

// Text boxed as std::string, std::string_view or a C string.
inline std::optional<std::string> TextPayload(const NotificationData& data, size_t index,
                                              std::string_view path) {
    if (auto s = DataAt<std::string>(data, index)) return s;
    if (auto v = DataAt<std::string_view>(data, index)) return std::string(*v);
    if (auto c = DataAt<const char*>(data, index); c && *c != nullptr) return std::string(*c);
    LogBadPayload(path, index, "text");
    return std::nullopt;
}

} // namespace plimmo::detail
