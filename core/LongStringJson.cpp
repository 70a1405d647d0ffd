#include "core/LongStringJson.h"

#include <cstring>
#include <vector>

namespace plimmo {

namespace {

using engine::json::Value;

bool IsPlain(std::string_view s) {
    if (s.size() < LongStringJson::kLongString) return false;
    // No early exit, so that the loop runs many characters at a time over megabytes of pictures.
    unsigned bad = 0;
    for (const unsigned char c : s)
        bad |= static_cast<unsigned>(c < 0x20) | (c >= 0x7f) | (c == '"') | (c == '\\');
    return bad == 0;
}

// One string of a JSON text: its content between the quotes, and whether it is an object's key.
struct StringToken {
    std::size_t begin = 0, end = 0; // content: text[begin, end)
    bool key = false;
    bool escaped = false;
};

// Calls visit(token) for every string of the text, in order; false when a string is not closed.
template <class Visit> bool ForEachString(std::string_view text, Visit visit) {
    std::size_t i = 0;
    while ((i = text.find('"', i)) != std::string_view::npos) {
        StringToken token{.begin = i + 1};
        std::size_t j = token.begin;
        // Both searches only move forwards, so a string with many escapes is still read once.
        std::size_t quote = text.find('"', j);
        while (true) {
            if (quote == std::string_view::npos) return false;
            const std::size_t escape = text.substr(0, quote).find('\\', j);
            if (escape == std::string_view::npos) {
                j = quote;
                break;
            }
            token.escaped = true;
            j = escape + 2; // the escaped character is never the closing quote
            if (j > quote) quote = text.find('"', j);
        }
        token.end = j;
        std::size_t next = text.find_first_not_of(" \t\r\n", j + 1);
        token.key = next != std::string_view::npos && text[next] == ':';
        visit(token);
        i = j + 1;
    }
    return true;
}

// Every string value of the tree in the order of its text, keys excluded.
template <class Visit> void ForEachStringValue(Value& value, Visit& visit) {
    if (value.is_string()) {
        visit(value);
    } else if (value.is_object()) {
        for (auto& [key, member] : value.items())
            ForEachStringValue(member, visit);
    } else if (value.is_array()) {
        for (Value& element : value)
            ForEachStringValue(element, visit);
    }
}

struct SetAside {
    std::size_t index; // among the string values of the text
    std::string text;
};

} // namespace

std::optional<Value> LongStringJson::Parse(std::string_view text, std::string* why) {
    std::string rest;
    std::vector<SetAside> aside;
    std::size_t copied = 0, values = 0;
    const bool closed = ForEachString(text, [&](const StringToken& t) {
        if (t.key) return;
        const std::string_view content = text.substr(t.begin, t.end - t.begin);
        if (!t.escaped && IsPlain(content)) {
            rest.append(text.substr(copied, t.begin - copied));
            aside.push_back({values, std::string(content)});
            copied = t.end;
        }
        ++values;
    });
    if (!closed || aside.empty()) return engine::json::Parse(text, {}, why);
    rest.append(text.substr(copied));

    std::optional<Value> value = engine::json::Parse(rest, {}, nullptr);
    // A text the short rest does not read as, or whose tree lost strings (repeated keys), is read
    // the ordinary way, so its reason is the one of the whole text.
    if (!value) return engine::json::Parse(text, {}, why);
    std::size_t seen = 0, next = 0;
    auto putBack = [&](Value& s) {
        if (next < aside.size() && aside[next].index == seen) s = std::move(aside[next++].text);
        ++seen;
    };
    ForEachStringValue(*value, putBack);
    if (seen != values || next != aside.size()) return engine::json::Parse(text, {}, why);
    return value;
}

std::string LongStringJson::Dump(Value&& value) {
    std::vector<SetAside> aside;
    std::size_t seen = 0;
    auto takeOut = [&](Value& s) {
        std::string& content = s.get_ref<std::string&>();
        if (IsPlain(content)) {
            aside.push_back({seen, std::move(content)});
            s = "";
        }
        ++seen;
    };
    ForEachStringValue(value, takeOut);
    const std::string rest = engine::json::detail::Dump(value);
    if (aside.empty()) return rest;

    std::size_t extra = 0;
    for (const SetAside& a : aside)
        extra += a.text.size();
    std::string text;
    text.reserve(rest.size() + extra);
    std::size_t copied = 0, values = 0, next = 0;
    ForEachString(rest, [&](const StringToken& t) {
        if (t.key) return;
        if (next < aside.size() && aside[next].index == values) {
            text.append(rest, copied, t.begin - copied);
            text.append(aside[next++].text);
            copied = t.end;
        }
        ++values;
    });
    text.append(rest, copied);
    return text;
}

} // namespace plimmo
