// The start-up's split of the catalogue: home gets every category but the trending one, in order.

#include "screens/CatalogueSplit.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plimmo {
namespace {

// Makes a catalogue from pairs of identifier and name, in the order given. The other fields of
// each category keep their defaults.
CategoryHolder Catalogue(const std::vector<std::pair<std::string, std::string>>& categories) {
    CategoryHolder holder;
    for (const auto& [identifier, name] : categories) {
        PlimmoCategories category;
        category.identifier = identifier;
        category.name = name;
        holder.data.push_back(category);
    }
    return holder;
}

// Reduces categories to their names, so that one vector comparison checks which are there and in
// what order.
std::vector<std::string> Names(const std::vector<PlimmoCategories>& categories) {
    std::vector<std::string> names;
    for (const auto& c : categories)
        names.push_back(c.name);
    return names;
}

TEST(CatalogueSplitTest, SetsTheTrendingCategoryApartWhereverItStands) {
    // One catalogue and the split expected of it, with categories given by name.
    struct Case {
        const char* what;
        CategoryHolder catalogue;
        std::vector<std::string> home;
        const char* trending; // nullptr: none
    };
    // In "middle", Slimy, trending and Liquid go in; home gets Slimy and Liquid in that order, and
    // the trending one is named Hot. With two trending entries neither stays in home: Old is
    // dropped and New is kept.
    const Case cases[] = {
        {"first",
         Catalogue({{"trending", "Hot"}, {"Slimy", "Slimy"}, {"Liquid", "Liquid"}}),
         {"Slimy", "Liquid"},
         "Hot"},
        {"middle",
         Catalogue({{"Slimy", "Slimy"}, {"trending", "Hot"}, {"Liquid", "Liquid"}}),
         {"Slimy", "Liquid"},
         "Hot"},
        {"last",
         Catalogue({{"Slimy", "Slimy"}, {"Liquid", "Liquid"}, {"trending", "Hot"}}),
         {"Slimy", "Liquid"},
         "Hot"},
        {"twice: the last wins",
         Catalogue({{"trending", "Old"}, {"Slimy", "Slimy"}, {"trending", "New"}}),
         {"Slimy"},
         "New"},
        {"missing", Catalogue({{"Slimy", "Slimy"}, {"Liquid", "Liquid"}}), {"Slimy", "Liquid"}, nullptr},
        // The identifier decides, not the name, and case matters.
        {"by identifier", Catalogue({{"Trending", "trending"}, {"trending", "Hot"}}), {"trending"}, "Hot"},
        {"empty", Catalogue({}), {}, nullptr},
    };
    for (const Case& c : cases) {
        const CatalogueSplit split = CatalogueSplit::Of(c.catalogue);
        EXPECT_EQ(Names(split.categories), c.home) << c.what;
        // An assertion and not an expectation, because the next step reads through the optional,
        // which must hold a value by then.
        ASSERT_EQ(split.trending.has_value(), c.trending != nullptr) << c.what;
        if (c.trending) {
            EXPECT_EQ(split.trending->name, c.trending) << c.what;
        }
    }
}

} // namespace
} // namespace plimmo
