#pragma once
// Small text operations of the app. All static.

#include <string>
#include <string_view>

namespace plimmo {

class StringExtensions {
public:
    StringExtensions() = delete;

    // The first character upper-cased (Unicode rules, not the user's locale), the rest unchanged:
    // "glue" -> "Glue". Throws std::invalid_argument("input cannot be empty") for an empty input;
    // callers pass fixed words, so that is a programming error.
    static std::string FirstCharToUpper(std::string_view input);
};

} // namespace plimmo
