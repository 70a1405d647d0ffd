/*
 * Wraps a lookup function, backed either by getenv or by a table the function owns, behind one
 * interface.
 */
#include "engine/base/Environment.h"

#include <cstdlib>

namespace engine {

Environment Environment::Process() {
    return Environment([](std::string_view name) -> std::optional<std::string> {
        // A string_view need not end in a null character, which getenv requires, hence the
        // temporary string.
        const char* value = std::getenv(std::string(name).c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    });
}

Environment Environment::FromMap(std::map<std::string, std::string, std::less<>> values) {
    return Environment([values = std::move(values)](std::string_view name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    });
}

std::optional<std::string> Environment::Get(std::string_view name) const {
    // An empty lookup function would throw when called, so it counts as every name being unset.
    return lookup_ ? lookup_(name) : std::nullopt;
}

std::optional<std::string> Environment::GetNonEmpty(std::string_view name) const {
    auto value = Get(name);
    if (value && value->empty()) return std::nullopt;
    return value;
}

} // namespace engine
