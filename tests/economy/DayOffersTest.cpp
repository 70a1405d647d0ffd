/*
 * Covers the offers that renew by date: the slime of the day, the free slime and the bonus coins.
 * The fixture puts the clock where the UTC day and the player's local day differ, because the
 * slime of the day follows the local date while the other two follow the UTC date. The pick is
 * stored as "id^date" under its own key; the two offers keep their last day in the profile. Tests
 * move the manual clock and ask again, and asking is itself what uses up an offer.
 */
#include "economy/PriceManager.h"
#include "engine/base/Log.h"
#include "engine/time/Culture.h"
#include "tests/economy/EconomyWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace plimmo {
namespace {

constexpr double kDay = 86'400.0;
const std::string kPD(PriceManager::PlimmoOfTheDayKey);

std::vector<std::string> LockedIds(const PriceManager& prices) {
    std::vector<std::string> ids;
    for (const CostElement& e : prices.GetLockItems())
        ids.push_back(e.identifier);
    return ids;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Pays and watches whatever the slime still needs.
void Open(PriceManager& prices, const std::string& id) {
    // The result is ignored because a slime locked by ads alone has no price to pay. Ads never pay
    // a price, so the balance must cover it or the loop below would not end. Slimy-4 takes one
    // payment and then two ads.
    prices.BoughtElementByCost(id);
    while (prices.GetElementState(id) != PriceManager::ElementState::Unlocked)
        prices.AddCustomAction(id);
}

// Seven locked slimes, so that draws can differ from day to day.
Profile ManyLocked() {
    Profile list = test::PriceList();
    list.coins = 10'000;
    // Slimy-5 to Slimy-9 join the locked Slimy-2, Slimy-3 and Slimy-4, which makes eight to draw
    // from.
    for (int i = 5; i <= 9; ++i)
        list.elements.push_back(test::Element("Slimy-" + std::to_string(i), 50, 0));
    return list;
}

class DayOffersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 22:30 UTC on 7 March is already 8 March in the player's zone.
        w.clock->SetUtcNow(engine::DateTime(2026, 3, 7, 22, 30));
        // Local time is now 01:30 on 8 March, so the local date reads 3/8/2026 while the UTC date
        // is still 3/7/2026.
        w.clock->SetUtcOffset(engine::TimeSpan::FromHours(3));
    }
    // Computed from the clock at each call, so it follows the days as a test advances them.
    std::string LocalToday() const { return engine::Culture::ShortDate(w.clock->LocalNow()); }

    test::EconomyWorld w;
};

TEST_F(DayOffersTest, TheSlimeOfTheDayIsALockedSlimeKeptForItsLocalDay) {
    PriceManager& prices = w.AddPriceManager(ManyLocked());
    std::vector<std::string> picks;
    for (int day = 0; day < 6; ++day) {
        SCOPED_TRACE(day);
        const std::string pick = prices.GetPlimmoOfTheDay();
        EXPECT_TRUE(Contains(LockedIds(prices), pick)) << pick;
        EXPECT_EQ(w.store->GetString(kPD), pick + "^" + LocalToday());
        // Local time goes from 01:30 to 06:30, but UTC goes from 22:30 to 03:30 and passes
        // midnight; a pick kept by the UTC day would be drawn anew here.
        w.clock->Advance(3600 * 5); // later the same local day
        EXPECT_EQ(prices.GetPlimmoOfTheDay(), pick);
        picks.push_back(pick);
        // The remaining 19 hours bring the clock to 01:30 on the next local day.
        w.clock->Advance(kDay - 3600 * 5);
    }

    // The draw goes through the world's seeded random source: the same seed makes the same days.
    test::EconomyWorld again;
    again.clock->SetUtcNow(engine::DateTime(2026, 3, 7, 22, 30));
    again.clock->SetUtcOffset(engine::TimeSpan::FromHours(3));
    PriceManager& replay = again.AddPriceManager(ManyLocked());
    for (const std::string& pick : picks) {
        // The replay asks once a day where the first world asked twice. A repeated question that
        // took a number from the random source would shift the picks that follow.
        EXPECT_EQ(replay.GetPlimmoOfTheDay(), pick);
        again.clock->Advance(kDay);
    }
    // Guards against a draw that gives the same slime each day, which the checks above would
    // accept.
    EXPECT_GT(std::set<std::string>(picks.begin(), picks.end()).size(), 1u);
}

TEST_F(DayOffersTest, ASlimeOfTheDayOpenedDuringTheDayIsReplacedTheSameDay) {
    PriceManager& prices = w.AddPriceManager(ManyLocked());
    const std::string first = prices.GetPlimmoOfTheDay();
    // Opening the pick makes the stored entry stale although its date is still right, so both the
    // date and the lock have to be checked.
    Open(prices, first);
    const std::string second = prices.GetPlimmoOfTheDay();
    EXPECT_NE(second, first);
    EXPECT_TRUE(Contains(LockedIds(prices), second));
    EXPECT_EQ(w.store->GetString(kPD), second + "^" + LocalToday());
}

