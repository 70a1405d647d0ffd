#include "engine/json/Json.h"

#include "engine/base/Log.h"

#include <charconv>
#include <string>

namespace engine::json {

namespace {

bool IsJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The text up to the bracket that closes the top-level object or array; the whole text when it does
// not start with one or never closes it (the parser then reports the fault).
std::string_view UpToEndOfTopLevel(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsJsonSpace(text[i]))
        ++i;
    if (i == text.size() || (text[i] != '{' && text[i] != '[')) return text;
    int depth = 0;
    bool inString = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i; // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0) return text.substr(0, i + 1);
        }
    }
    return text;
}

} // namespace

std::optional<Value> Parse(std::string_view text, const ReadOptions& options, std::string* error) {
    std::string_view json = options.ignoreTrailing ? UpToEndOfTopLevel(text) : text;
    // The parser reports faults by exception; they stop here. The message names only the position,
    // never the text, which may be a deciphered reply.
    try {
        return Value::parse(json.begin(), json.end());
    } catch (const Value::parse_error& e) {
        if (error) *error = "not valid JSON at byte " + std::to_string(e.byte);
    } catch (const Value::exception&) {
        if (error) *error = "not valid JSON (a number out of range)";
    }
    return std::nullopt;
}

namespace detail {

double FloatAsShortestDouble(float value) {
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

std::string Dump(const Value& value) {
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

void LogUnreadable(std::string_view what, std::string_view reason) {
    std::string line = "json: cannot read ";
    line.append(what).append(": ").append(reason).append("; it keeps its values");
    Log::Warning(line);
}

} // namespace detail
} // namespace engine::json
