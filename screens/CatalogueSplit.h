#pragma once
// CatalogueSplit: the built-in catalogue as the start-up hands it to home: every category in catalogue
// order, except the one whose identifier is "trending", which is set apart (the last such one wins;
// none when the catalogue has none). A plain value.

#include "core/CatalogueRecords.h"

#include <optional>
#include <vector>

namespace plimmo {

struct CatalogueSplit {
    static constexpr const char* kTrendingIdentifier = "trending";

    std::vector<PlimmoCategories> categories;
    std::optional<PlimmoCategories> trending;

    static CatalogueSplit Of(const CategoryHolder& catalogue);
};

} // namespace plimmo
