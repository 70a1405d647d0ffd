#pragma once
// EconomyWorld: a headless world with the services PriceManager uses (a store, settings holding a test
// profile password, a manual clock, a seeded random source, recording analytics), and the small price
// list most economy tests start from. Made on a test's stack; a "restart" is a second EconomyWorld
// over the same store file after the first one ended.

#include "economy/PriceManager.h"
#include "economy/Profile.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/store/Store.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Random.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDataFolder.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plimmo::test {

inline constexpr const char* kTestPassword = "Test0Password123";

// 500 coins and one slime of each kind of lock:
//   Slimy-1 free   Slimy-2 100 coins   Slimy-3 two ads   Slimy-4 100 coins and two ads
// Items: the first of each kind free, the second priced (emoji2 50, avatar2 60, finger2 75, message2 25).
Profile PriceList();
CostElement Element(std::string id, int cost, int ads);

class EconomyWorld {
public:
    // storeFile empty: an in-memory store.
    explicit EconomyWorld(const std::filesystem::path& storeFile = {});
    ~EconomyWorld();

    // A root object "PriceManager" with the service, woken with `priceList` as its profile; `setUp`
    // sets further scene values before it wakes.
    PriceManager& AddPriceManager(const Profile& priceList = PriceList(),
                                  const std::function<void(PriceManager&)>& setUp = {});
    // The JSON the store holds under "PlayerProfile", deciphered and stripped; none when absent.
    std::optional<std::string> StoredJson() const;
    // The same, read from the file by a fresh connection: what survives a crash now.
    static std::optional<std::string> DurableJson(const std::filesystem::path& storeFile);

    engine::test::TempDataFolder folder; // for the settings file
    std::shared_ptr<engine::Store> store;
    std::shared_ptr<engine::ManualClock> clock;
    std::shared_ptr<engine::Random> random;
    std::shared_ptr<engine::RecordingAnalytics> events;
    std::shared_ptr<engine::RecordingAnalytics> product;
    engine::test::HeadlessWorld world;
};

} // namespace plimmo::test
