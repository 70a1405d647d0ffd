#pragma once
// StoredSlimeList: a slime list kept in the key-value store as the JSON of an APIProfilePlimmo (its
// status and error at their initial values, the list as its data), and the reading of any record
// stored as JSON. Stateless; every call works on the store it is given.
//
// Text that does not parse is never lost: Read copies it to the key + "Unreadable" (one log line)
// before it answers "nothing stored", and it does not write the list key itself, so the text stays
// until the user's next change of that list writes a new one. Lists with many pictures are read and
// written through LongStringJson.

#include "core/LongStringJson.h"
#include "core/PlimmoJson.h"
#include "engine/json/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Store;
}

namespace plimmo {

class StoredSlimeList {
public:
    // The list under key; none when the key is empty or its text is unreadable (kept aside then).
    static std::optional<std::vector<PlimmoJsonOwnResponse>> Read(engine::Store& store, std::string_view key);
    // Replaces the text under key with the list (no flush).
    static void Write(engine::Store& store, std::string_view key,
                      const std::vector<PlimmoJsonOwnResponse>& list);
    // The JSON text of a list in its stored form.
    static std::string ToText(const std::vector<PlimmoJsonOwnResponse>& list);
    // Copies unreadable text of key to key + "Unreadable" unless it holds that text already; one log line.
    static void KeepUnreadable(engine::Store& store, std::string_view key, const std::string& text,
                               const std::string& why);

    // Reads a record from JSON text: false, with the reason (out), for text that is not a JSON object.
    template <engine::json::Record T> static bool Parse(std::string_view text, T& record, std::string& why) {
        auto value = LongStringJson::Parse(text, &why);
        if (!value) return false;
        if (!value->is_object()) {
            why = "the JSON is not an object";
            return false;
        }
        return engine::json::FromJsonValue(*value, record);
    }
};

} // namespace plimmo
