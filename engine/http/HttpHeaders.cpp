/*
 * Stores header lines in order in one vector, finds them by name without regard to case, and tests
 * whether a name and value are fit to send.
 */
#include "engine/http/HttpHeaders.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// The token characters of RFC 9110 (section 5.6.2).
bool IsTokenChar(unsigned char c) {
    if (std::isalnum(c)) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

} // namespace

void HttpHeaders::Set(std::string name, std::string value) {
    auto same = [&](const Entry& e) { return NamesEqual(e.name, name); };
    auto first = std::find_if(entries_.begin(), entries_.end(), same);
    if (first == entries_.end()) {
        Add(std::move(name), std::move(value));
        return;
    }
    // The first match is overwritten where it stands, so it keeps its place in the order.
    first->name = std::move(name);
    first->value = std::move(value);
    entries_.erase(std::remove_if(first + 1, entries_.end(), same), entries_.end());
}

void HttpHeaders::Add(std::string name, std::string value) {
    entries_.push_back({std::move(name), std::move(value)});
}

const std::string* HttpHeaders::Get(std::string_view name) const {
    // Searching from the back makes the last of repeated names win. The pointer goes into entries_
    // and is good only until the list changes.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (NamesEqual(it->name, name)) return &it->value;
    return nullptr;
}

bool HttpHeaders::IsValid(std::string_view name, std::string_view value) {
    if (name.empty()) return false;
    for (char c : name)
        if (!IsTokenChar(static_cast<unsigned char>(c))) return false;
    // The explicit length 3 keeps the NUL in the set; a length taken from the literal would stop
    // before it.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool HttpHeaders::NamesEqual(std::string_view a, std::string_view b) {
    // Both ends are given, so names of different length compare unequal instead of reading past b.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace engine
