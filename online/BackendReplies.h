#pragma once
// The replies of the app's backend beyond those of core/BackendRecords.h. Each derives from
// APIResponse, so each also carries `status` and `error`; the payload is under "data". Plain values
// read with engine::json, keys in declaration order; readers ignore unknown keys.
//
// Time windows keep their instants as doubles of Unix seconds (exact for milliseconds far beyond any
// date in use) and their repeat as a 64-bit day count, so nothing is cut on the way in.

#include "core/BackendRecords.h"
#include "core/CatalogueRecords.h"
#include "core/PlimmoJson.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plimmo {

struct LocalPushData {
    double start_date = 0; // Unix seconds
    double end_date = 0;   // Unix seconds
    int64_t duration = 0;  // days between repeats
    std::string message;
    int type = 0; // 1: the free-slime notification, any other: the coin notification

    template <class V> void Fields(V& v) {
        v("start_date", start_date);
        v("end_date", end_date);
        v("duration", duration);
        v("message", message);
        v("type", type);
    }
};

struct APILocalPush : APIResponse {
    std::vector<LocalPushData> data;

    template <class V> void Fields(V& v) {
        APIResponse::Fields(v);
        v("data", data);
    }
};

struct APIFeaturedPlimmos : APIResponse {
    std::vector<PlimmoInfo> data;

    template <class V> void Fields(V& v) {
        APIResponse::Fields(v);
        v("data", data);
    }
};

struct APICategorizedPlimmo : APIResponse {
    std::vector<PlimmoCategories> data;

    template <class V> void Fields(V& v) {
        APIResponse::Fields(v);
        v("data", data);
    }
};

struct CommunityAPIs : APIResponse {
    std::vector<PlimmoJsonOwnResponseCommunity> slimes;
    std::string has_next; // "true" when a further page exists
    int next_page = 0;

    template <class V> void Fields(V& v) {
        APIResponse::Fields(v);
        v("slimes", slimes);
        v("has_next", has_next);
        v("next_page", next_page);
    }
};

struct APIGetCommunity : APIResponse {
    CommunityAPIs data;

    template <class V> void Fields(V& v) {
        APIResponse::Fields(v);
        v("data", data);
    }
};

struct APIUser {
    std::string _id;
    std::string username; // the name, "#" and the server's user id

    template <class V> void Fields(V& v) {
        v("_id", _id);
        v("username", username);
    }
};

struct APIUserData {
    APIUser user;

    template <class V> void Fields(V& v) { v("user", user); }
};

struct APIUpdateUserResponse : APIResponse {
    APIUserData data;

    template <class V> void Fields(V& v) {
        APIResponse::Fields(v);
        v("data", data);
    }
};

struct DataLinkclass {
    std::string link; // the text to share

    template <class V> void Fields(V& v) { v("link", link); }
};

struct APISharedlink : APIResponse {
    DataLinkclass data;

    template <class V> void Fields(V& v) {
        APIResponse::Fields(v);
        v("data", data);
    }
};

struct RewardResponse {
    bool canClaim = false;
    int freeCoins = 0;

    template <class V> void Fields(V& v) {
        v("canClaim", canClaim);
        v("freeCoins", freeCoins);
    }
};

struct DailyRewardResponse {
    RewardResponse reward;

    template <class V> void Fields(V& v) { v("reward", reward); }
};

struct DailyRewardJson : APIResponse {
    DailyRewardResponse data;

    template <class V> void Fields(V& v) {
        APIResponse::Fields(v);
        v("data", data);
    }
};

struct APISpecificImage : APIResponse {
    std::string data; // Base64 of the picture's bytes

    template <class V> void Fields(V& v) {
        APIResponse::Fields(v);
        v("data", data);
    }
};

// Declared by the protocol and used by nothing.
struct APICommunityPlimmos {
    std::vector<PlimmoJsonOwnResponse> slimes;

    template <class V> void Fields(V& v) { v("slimes", slimes); }
};

struct APICommunitySlimes {
    PlimmoJsonOwnResponse slimes;

    template <class V> void Fields(V& v) { v("slimes", slimes); }
};

} // namespace plimmo
