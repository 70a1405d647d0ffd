#pragma once
// LongStringJson: reads and writes JSON text whose string values are mostly long and plain (the
// Base64 pictures of a slime list) fast. The JSON library's lexer and writer go one character at a time,
// which costs tens of milliseconds over megabytes of pictures; here every long plain string value (at
// least kLongString bytes of printable ASCII without '"' or '\') is set aside, the short rest goes
// through the library, and the strings are copied back whole. Texts and values come out exactly as
// engine::json reads and writes them.
//
// Stateless; call from any thread.

#include "engine/json/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace plimmo {

class LongStringJson {
public:
    static constexpr std::size_t kLongString = 512;

    // As engine::json::Parse: none for text that is not JSON, with the reason (out, optional).
    static std::optional<engine::json::Value> Parse(std::string_view text, std::string* why = nullptr);
    // As engine::json's compact text of the value. The value's long strings are moved out of it.
    static std::string Dump(engine::json::Value&& value);
};

} // namespace plimmo
