/*
 * Edits a table in place by linear search, so setting a value never adds a second entry for a key.
 */
#include "core/LocalizationData.h"

#include <algorithm>

namespace plimmo {

void LocalizationData::SetValue(const std::string& key, const std::string& value) {
    auto it =
        std::find_if(items.begin(), items.end(), [&](const LocalizationItem& i) { return i.key == key; });
    if (it != items.end())
        it->value = value;
    else
        items.push_back({key, value});
}

} // namespace plimmo
