/*
 * Walks PriceManager through its rules for selling and unlocking: a price is paid first, ads are
 * counted after it, and the balance stays between 0 and INT_MAX. The fixture's manager starts from
 * the 500-coin price list, and its listener collects each balance announced, which shows how often
 * coins changed as well as the result. Tests that need another balance build a separate world for
 * each case. Refusals are checked by the return value, the unchanged coins and, where there is
 * one, the log line.
 */
#include "economy/PriceManager.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "tests/economy/EconomyWorld.h"
#include "tests/support/GatedLogCapture.h"

#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plimmo {
namespace {

using State = PriceManager::ElementState;
using Item = PriceManager::ItemType;

// Members are made in declaration order: the world comes first.
class PriceManagerGatesTest : public ::testing::Test {
protected:
    test::EconomyWorld w;
    PriceManager& prices = w.AddPriceManager();
    std::vector<int> balances;
    // Declared after balances, because the listener writes to that vector; the subscription must
    // be held for the listener to stay connected.
    engine::Subscription listening =
        prices.OnCoinsChanged.Subscribe([this](int c) { balances.push_back(c); });
};

TEST_F(PriceManagerGatesTest, EachKindOfLockHasItsState) {
    struct Case {
        const char* id;
        State state;
    };
    // A slime with both locks reports the price first. An unknown id counts as unlocked, so the
    // state alone does not prove that the slime exists.
    const Case cases[] = {
        {"Slimy-1", State::Unlocked},   {"Slimy-2", State::CostLocked}, {"Slimy-3", State::ActionLocked},
        {"Slimy-4", State::CostLocked}, {"Unknown-1", State::Unlocked},
    };
    test::GatedLogCapture log;
    for (const Case& c : cases) {
        CostElement element;
        EXPECT_EQ(prices.GetElementState(c.id, &element), c.state) << c.id;
        // An unknown id yields an element with an empty identifier. The std::string makes this a
        // comparison of text and not of pointers.
        EXPECT_EQ(element.identifier, c.id == std::string("Unknown-1") ? "" : c.id);
    }
    EXPECT_EQ(log.Count("The element of id = Unknown-1 was not found!"), 1);
}

TEST_F(PriceManagerGatesTest, ASlimeWithAPriceAndAdsIsChargedOnceThenWaitsForItsAds) {
    ASSERT_TRUE(prices.BoughtElementByCost("Slimy-4"));
    EXPECT_EQ(prices.coins(), 400);
    EXPECT_EQ(prices.GetElementState("Slimy-4"), State::ActionLocked);

    EXPECT_FALSE(prices.AddCustomAction("Slimy-4"));
    // Half-way through the ads the price stays paid: no second charge is offered or taken.
    EXPECT_EQ(prices.GetElementState("Slimy-4"), State::ActionLocked);
    test::GatedLogCapture log;
    // Once the price is paid the purchase is refused with the same line as for an open slime,
    // although two-ad Slimy-4 still waits for its second ad.
    EXPECT_FALSE(prices.BoughtElementByCost("Slimy-4"));
    EXPECT_TRUE(log.Contains("The element Slimy-4 is unlocked."));
    EXPECT_EQ(prices.coins(), 400);

    EXPECT_TRUE(prices.AddCustomAction("Slimy-4"));
    EXPECT_EQ(prices.GetElementState("Slimy-4"), State::Unlocked);
    // One entry for the whole sequence: 500 - 100 = 400, and neither ad announced a balance.
    EXPECT_EQ(balances, (std::vector<int>{400}));
}

// AddCustomAction returns true on the ad that opens the slime, here the second of two. Slimy-2
// asks for no ads, so calling it there leaves the price due.
TEST_F(PriceManagerGatesTest, AdsOpenAnAdSlimeOnTheLastAdButNeverPayAPrice) {
    EXPECT_FALSE(prices.AddCustomAction("Slimy-3"));
    EXPECT_TRUE(prices.AddCustomAction("Slimy-3"));
    EXPECT_EQ(prices.GetElementState("Slimy-3"), State::Unlocked);

    EXPECT_FALSE(prices.AddCustomAction("Slimy-2"));
    EXPECT_EQ(prices.GetElementState("Slimy-2"), State::CostLocked);
    EXPECT_TRUE(prices.BoughtElementByCost("Slimy-2"));
    EXPECT_EQ(prices.coins(), 400);
}

TEST_F(PriceManagerGatesTest, BuyingASlimeNeedsTheWholePrice) {
    struct Case {
        int coins;
        bool bought;
        int left;
    };
    // The cases sit one coin below, at and above the price of 100; a balance equal to the price is
    // enough and ends at 0.
    const Case cases[] = {{99, false, 99}, {100, true, 0}, {101, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        test::EconomyWorld fresh;
        Profile list = test::PriceList();
        list.coins = c.coins;
        PriceManager& p = fresh.AddPriceManager(list);
        EXPECT_EQ(p.BoughtElementByCost("Slimy-2"), c.bought);
        EXPECT_EQ(p.coins(), c.left);
        EXPECT_EQ(p.GetElementState("Slimy-2"), c.bought ? State::Unlocked : State::CostLocked);
        // The store holds no profile until something changes, so a refused purchase leaves it
        // empty.
        EXPECT_EQ(fresh.StoredJson().has_value(), c.bought);
    }
}

TEST_F(PriceManagerGatesTest, AnUnknownOrOpenSlimeIsNotSold) {
    test::GatedLogCapture log;
    EXPECT_FALSE(prices.BoughtElementByCost("Unknown-1"));
    EXPECT_TRUE(log.Contains("Cannot buy since the element was not found"));
    // Two ads open Slimy-3, which has no price; buying it afterwards must neither take coins nor
    // announce a balance.
    prices.AddCustomAction("Slimy-3");
    prices.AddCustomAction("Slimy-3");
    EXPECT_FALSE(prices.BoughtElementByCost("Slimy-3"));
    EXPECT_TRUE(log.Contains("The element Slimy-3 is unlocked."));
    EXPECT_EQ(prices.coins(), 500);
    EXPECT_TRUE(balances.empty());
}

TEST_F(PriceManagerGatesTest, TheMultiplayerFeeIsRefusedBelow25Coins) {
    struct Case {
        int coins;
        bool played;
        int left;
    };
    // The fee of 25 is refused at 24 coins and accepted at 25.
    const Case cases[] = {{0, false, 0}, {24, false, 24}, {25, true, 0}, {500, true, 475}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        test::EconomyWorld fresh;
        Profile list = test::PriceList();
        list.coins = c.coins;
        PriceManager& p = fresh.AddPriceManager(list);
        std::vector<int> heard;
        auto s = p.OnCoinsChanged.Subscribe([&](int coins) { heard.push_back(coins); });
        test::GatedLogCapture log;
        EXPECT_EQ(p.TriedToPlay(25), c.played);
        EXPECT_EQ(p.coins(), c.left);
        EXPECT_EQ(heard, c.played ? std::vector<int>{c.left} : std::vector<int>{});
        EXPECT_EQ(fresh.StoredJson().has_value(), c.played);
        if (c.played) {
            // A paid fee is flushed before TriedToPlay returns. A refused one writes nothing, so
            // there is nothing to check.
            EXPECT_FALSE(fresh.store->HasUnsavedChanges());
        }
        // Having too few coins is an ordinary answer and not an error, so even the refusals log
        // nothing.
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(PriceManagerGatesTest, AnItemIsSoldOnceFromItsOwnList) {
    // The item type selects the list to search: avatar2 costs 60 among the avatars, leaving 440,
    // and is not found among the emojis.
    ASSERT_TRUE(prices.BoughtItemByCost("avatar2", Item::Avatar));
    EXPECT_EQ(prices.coins(), 440);
    EXPECT_TRUE(prices.GetCostItem("avatar2", Item::Avatar)->bought);

    test::GatedLogCapture log;
    EXPECT_FALSE(prices.BoughtItemByCost("avatar2", Item::Avatar));
    EXPECT_TRUE(log.Contains("The element avatar2 is unlocked."));
    EXPECT_FALSE(prices.BoughtItemByCost("avatar2", Item::Emoji));
    EXPECT_TRUE(log.Contains("Could not find Itemavatar2"));
    EXPECT_FALSE(prices.BoughtItemByCost("avatar9", Item::Avatar));
    EXPECT_TRUE(log.Contains("Cannot buy since the element was not found"));
    EXPECT_EQ(prices.GetCostItem("finger3", Item::FingerAction), nullptr);
    EXPECT_EQ(prices.coins(), 440);
    EXPECT_EQ(balances, (std::vector<int>{440}));
}

TEST_F(PriceManagerGatesTest, TheSpendEventIsSentWhenCoinsAreSpentAndOnlyThen) {
    struct Case {
        const char* name;
        bool ready;
        int coins;
        int spendEvents;
    };
    // With 500 coins both purchases succeed, 25 for message2 and 100 for Slimy-2, giving two
    // events. With 10 coins neither does. In the last case the coins are spent but the events are
    // not sent later either.
    const Case cases[] = {
        {"spent while analytics is ready", true, 500, 2},
        {"refused for want of coins", true, 10, 0},
        {"spent before analytics is ready", false, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::EconomyWorld fresh;
        Profile list = test::PriceList();
        list.coins = c.coins;
        PriceManager& p = fresh.AddPriceManager(list);
        // Set after the world is made, because its constructor clears the flag.
        PriceManager::firebaseReady = c.ready;
        p.BoughtItemByCost("message2", Item::Message);
        p.BoughtElementByCost("Slimy-2");
        EXPECT_EQ(fresh.events->Count("spend_virtual_currency"), c.spendEvents);
        EXPECT_EQ(fresh.product->Count("bought_item"), c.spendEvents);
        // With no event recorded, back() below would read from an empty vector.
        if (c.spendEvents == 0) continue;
        // The last event belongs to the slime, bought second. Its id is sent with '_' in place of
        // '-', and the value is the price as a 64-bit integer.
        const engine::AnalyticsParams expected = {{"item_name", std::string("Slimy_2")},
                                                  {"virtual_currency_name", std::string("coins")},
                                                  {"value", int64_t{100}}};
        EXPECT_EQ(fresh.events->events.back().params, expected);
    }
    // The last case already leaves the flag false; this keeps that true for later tests if the
    // cases are reordered.
    PriceManager::firebaseReady = false;
}

TEST_F(PriceManagerGatesTest, LockedSlimesAreListedInProfileOrder) {
    auto ids = [](const std::vector<CostElement>& list) {
        std::vector<std::string> out;
        for (const auto& e : list)
            out.push_back(e.identifier);
        return out;
    };
    EXPECT_EQ(ids(prices.GetLockItems()), (std::vector<std::string>{"Slimy-2", "Slimy-3", "Slimy-4"}));
    prices.BoughtElementByCost("Slimy-2");
    prices.BoughtElementByCost("Slimy-4");
    // Slimy-4 is paid for but still waits for its two ads, so it stays listed while Slimy-2
    // leaves.
    EXPECT_EQ(ids(prices.GetLockItems()), (std::vector<std::string>{"Slimy-3", "Slimy-4"}));
}

TEST_F(PriceManagerGatesTest, AnUnknownSlimeGetsAFreshElementEveryTime) {
    test::GatedLogCapture log;
    // An unknown slime has no ads left to watch, so the call reports it open, but nothing is
    // counted or added to the profile's four elements.
    EXPECT_TRUE(prices.AddCustomAction("Unknown-1"));
    const CostElement first = prices.GetCostElement("Unknown-1");
    const CostElement second = prices.GetCostElement("Unknown-1");
    EXPECT_EQ(first.currentAction, 0);
    EXPECT_EQ(first.identifier, "");
    // Both elements are alive here, so different pointers mean separate event objects; a
    // subscription made through one is not shared with the other.
    EXPECT_NE(first.OnUnlocked, second.OnUnlocked);
    EXPECT_EQ(prices.elements().size(), 4u);
}

TEST_F(PriceManagerGatesTest, TheBalanceNeverGoesBelowZeroNorOverflows) {
    test::GatedLogCapture log;
    EXPECT_FALSE(prices.AddCoins(-501));
    // INT_MIN has no positive counterpart in an int, so code that negates the amount to compare it
    // with the balance would overflow.
    EXPECT_FALSE(prices.AddCoins(INT_MIN));
    EXPECT_FALSE(prices.GrantCoins(-5));
    EXPECT_TRUE(log.Contains("a grant of -5 coins was refused"));
    // A negative fee would add coins if it were simply subtracted.
    EXPECT_FALSE(prices.TriedToPlay(-25));
    EXPECT_EQ(prices.coins(), 500);
    EXPECT_TRUE(prices.AddCoins(-500));
    EXPECT_EQ(prices.coins(), 0);
    // From 0 the sum is exactly INT_MAX and still fits.
    EXPECT_TRUE(prices.AddCoins(INT_MAX));
    EXPECT_TRUE(prices.GrantCoins(25));
    EXPECT_EQ(prices.coins(), INT_MAX);
    // The grant of 25 at the limit is accepted, held at INT_MAX and announced, which is why that
    // value appears twice. The four refusals left no entry.
    EXPECT_EQ(balances, (std::vector<int>{0, INT_MAX, INT_MAX}));
}

} // namespace
} // namespace plimmo
