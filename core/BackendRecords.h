#pragma once
// The base of every reply of the app's backend, and the reply that carries the own-slime list:
//   Error             why a request failed (code 420: the device must register again);
//   APIResponse       status (200 = success) and error, the fields every reply carries;
//   APIProfilePlimmo  the own-slime list, also the stored form of the device's lists.
// Plain values read and written with engine::json, keys in declaration order.

#include "core/PlimmoJson.h"

#include <string>
#include <vector>

namespace plimmo {

struct Error {
    int code = 0;
    std::string msg;

    template <class V> void Fields(V& v) {
        v("code", code);
        v("msg", msg);
    }
};

struct APIResponse {
    int status = 0;
    Error error;

    template <class V> void Fields(V& v) {
        v("status", status);
        v("error", error);
    }
};

struct APIProfilePlimmo : APIResponse {
    std::vector<PlimmoJsonOwnResponse> data;

    template <class V> void Fields(V& v) {
        APIResponse::Fields(v);
        v("data", data);
    }
};

} // namespace plimmo
