/*
 * Checks what the price service reads from the store when it starts and what it has written after
 * changes, pauses and failures. Tests either put an encrypted profile under StoredProfile::Key
 * before adding the service, or end one EconomyWorld and open a second on the same file to play a
 * restart. The order matters: the store has to be filled before AddPriceManager, since the profile
 * is read there. Balances are worked out from the price list's 500 coins.
 */
#include "core/VelkoraAES.h"
#include "economy/PriceManager.h"
#include "economy/StoredProfile.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "tests/economy/EconomyWorld.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plimmo {
namespace {

using State = PriceManager::ElementState;
using test::EconomyWorld;

class PriceManagerStorageTest : public ::testing::Test {
protected:
    // Worlds built on this path share one file, which is how a second world sees what the first
    // one flushed.
    std::filesystem::path StoreFile() const { return files.Path() / "store.db"; }
    engine::test::TempDataFolder files;
};

TEST_F(PriceManagerStorageTest, TheFirstRunUsesThePriceListAndStoresNothingUntilTheFirstChange) {
    EconomyWorld w;
    PriceManager& prices = w.AddPriceManager();

    EXPECT_EQ(w.world.Service<PriceManager>(), &prices);
    EXPECT_EQ(prices.coins(), 500);
    EXPECT_EQ(prices.GetElementState("Slimy-2"), State::CostLocked);
    EXPECT_EQ(w.store->GetInt("MultiBack"), -1);
    EXPECT_FALSE(w.store->HasKey(StoredProfile::Key));

    prices.AddCoins(5);
    EXPECT_EQ(w.StoredJson(), engine::json::ToJson(prices.playerProfile));
}

// Nothing here asks for a save, so a purchase or a counted ad has to flush by itself.
TEST_F(PriceManagerStorageTest, PurchasesAndCountedAdsReadBackAfterARestart) {
    {
        EconomyWorld first(StoreFile());
        PriceManager& prices = first.AddPriceManager();
        ASSERT_TRUE(prices.BoughtElementByCost("Slimy-2"));
        ASSERT_TRUE(prices.BoughtItemByCost("emoji2", PriceManager::ItemType::Emoji));
        prices.AddCustomAction("Slimy-3");
        // The world and its store end without a save: only what was flushed survives.
    }
    EconomyWorld second(StoreFile());
    PriceManager& prices = second.AddPriceManager();
    // 500 - 100 for Slimy-2 - 50 for emoji2.
    EXPECT_EQ(prices.coins(), 350);
    EXPECT_EQ(prices.GetElementState("Slimy-2"), State::Unlocked);
    EXPECT_TRUE(prices.GetCostItem("emoji2", PriceManager::ItemType::Emoji)->bought);
    EXPECT_EQ(prices.GetCostElement("Slimy-3").currentAction, 1);
    // One ad is counted but more are needed, so the count survives while the slime stays locked.
    EXPECT_EQ(prices.GetElementState("Slimy-3"), State::ActionLocked);
}

// Batched coins count in memory at once but reach the disk later. With 3 drips and no pause or
// quit, the service holds 503 while the file still gives 500; once kBatchedChangesPerFlush drips
// have been added, the file has them all.
TEST_F(PriceManagerStorageTest, DripCoinsReachTheDiskInBatchesAndOnPauseAndQuit) {
    enum class Then { Nothing, Pause, Quit };
    struct Case {
        const char* name;
        int drips;
        Then then;
        int durableCoins;
    };
    const int batch = PriceManager::kBatchedChangesPerFlush;
    const Case cases[] = {
        {"a batch not yet full may be lost in a crash", 3, Then::Nothing, 500},
        {"a pause flushes the batch", 3, Then::Pause, 503},
        {"quitting flushes the batch", 3, Then::Quit, 503},
        {"a full batch is flushed at once", batch, Then::Nothing, 500 + batch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the price list; a file left by the case before would change the
        // starting balance.
        std::filesystem::remove(StoreFile());
        EconomyWorld w(StoreFile());
        PriceManager& prices = w.AddPriceManager();
        for (int i = 0; i < c.drips; ++i)
            prices.AddCoins(1, PriceManager::CoinFlush::Batched);
        if (c.then == Then::Pause) w.world.SendApplicationPause(true);
        if (c.then == Then::Quit) w.world.SendApplicationQuit();

        EXPECT_EQ(prices.coins(), 500 + c.drips);
        Profile durable;
        // Stands for the price list's balance when nothing has been flushed yet and there is no
        // JSON to read over it.
        durable.coins = 500;
        if (auto json = EconomyWorld::DurableJson(StoreFile())) engine::json::FromJson(*json, durable);
        EXPECT_EQ(durable.coins, c.durableCoins);
    }
}

TEST_F(PriceManagerStorageTest, AStoredProfileWithoutCoinsReadsWithThePriceListsBalance) {
    EconomyWorld w;
    // No "coins" key, and a cost of 1 that differs from the price list's 100: the balance has to
    // fall back, and the price has to come from the build while the purchase stays.
    const char* json = R"({"elements":[{"identifier":"Slimy-2","cost":1,"bought":true,"unlocked":true}]})";
    w.store->SetString(StoredProfile::Key, *VelkoraAES::AesEncrypt(json, test::kTestPassword));

    PriceManager& prices = w.AddPriceManager();

    EXPECT_EQ(prices.coins(), 500);
    EXPECT_EQ(prices.GetElementState("Slimy-2"), State::Unlocked);
    EXPECT_EQ(prices.GetCostElement("Slimy-2").cost, 100);
    // The slimes the stored list lacked come from the price list.
    EXPECT_EQ(prices.elements().size(), 4u);
    EXPECT_EQ(prices.GetElementState("Slimy-4"), State::CostLocked);
}

TEST_F(PriceManagerStorageTest, ANewBuildsPricesReachAStoredProfileByIdentifier) {
    {
        EconomyWorld first(StoreFile());
        PriceManager& prices = first.AddPriceManager();
        ASSERT_TRUE(prices.BoughtElementByCost("Slimy-4"));
        prices.AddCustomAction("Slimy-3");
    }
    Profile newBuild = test::PriceList();
    // The new build lists a new slime first and changes two prices.
    newBuild.elements.insert(newBuild.elements.begin(), test::Element("Liquid-1", 50, 0));
    // The insertion at the front moved the old slimes up by one, so Slimy-3 is now at index 3 and
    // Slimy-4 at index 4.
    newBuild.elements[3].customAction = 1; // Slimy-3: one ad is enough now
    newBuild.elements[4].cost = 250;       // Slimy-4

    EconomyWorld second(StoreFile());
    PriceManager& prices = second.AddPriceManager(newBuild);
    EXPECT_EQ(prices.GetElementState("Liquid-1"), State::CostLocked);
    // The one ad counted under the old price meets the new need of 1, so the state follows from
    // the count without another ad.
    EXPECT_EQ(prices.GetElementState("Slimy-3"), State::Unlocked);
    const CostElement slimy4 = prices.GetCostElement("Slimy-4");
    EXPECT_EQ(slimy4.cost, 250);
    EXPECT_TRUE(slimy4.bought);
    // The coin gate stays paid although the price rose from 100 to 250, but no ad was counted for
    // this slime, so that gate is still closed.
    EXPECT_EQ(prices.GetElementState("Slimy-4"), State::ActionLocked);
    // 500 - 100: the old price was paid once and the difference is not charged.
    EXPECT_EQ(prices.coins(), 400);
}

TEST_F(PriceManagerStorageTest, AnUnreadableStoredProfileIsKeptAsideAndThePriceListUsed) {
    EconomyWorld w;
    // Encrypted under a different password of valid length, so the text is well formed but does
    // not read as a profile under the test password.
    const std::string unreadable = *VelkoraAES::AesEncrypt(R"({"coins":900})", "Some0OtherSecret");
    w.store->SetString(StoredProfile::Key, unreadable);

    engine::LogCapture log;
    PriceManager& prices = w.AddPriceManager();

    EXPECT_EQ(prices.coins(), 500);
    EXPECT_EQ(log.Count("the stored profile cannot be read"), 1);
    EXPECT_EQ(w.store->GetString(PriceManager::UnreadableProfileKey), unreadable);
    // This change writes a new profile under the normal key; the copy set aside must come through
    // it unchanged.
    prices.AddCoins(5);
    EXPECT_EQ(w.store->GetString(PriceManager::UnreadableProfileKey), unreadable);
    EXPECT_FALSE(w.store->HasUnsavedChanges());
}

TEST_F(PriceManagerStorageTest, AStoredBalanceThatIsNoBalanceKeepsTheProfileAsideBeforeAnyWrite) {
    struct Case {
        const char* coins; // the stored JSON value
        bool kept;         // read as the balance; otherwise kept aside
    };
    // The edges of what counts as a balance: whole numbers from 0 to 2147483647 are read. One
    // more, 2147483648, no longer fits a 32-bit int, and the longest numbers do not fit 64 bits
    // either, so a value that wrapped round would show up here. "500.0" is refused although it
    // equals a whole number, because it is written with a fraction.
    const Case cases[] = {
        {"0", true},
        {"100000000", true},
        {"2147483647", true},
        {"-1", false},
        {"-2147483648", false},
        {"2147483648", false},
        {"18446744073709551615", false},
        {"18446744073709551616", false},
        {"-9223372036854775809", false},
        {"1e30", false},
        {"12.5", false},
        {"500.0", false},
        {"\"500\"", false},
        {"null", false},
        {"true", false},
        {"[500]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        std::filesystem::remove(StoreFile());
        EconomyWorld w(StoreFile());
        const std::string json = std::string(R"({"coins":)") + c.coins + R"(,"elements":[]})";
        const std::string stored = *VelkoraAES::AesEncrypt(json, test::kTestPassword);
        w.store->SetString(StoredProfile::Key, stored);
        // Saved before the service starts, so the file already holds the profile that has to be
        // kept aside.
        ASSERT_TRUE(w.store->Save().ok);

        engine::LogCapture log;
        PriceManager& prices = w.AddPriceManager();

        if (c.kept) {
            // Compared as text, so a balance that was clamped or rounded would fail.
            EXPECT_EQ(std::to_string(prices.coins()), c.coins);
            EXPECT_FALSE(w.store->HasKey(PriceManager::UnreadableProfileKey));
            EXPECT_EQ(log.Count("cannot be read"), 0);
            continue;
        }
        EXPECT_EQ(prices.coins(), 500);
        EXPECT_EQ(log.Count("the stored profile cannot be read (its balance"), 1);
        // Aside on disk before the first change rewrites "PlayerProfile".
        engine::Store durable(StoreFile());
        EXPECT_EQ(durable.GetString(PriceManager::UnreadableProfileKey), stored);
        prices.AddCoins(5);
        EXPECT_EQ(w.store->GetString(PriceManager::UnreadableProfileKey), stored);
        EXPECT_EQ(w.StoredJson(), engine::json::ToJson(prices.playerProfile));
    }
}

TEST_F(PriceManagerStorageTest, WithoutAPasswordTheProfileStaysInMemoryAndSpendsAreRefused) {
    EconomyWorld w;
    // Without settings there is no password to encrypt with, so the profile cannot be stored.
    w.world.SetService<engine::Settings>(nullptr);
    engine::LogCapture log;
    PriceManager& prices = w.AddPriceManager();

    EXPECT_TRUE(prices.AddCoins(5));
    EXPECT_EQ(prices.coins(), 505);
    // Slimy-2 costs 100 and 505 coins are there, so the refusal comes from the missing password
    // and not from the price. The balance must stay untouched.
    EXPECT_FALSE(prices.BoughtElementByCost("Slimy-2"));
    EXPECT_EQ(prices.coins(), 505);
    EXPECT_FALSE(w.store->HasKey(StoredProfile::Key));
    // Reported once, although the start, the added coins and the refused purchase all ran without
    // a password.
    EXPECT_EQ(log.Count("\"profilePassword\""), 1);
}

} // namespace
} // namespace plimmo
