#pragma once
// Keys of the persistent store that the backend client reads and writes beyond core/StoreKeys.h.

#include <string_view>

namespace plimmo {

struct OnlineStoreKeys {
    static constexpr std::string_view ChatUsername = "ChatUsername"; // text, the name others see
    static constexpr std::string_view FacebookId = "fbid";           // text, empty until a login
    static constexpr std::string_view OpenedRating = "OpenedRating"; // int, 1 once a rating was built
};

} // namespace plimmo
