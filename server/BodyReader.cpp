/*
 * Looks fields up in a parsed body and converts them within limits. The readers use Find to tell
 * an absent field from a present one and Refuse to record a fault instead of throwing, so reading
 * goes on and the handler decides once at the end.
 */
#include "server/BodyReader.h"

#include <charconv>

namespace plimmo::server {

std::optional<std::int64_t> ParseServerId(std::string_view text) {
    // Eighteen digits reach at most 999999999999999999, which fits a signed 64-bit number, so a
    // longer text is refused before parsing.
    if (text.empty() || text.size() > 18) return std::nullopt;
    std::int64_t id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size() || id <= 0 || text.front() == '+')
        return std::nullopt;
    return id;
}

const engine::json::Value* BodyReader::Find(const char* key) const {
    auto it = body_.find(key);
    if (it == body_.end() || it->is_null()) return nullptr;
    return &*it;
}

void BodyReader::Refuse(const char* key, const char* why) {
    // The first fault stays: with a bad "_id" and then a bad "type", the refusal names "_id".
    if (fault_.empty()) fault_ = std::string("\"") + key + "\" " + why;
}

std::string BodyReader::Text(const char* key, std::size_t maxBytes, std::string fallback) {
    const engine::json::Value* value = Find(key);
    if (!value) return fallback;
    if (!value->is_string()) {
        Refuse(key, "is not a text");
        return fallback;
    }
    const std::string& text = value->get_ref<const std::string&>();
    if (text.size() > maxBytes) {
        Refuse(key, "is too long");
        return fallback;
    }
    return text;
}

std::int64_t BodyReader::Integer(const char* key, std::int64_t min, std::int64_t max, std::int64_t fallback) {
    const engine::json::Value* value = Find(key);
    if (!value) return fallback;
    if (!value->is_number_integer()) {
        Refuse(key, "is not a whole number");
        return fallback;
    }
    // Compared while still unsigned, because 18446744073709551615 converted to signed would become
    // -1 and could pass a range that allows negatives.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(max)) {
        Refuse(key, "is out of range");
        return fallback;
    }
    std::int64_t number = value->get<std::int64_t>();
    if (number < min || number > max) {
        Refuse(key, "is out of range");
        return fallback;
    }
    return number;
}

bool BodyReader::Flag(const char* key, bool fallback) {
    const engine::json::Value* value = Find(key);
    if (!value) return fallback;
    if (!value->is_boolean()) {
        Refuse(key, "is not true or false");
        return fallback;
    }
    return value->get<bool>();
}

std::int64_t BodyReader::ServerId(const char* key) {
    const engine::json::Value* value = Find(key);
    if (!value || !value->is_string()) {
        Refuse(key, "must be a server id");
        return 0;
    }
    std::optional<std::int64_t> id = ParseServerId(value->get_ref<const std::string&>());
    if (!id) Refuse(key, "must be a server id");
    // Zero is never a valid id, so it stands for a refused field; check Ok() before using the
    // result.
    return id.value_or(0);
}

} // namespace plimmo::server
