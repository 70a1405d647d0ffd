/*
 * Checks the shipped catalogue, price list and settings against each other and against the rules
 * the game needs, so a wrong data edit fails here. SetUp loads the real resources, and a fatal
 * failure there keeps the test body from running on empty data. Slimes and prices are joined by
 * identifier, while shapes are joined by name with the notification paths. An edit to one of these
 * sources therefore often needs a matching edit in another.
 */
#include "core/CatalogueRecords.h"
#include "core/PlimmoNotifications.h"
#include "economy/DefaultProfile.h"
#include "engine/base/Environment.h"
#include "engine/base/Settings.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace plimmo {
namespace {

// What the shipped catalogue and price list must agree on, so that every card finds its price and
// every price belongs to a card.
class ShippedContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::optional<engine::TextAsset> text = resources.LoadText("plimmoApiSLimes_ALL_Sample 3");
        ASSERT_TRUE(text);
        ASSERT_TRUE(engine::json::FromJson(text->text, catalogue));
        std::optional<Profile> loaded = DefaultProfile::Load(resources);
        ASSERT_TRUE(loaded);
        profile = *loaded;
    }

    // Flattens all categories, "trending" included. The pointers lead into catalogue, so they hold
    // only while it is left unchanged.
    std::vector<const PlimmoInfo*> Slimes() const {
        std::vector<const PlimmoInfo*> slimes;
        for (const auto& category : catalogue.data)
            for (const auto& slime : category.slimes)
                slimes.push_back(&slime);
        return slimes;
    }

    engine::Resources resources{engine::Resources::DefaultRoots(engine::Environment::Process())};
    CategoryHolder catalogue;
    Profile profile;
};

TEST_F(ShippedContentTest, EveryCatalogueSlimeHasExactlyOnePriceAndEveryPriceNamesASlime) {
    // A multiset keeps duplicates, so a slime priced twice counts 2 and fails, where a set would
    // hide it.
    std::multiset<std::string> priced;
    for (const CostElement& e : profile.elements)
        priced.insert(e.identifier);
    std::set<std::string> slimes;
    for (const PlimmoInfo* slime : Slimes()) {
        EXPECT_TRUE(slimes.insert(slime->identifier).second)
            << "twice in the catalogue: " << slime->identifier;
        EXPECT_EQ(priced.count(slime->identifier), 1u) << slime->identifier;
    }
    for (const std::string& id : priced)
        EXPECT_TRUE(slimes.count(id)) << "no such slime: " << id;
}

// Positions count from 1, so the first slime of "trending" is "trending-1". A shape shown there
// and in its own row thus has two identifiers, and needs two prices. Inserting a slime in the
// middle renumbers those after it; because stored progress is matched by identifier, it would then
// land on other slimes, so new ones are better added at the end.
TEST_F(ShippedContentTest, SlimeIdentifiersAreTheirCategoryAndPosition) {
    for (const auto& category : catalogue.data) {
        for (size_t i = 0; i < category.slimes.size(); ++i) {
            const PlimmoInfo& slime = category.slimes[i];
            EXPECT_EQ(slime.cat_identifier, category.identifier);
            EXPECT_EQ(slime.identifier, category.identifier + "-" + std::to_string(i + 1));
        }
    }
}

TEST_F(ShippedContentTest, EveryShapeIsInExactlyOneRowAndTrendingListsAFewOfThem) {
    // The bus paths that are no shape: commands have a '.', and these few plain words.
    const std::set<std::string> notShapes = {"AddFavorite", "FullScreen", "CreateScreenShot", "ResetMat",
                                             "TurnOnBackground"};
    std::multiset<std::string> shapes;
    for (std::string_view path : PlimmoNotifications::All)
        if (path.find('.') == std::string_view::npos && !notShapes.count(std::string(path)))
            shapes.insert(std::string(path));

    std::multiset<std::string> inRows;
    std::vector<std::string> trending;
    std::set<int> orders;
    int rows = 0;
    for (const auto& category : catalogue.data) {
        // Left out of the rows because it repeats shapes that already have a row; its names are
        // checked separately.
        if (category.identifier == "trending") {
            for (const auto& slime : category.slimes)
                trending.push_back(slime.name);
            continue;
        }
        ++rows;
        orders.insert(static_cast<int>(category.view_order));
        for (const auto& slime : category.slimes)
            inRows.insert(slime.name);
    }
    // Equal multisets mean that no shape is missing, none is listed twice and no row names an
    // unknown one.
    EXPECT_EQ(inRows, shapes);
    EXPECT_GE(trending.size(), 3u);
    EXPECT_LE(trending.size(), 8u);
    for (const std::string& name : trending)
        EXPECT_TRUE(shapes.count(name)) << name;
    // Every row has its own place on the home screen.
    EXPECT_EQ(orders.size(), static_cast<size_t>(rows));
    // With distinct places counted from 0, the last one is rows - 1: three rows at 0, 1, 2 pass,
    // while 0, 1, 3 leave a gap and fail.
    EXPECT_EQ(*orders.rbegin(), rows - 1);
}

