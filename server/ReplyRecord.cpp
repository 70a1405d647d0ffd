/*
 * Builds reply JSON by joining text: `data` goes in unparsed, so it must already be valid JSON,
 * while `msg` is quoted through JsonText.
 */
#include "server/ReplyRecord.h"

namespace plimmo::server {

std::string JsonQuoted(std::string_view text) {
    return JsonText(engine::json::Value(std::string(text)));
}

std::string JsonText(const engine::json::Value& value) {
    // With the default error handler, dump throws on invalid UTF-8.
    return value.dump(-1, ' ', false, engine::json::Value::error_handler_t::replace);
}

std::string ReplyRecord::ToJson() const {
    std::string json = "{\"status\":" + std::to_string(status) +
                       ",\"error\":{\"code\":" + std::to_string(code) + ",\"msg\":" + JsonQuoted(msg) + "}";
    if (!data.empty()) json += ",\"data\":" + data;
    json += "}";
    return json;
}

} // namespace plimmo::server
