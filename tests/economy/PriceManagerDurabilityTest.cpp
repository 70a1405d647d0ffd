/*
 * Checks the order of saving and announcing in PriceManager, and what happens when a save fails.
 * The operations are split in two tables because a failed flush treats them differently: a spend
 * is rolled back and reports failure, a grant stays in the profile and in the store and reports
 * success. Each operation runs in a new world with its own folder, so none sees the balance or the
 * file of another.
 */
#include "economy/PriceManager.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "tests/economy/EconomyWorld.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace plimmo {
namespace {

using Item = PriceManager::ItemType;

// The run function returns true when the operation did its work, whatever the wrapped method
// itself returns.
struct Operation {
    const char* name;
    std::function<bool(PriceManager&)> run;
};

const std::vector<Operation>& Spends() {
    // The static table is built once, so the returned reference stays good and begin() and end()
    // from separate calls belong to the same vector.
    static const std::vector<Operation> spends = {
        {"buying a slime", [](PriceManager& p) { return p.BoughtElementByCost("Slimy-4"); }},
        {"buying an item", [](PriceManager& p) { return p.BoughtItemByCost("emoji2", Item::Emoji); }},
        {"the multiplayer fee", [](PriceManager& p) { return p.TriedToPlay(25); }},
        {"a charge", [](PriceManager& p) { return p.AddCoins(-25); }},
    };
    return spends;
}

const std::vector<Operation>& Grants() {
    static const std::vector<Operation> grants = {
        {"an ad reward", [](PriceManager& p) { return p.AddCoins(25); }},
        {"a daily reward", [](PriceManager& p) { return p.GrantCoins(30); }},
        {"a counted ad", [](PriceManager& p) { return !p.AddCustomAction("Slimy-4"); }},
    };
    return grants;
}

// Records, for every listener call, what a fresh connection reads from the file at that moment.
struct DurableListener {
    DurableListener(PriceManager& prices, std::filesystem::path file) : file_(std::move(file)) {
        // The lambda holds this object's address, so a listener must stay where it was made while
        // its subscriptions live.
        auto record = [this] { seen.push_back(test::EconomyWorld::DurableJson(file_)); };
        // The card is a copy, but it holds its events by pointer, so subscribing through it still
        // reaches the events raised for Slimy-4. The counted ad changes no coins and depends on
        // this.
        const CostElement card = prices.GetCostElement("Slimy-4");
        subscriptions.push_back(prices.OnCoinsChanged.Subscribe([record](int) { record(); }));
        subscriptions.push_back(prices.OnBoughtElement.Subscribe(record));
        subscriptions.push_back(card.OnUnlocked->Subscribe([record](bool) { record(); }));
        subscriptions.push_back(card.OnCustomAction->Subscribe([record](int, int) { record(); }));
    }
    std::vector<std::optional<std::string>> seen;
    std::vector<engine::Subscription> subscriptions;

private:
    std::filesystem::path file_;
};

TEST(PriceManagerDurabilityTest, EveryChangeIsOnDiskBeforeAnyListenerHearsOfIt) {
    std::vector<Operation> all = Spends();
    all.insert(all.end(), Grants().begin(), Grants().end());
    for (const Operation& op : all) {
        SCOPED_TRACE(op.name);
        engine::test::TempDataFolder files;
        const auto file = files.Path() / "store.db";
        test::EconomyWorld w(file);
        PriceManager& prices = w.AddPriceManager();
        DurableListener listener(prices, file);

        ASSERT_TRUE(op.run(prices));

        // Without this check an operation that raised no event would pass the loop below with
        // nothing compared.
        ASSERT_FALSE(listener.seen.empty());
        // Taken after the operation has finished. Each snapshot must equal this final state, so a
        // listener called between two partial saves would fail the test, and so would a file with
        // no profile in it yet.
        const std::string now = engine::json::ToJson(prices.playerProfile);
        for (const auto& seen : listener.seen)
            EXPECT_EQ(seen, now);
    }
}

TEST(PriceManagerDurabilityTest, ASpendThatCannotBeKeptIsUndoneAndNobodyHearsOfIt) {
    for (const Operation& op : Spends()) {
        SCOPED_TRACE(op.name);
        engine::test::TempDataFolder files;
        // A plain file now stands where the store would need a folder.
        std::ofstream(files.Path() / "plain-file") << "x";
        engine::LogCapture log;
        // A store whose folder is a file: every flush fails.
        test::EconomyWorld w(files.Path() / "plain-file" / "store.db");
        PriceManager& prices = w.AddPriceManager();
        const std::string before = engine::json::ToJson(prices.playerProfile);
        int heard = 0;
        auto coins = prices.OnCoinsChanged.Subscribe([&](int) { ++heard; });
        auto bought = prices.OnBoughtElement.Subscribe([&] { ++heard; });

        EXPECT_FALSE(op.run(prices));

        // Comparing the whole profile covers more than the coins: a slime marked as paid or an
        // item left as bought would show too.
        EXPECT_EQ(engine::json::ToJson(prices.playerProfile), before);
        EXPECT_EQ(heard, 0);
        EXPECT_EQ(w.events->Count("spend_virtual_currency"), 0);
        EXPECT_TRUE(log.Contains("the spend was undone"));
    }
}

TEST(PriceManagerDurabilityTest, AGrantThatCannotBeFlushedIsKeptForTheNextFlush) {
    for (const Operation& op : Grants()) {
        SCOPED_TRACE(op.name);
        engine::test::TempDataFolder files;
        std::ofstream(files.Path() / "plain-file") << "x";
        engine::LogCapture log;
        test::EconomyWorld w(files.Path() / "plain-file" / "store.db");
        PriceManager& prices = w.AddPriceManager();
        // A copy, not a reference, since the grant is about to change the live profile.
        const Profile before = prices.playerProfile;

        EXPECT_TRUE(op.run(prices));

        EXPECT_NE(engine::json::ToJson(prices.playerProfile), engine::json::ToJson(before));
        // StoredJson reads through the world's own store, so it finds the value that was set there
        // although the flush to the file failed. That value is what a later flush can still write.
        EXPECT_EQ(w.StoredJson(), engine::json::ToJson(prices.playerProfile));
        EXPECT_TRUE(log.Contains("the profile could not be flushed"));
    }
}

} // namespace
} // namespace plimmo