TEST_F(DayOffersTest, AStoredPickThatIsNotTodaysLockedSlimeIsReplacedByANewPick) {
    PriceManager& prices = w.AddPriceManager();
    const std::string today = LocalToday();
    struct Case {
        std::string stored;
        bool kept;
    };
    // An entry is kept only if it is exactly an id, one '^' and today's local date, and the id is
    // a locked slime. An extra part or even a trailing space makes it invalid.
    const Case cases[] = {
        {"Slimy-2^" + today, true},
        {"", false},
        {"garbage", false},
        {"Slimy-2", false},
        {"^" + today, false},
        {"Slimy-2^" + today + "^x", false},
        {"Unknown-9^" + today, false},
        {"Slimy-1^" + today, false}, // open
        {"Slimy-2^3/7/2026", false}, // the UTC day, not the local one
        {"Slimy-2^" + today + " ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        w.store->SetString(kPD, c.stored);
        const std::string pick = prices.GetPlimmoOfTheDay();
        // Only the kept case fixes the name. A new draw among Slimy-2, Slimy-3 and Slimy-4 may
        // land on Slimy-2 as well, so the others check that the pick is locked and stored in the
        // exact form.
        if (c.kept) {
            EXPECT_EQ(pick, "Slimy-2");
        }
        EXPECT_TRUE(Contains(LockedIds(prices), pick)) << pick;
        EXPECT_EQ(w.store->GetString(kPD), pick + "^" + today);
    }
}

TEST_F(DayOffersTest, WithNoLockedSlimeThereIsNoSlimeOfTheDayAndTheStoredPickStays) {
    PriceManager& prices = w.AddPriceManager();
    // These are all the locked slimes of the default list; their prices take 200 of its 500 coins.
    for (const char* id : {"Slimy-2", "Slimy-3", "Slimy-4"})
        Open(prices, id);
    w.store->SetString(kPD, "Slimy-2^3/6/2026");
    EXPECT_EQ(prices.GetPlimmoOfTheDay(), "");
    EXPECT_EQ(w.store->GetString(kPD), "Slimy-2^3/6/2026");
    EXPECT_FALSE(prices.CanOpenFreeItemOfTheDay());
    // An offer refused for want of a locked slime does not use up the day.
    EXPECT_EQ(prices.playerProfile.lastDayOpenedPlimmo, "");
}

TEST_F(DayOffersTest, TheFreeSlimeIsOfferedOncePerUtcDayAndTheDayIsKept) {
    engine::test::TempDataFolder files;
    const auto file = files.Path() / "store.db";
    {
        // The first world must end before the second opens the same file; that stands for a
        // restart of the app.
        test::EconomyWorld first(file);
        first.clock->SetUtcNow(engine::DateTime(2026, 3, 7, 22, 30));
        first.clock->SetUtcOffset(engine::TimeSpan::FromHours(3));
        PriceManager& prices = first.AddPriceManager();
        EXPECT_TRUE(prices.CanOpenFreeItemOfTheDay());
        // The stored day is the UTC one, although the player's calendar already shows 8 March.
        EXPECT_EQ(prices.playerProfile.lastDayOpenedPlimmo, "3/7/2026");
        EXPECT_FALSE(prices.CanOpenFreeItemOfTheDay());
    }
    test::EconomyWorld second(file);
    second.clock->SetUtcNow(engine::DateTime(2026, 3, 7, 23, 59));
    PriceManager& prices = second.AddPriceManager();
    EXPECT_FALSE(prices.CanOpenFreeItemOfTheDay());
    // Two minutes after 23:59 is 00:01 on the next UTC day, so the offer returns without a full 24
    // hours having passed.
    second.clock->Advance(120); // 8 March UTC
    EXPECT_TRUE(prices.CanOpenFreeItemOfTheDay());
    EXPECT_FALSE(prices.CanOpenFreeItemOfTheDay());
}

TEST_F(DayOffersTest, TheBonusCoinsAreOfferedOncePerUtcDay) {
    PriceManager& prices = w.AddPriceManager();
    EXPECT_TRUE(prices.HasBonusCoin());
    // The first call recorded the day, so the same question now gets the opposite answer.
    EXPECT_FALSE(prices.HasBonusCoin());
    EXPECT_EQ(prices.playerProfile.lastDayOpenedCoins, "3/7/2026");
    w.clock->Advance(kDay);
    EXPECT_TRUE(prices.HasBonusCoin());
    // The two offers keep their days apart.
    EXPECT_TRUE(prices.CanOpenFreeItemOfTheDay());
}

TEST_F(DayOffersTest, TurnedOffOffersOfferNothingAndStoreNothing) {
    // The switches are set in the callback, which runs before the service wakes with the profile.
    PriceManager& prices = w.AddPriceManager(test::PriceList(), [](PriceManager& p) {
        p.hasPlimmoOfTheDay = false;
        p.hasBonusCoins = false;
    });
    EXPECT_EQ(prices.GetPlimmoOfTheDay(), "");
    EXPECT_FALSE(prices.CanOpenFreeItemOfTheDay());
    EXPECT_FALSE(prices.HasBonusCoin());
    EXPECT_FALSE(w.store->HasKey(kPD));
    EXPECT_EQ(prices.playerProfile.lastDayOpenedPlimmo, "");
    EXPECT_EQ(prices.playerProfile.lastDayOpenedCoins, "");
}

} // namespace
} // namespace plimmo
