#pragma once
// The common reply record of the backend protocol: {"status", "error": {"code", "msg"}} and, for a
// reply that carries one, its payload under "data" (given as JSON text, so endpoints can splice stored
// records without parsing them again).

#include "engine/json/Json.h"

#include <string>
#include <string_view>

namespace plimmo::server {

// Error codes the app acts on.
inline constexpr int kCodeMustRegister = 420;

struct ReplyRecord {
    int status = 200;
    int code = 0;
    std::string msg;
    std::string data; // JSON text; empty: the record has no "data" key

    static ReplyRecord Success(std::string data = {}) { return {200, 0, {}, std::move(data)}; }
    static ReplyRecord Failure(int status, std::string msg, int code = 0) {
        return {status, code, std::move(msg), {}};
    }

    std::string ToJson() const;
};

// A JSON string literal for any text (invalid UTF-8 becomes U+FFFD).
std::string JsonQuoted(std::string_view text);
// Compact JSON text of a value (invalid UTF-8 becomes U+FFFD).
std::string JsonText(const engine::json::Value& value);

} // namespace plimmo::server
