#pragma once
// LocalizationItem: one entry of a language table, a key and its text in that language. A plain record,
// read from the table's JSON ({"key": ..., "value": ...}) by engine::json.

#include <string>

namespace plimmo {

struct LocalizationItem {
    std::string key;
    std::string value;

    template <class V> void Fields(V& v) {
        v("key", key);
        v("value", value);
    }
};

} // namespace plimmo
