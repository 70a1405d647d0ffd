/*
 * Checks how a stored profile is brought up to date with the build's price list.
 * ProfileMigration::Apply changes its first argument in place: entries are matched by identifier,
 * prices come from the build, and progress and balance stay with the player. Entries the build no
 * longer lists are kept, and new ones go to the end.
 */
#include "economy/ProfileMigration.h"

#include "tests/economy/EconomyWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plimmo {
namespace {

using test::Element;

std::vector<std::string> Ids(const std::vector<CostElement>& list) {
    std::vector<std::string> ids;
    for (const auto& e : list)
        ids.push_back(e.identifier);
    return ids;
}

TEST(ProfileMigrationTest, StoredSlimesKeepTheirProgressAndTakeTheBuildsPricesByIdentifier) {
    Profile stored;
    stored.coins = 42;
    stored.lastDayOpenedCoins = "3/1/2026";
    CostElement b = Element("B", 10, 0);
    b.bought = b.unlocked = true;
    CostElement gone = Element("Gone", 5, 1);
    CostElement a = Element("A", 0, 1);
    a.currentAction = 1;
    a.unlocked = true;
    a.showInfo = true;
    // Matching by position would give B the price of A, 100 instead of 200.
    stored.elements = {b, gone, a}; // another order than the build's

    Profile build;
    build.coins = 500;
    build.elements = {Element("A", 100, 3), Element("New", 50, 0), Element("B", 200, 0)};

    ProfileMigration::Apply(stored, build);

    // The stored order stays, and only "New", which the player lacked, is appended.
    EXPECT_EQ(Ids(stored.elements), (std::vector<std::string>{"B", "Gone", "A", "New"}));
    const CostElement& mb = stored.elements[0];
    EXPECT_EQ(mb.cost, 200);
    EXPECT_TRUE(mb.bought && mb.unlocked);
    const CostElement& mgone = stored.elements[1];
    // With no match in the build, the old price and ad count remain.
    EXPECT_EQ(mgone.cost, 5);
    EXPECT_EQ(mgone.customAction, 1);
    const CostElement& ma = stored.elements[2];
    EXPECT_EQ(ma.cost, 100);
    EXPECT_EQ(ma.customAction, 3);
    EXPECT_EQ(ma.currentAction, 1);
    // A stays unlocked although 1 counted ad is below the new need of 3: a raised price takes
    // nothing back.
    EXPECT_TRUE(ma.unlocked && ma.showInfo);
    EXPECT_EQ(stored.elements[3].cost, 50);
    EXPECT_FALSE(stored.elements[3].bought);
    EXPECT_EQ(stored.coins, 42);
    EXPECT_EQ(stored.lastDayOpenedCoins, "3/1/2026");
}

// Pointers to members let one body run over the four item lists, so a list that Apply left out
// would fail here.
TEST(ProfileMigrationTest, EveryItemListMigratesByIdentifier) {
    using List = std::vector<CostItem> Profile::*;
    const List lists[] = {&Profile::emojis, &Profile::avatars, &Profile::fingerActions, &Profile::messages};
    for (List list : lists) {
        Profile stored;
        CostItem bought("x2", 10);
        bought.bought = true;
        stored.*list = {bought, CostItem("old9", 7)};
        Profile build;
        build.*list = {CostItem("x1", 0), CostItem("x2", 80)};

        ProfileMigration::Apply(stored, build);

        const std::vector<CostItem>& items = stored.*list;
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0].identifier, "x2");
        // The price rises from 10 to 80 while the purchase is kept.
        EXPECT_EQ(items[0].cost, 80);
        EXPECT_TRUE(items[0].bought);
        EXPECT_EQ(items[1].cost, 7);
        EXPECT_EQ(items[2].identifier, "x1");
    }
}

TEST(ProfileMigrationTest, ANegativeBalanceOrAdCountReadsAsZero) {
    Profile stored;
    stored.coins = -30;
    CostElement e = Element("A", 0, 2);
    e.currentAction = -5;
    stored.elements = {e};
    // The empty build has no "A", so the count must be raised to 0 even for a slime without a
    // match.
    ProfileMigration::Apply(stored, Profile{});
    EXPECT_EQ(stored.coins, 0);
    EXPECT_EQ(stored.elements[0].currentAction, 0);
}

} // namespace
} // namespace plimmo
