#pragma once
// LocalizationData: a whole language table as shipped in resources/Languages/<name>.json:
//   {"Language": "English", "items": [{"key": "Yes", "value": "Yes"}, ...]}
// A plain record read by engine::json; LocalizationManager turns it into its key map. `Language` is
// informative only: the table is known by its file name.

#include "core/LocalizationItem.h"

#include <string>
#include <vector>

namespace plimmo {

struct LocalizationData {
    std::string Language;
    std::vector<LocalizationItem> items;

    // Replaces the value of the first entry with that key, or appends an entry.
    void SetValue(const std::string& key, const std::string& value);

    template <class V> void Fields(V& v) {
        v("Language", Language);
        v("items", items);
    }
};

} // namespace plimmo
