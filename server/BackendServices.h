#pragma once
// What the endpoint handlers work with: the store, the sign-in check and the operator's values.

#include "server/SignInCheck.h"
#include "server/Storage.h"

#include <string>

namespace plimmo::server {

struct BackendValues {
    // Coins granted by the first daily-reward claim of a day (days counted in UTC).
    int dailyCoins = 20;
    // The shared link: this text followed by the user id.
    std::string shareLinkPrefix = "https://plimmo.example/get?from=";
};

struct BackendServices {
    Storage& storage;
    SignInCheck& signIn;
    BackendValues values;
};

} // namespace plimmo::server
