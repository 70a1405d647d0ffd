/*
 * Copies the catalogue in one pass into a list and an optional, leaving the source unchanged; an
 * empty catalogue leaves both empty.
 */
#include "screens/CatalogueSplit.h"

namespace plimmo {

CatalogueSplit CatalogueSplit::Of(const CategoryHolder& catalogue) {
    CatalogueSplit split;
    for (const PlimmoCategories& category : catalogue.data) {
        if (category.identifier == kTrendingIdentifier)
            split.trending = category;
        else
            split.categories.push_back(category);
    }
    return split;
}

} // namespace plimmo