TEST_F(ShippedContentTest, ItemsAreNumberedFromOneInEachKind) {
    const std::map<std::string, const std::vector<CostItem>*> kinds = {{"emoji", &profile.emojis},
                                                                       {"avatar", &profile.avatars},
                                                                       {"finger", &profile.fingerActions},
                                                                       {"message", &profile.messages}};
    for (const auto& [word, items] : kinds) {
        ASSERT_FALSE(items->empty()) << word;
        for (size_t i = 0; i < items->size(); ++i) {
            // The word and the position make up the identifier, so the first emoji is "emoji1".
            EXPECT_EQ((*items)[i].identifier, word + std::to_string(i + 1));
            EXPECT_FALSE((*items)[i].bought);
        }
        EXPECT_EQ(items->front().cost, 0) << "a player starts with one " << word;
    }
    EXPECT_EQ(profile.fingerActions.size(), 16u); // one per finger effect
}

TEST_F(ShippedContentTest, ThePriceListMakesAPlayableEconomy) {
    int open = 0;
    // Larger than any allowed cost. If no slime cost coins it would stay this large, and the check
    // of the starting balance would fail.
    int cheapest = 1 << 30;
    for (const CostElement& e : profile.elements) {
        SCOPED_TRACE(e.identifier);
        EXPECT_FALSE(e.bought || e.unlocked || e.currentAction != 0);
        // A slime asks for coins or for ads, not both. The price service can handle both, as
        // Slimy-4 in the test price list does, but the shipped list does not use that.
        EXPECT_FALSE(e.cost > 0 && e.customAction > 0) << "one gate per slime";
        if (e.cost > 0) {
            EXPECT_GE(e.cost, 50);
            EXPECT_LE(e.cost, 300);
            cheapest = std::min(cheapest, e.cost);
        }
        if (e.customAction > 0) {
            EXPECT_LE(e.customAction, 3);
        }
        open += e.cost == 0 && e.customAction == 0;
    }
    // More than half, not just half: of 10 slimes 6 must be open, since 5 gives 10 > 10.
    EXPECT_GT(open * 2, static_cast<int>(profile.elements.size())) << "most slimes are open";
    EXPECT_GE(profile.coins, cheapest) << "a new player can buy a slime";
    EXPECT_GE(profile.coins, 25) << "and pay the multiplayer fee";
    EXPECT_EQ(profile.lastDayOpenedPlimmo, "");
}

TEST_F(ShippedContentTest, TheShippedProfilePasswordIs16LettersOrDigits) {
    std::optional<std::filesystem::path> defaults = resources.FindFile("settings", {".json"});
    ASSERT_TRUE(defaults);
    engine::Settings settings;
    // The environment passed in is empty, so the value comes from the shipped file and not from
    // the machine that runs the test.
    ASSERT_TRUE(settings.Load(*defaults, {}, engine::Environment::FromMap({}), {}));
    const std::string password = settings.GetString("profilePassword");
    // StoredProfile::Encode gives nothing for a password of another length, so the player's
    // progress could not be stored.
    EXPECT_EQ(password.size(), 16u);
    // The unsigned char parameter matters: std::isalnum is undefined for negative values, which a
    // plain char can hold.
    EXPECT_TRUE(
        std::all_of(password.begin(), password.end(), [](unsigned char c) { return std::isalnum(c); }));
}

} // namespace
} // namespace plimmo
