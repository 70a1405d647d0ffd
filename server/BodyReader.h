#pragma once
// Reads the fields of a request body (a JSON object) at the edge, with their limits. A missing key or
// null gives the field's fallback, as the app's readers do; a key of the wrong type or beyond its
// limit marks the body refused (Fault() says which key) and gives the fallback, so a handler reads
// every field first and then checks Ok() once.

#include "engine/json/Json.h"
#include "server/ReplyRecord.h"

#include <cstdint>
#include <string>

namespace plimmo::server {

class BodyReader {
public:
    explicit BodyReader(const engine::json::Value& body) : body_(body) {}

    std::string Text(const char* key, std::size_t maxBytes, std::string fallback = {});
    std::int64_t Integer(const char* key, std::int64_t min, std::int64_t max, std::int64_t fallback);
    bool Flag(const char* key, bool fallback);
    // A server id: a text of decimal digits naming a positive 64-bit number. Required.
    std::int64_t ServerId(const char* key);

    bool Ok() const { return fault_.empty(); }
    const std::string& Fault() const { return fault_; }
    // The failure record that answers a refused body.
    ReplyRecord Refusal() const { return ReplyRecord::Failure(400, fault_); }

private:
    const engine::json::Value* Find(const char* key) const;
    void Refuse(const char* key, const char* why);

    const engine::json::Value& body_;
    std::string fault_;
};

// Parses a text of 1 to 18 decimal digits; none for anything else, zero included.
std::optional<std::int64_t> ParseServerId(std::string_view text);

} // namespace plimmo::server
