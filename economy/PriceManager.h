#pragma once
// PriceManager: the economy service. One scene object of the main scene, kept across scene loads and
// registered as a service of its World, so code finds it with world.Service<PriceManager>(). It owns
// the player's Profile (the balance and, per slime and item, its price and lock state), keeps it
// enciphered under "PlayerProfile" in the key-value store, brings a stored profile to the build's
// prices, tells listeners about every change of the balance, and runs the coin gates (buying, counted
// ads, the multiplayer fee) and the two day offers.
//
// Sections: types and events, scene values, balance, look-ups, gates, day offers.
//
// Made by the main scene with `playerProfile` set to the build's price list (DefaultProfile) before it
// wakes. Lifecycle:
//   Awake     the first one registers itself as the World's service: reads the stored profile over
//             the price list and migrates it (ProfileMigration), writes "MultiBack" = -1, and is kept
//             across scene loads; any later one (the main scene loaded again) destroys its own object.
//             Both start the analytics readiness check.
//   Update    once the analytics service answered: turns collection on (30-minute sessions) and raises
//             OnAnalyticsReady, or logs that it is not available.
//   pause, quit, destroy   flush coin changes that were batched; destroying the registered one also
//             removes the service, so nobody finds a destroyed service.
// Services used through its World: engine::Store, engine::Settings ("profilePassword"), engine::Clock,
// engine::Random, engine::AnalyticsServices. Without a store or password the profile lives in memory
// only (one log line) and spends are refused, since they could not be kept.
//
// Coins are never lost: every change of the profile is written and flushed before any listener hears
// of it; only the coin drip (CoinFlush::Batched) reaches the disk in batches and on pause and quit. A
// spend whose flush fails is undone and refused. The balance never goes below 0 and never overflows.
//
// Main thread only, except the readiness continuation, which runs on the analytics service's thread
// and writes the `firebaseReady` atomic (and an atomic it owns) and nothing else.

#include "core/AnalyticsReadiness.h"
#include "core/DayWindows.h"
#include "core/StoreKeys.h"
#include "economy/Profile.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Store;
}

namespace plimmo {

class PriceManager : public engine::Component, public DayWindowsSource {
public:
    // ---- types and events
    enum class ItemType { Emoji = 0, Avatar = 1, Message = 2, FingerAction = 3 };
    // 1 is never produced; callers that meet it treat it as unlocked.
    enum class ElementState { Unlocked = 0, CostLocked = 2, ActionLocked = 3 };
    // When a balance change reaches the disk: at once, or with the next batch (the coin drip).
    enum class CoinFlush { Now, Batched };
    using MyEvent = engine::Event<int>;

    // The analytics-ready flag every analytics caller tests; the same atomic as AnalyticsReadiness's.
    static std::atomic<bool>& firebaseReady;

    static constexpr std::string_view PlimmoOfTheDayKey = StoreKeys::PlimmoOfTheDay;
    // Where a stored profile that cannot be read is kept, so that no later write replaces it: one that
    // does not decipher or parse, or whose balance is no balance (negative, fractional, beyond the
    // largest int, not a number).
    static constexpr std::string_view UnreadableProfileKey = StoreKeys::PlayerProfileUnreadable;
    static constexpr int kBatchedChangesPerFlush = 10;

    // Raised with the new balance after every change of it.
    MyEvent OnCoinsChanged;
    // Raised after a slime was bought with coins.
    engine::Event<> OnBoughtElement;
    // Raised once, on the main thread, when the analytics service is ready.
    engine::Event<> OnAnalyticsReady;

    // ---- scene values
    // The build's price list until Awake replaces it by the stored profile. Other subsystems read its
    // item lists; change it only through the operations below, which store every change.
    Profile playerProfile;
    bool hasPlimmoOfTheDay = true;
    bool hasBonusCoins = true;
    int bonusCoins = 500; // nothing reads it

    // ---- balance
    int coins() const { return playerProfile.coins; }
    const std::vector<CostElement>& elements() const { return playerProfile.elements; }
    // Adds a signed amount. A grant saturates at the largest balance; a negative amount is a spend,
    // refused (false) when the balance cannot cover it. Writes, flushes (unless batched), then raises
    // OnCoinsChanged. Adding 0 changes nothing.
    bool AddCoins(int addedCoins, CoinFlush flush = CoinFlush::Now);
    // AddCoins for amounts that come from outside (server rewards, remote values): a negative amount
    // is refused with one log line instead of being taken from the balance.
    bool GrantCoins(int amount, CoinFlush flush = CoinFlush::Now);
    // Writes the stored form, without a flush. False (logged) when there is no store or password.
    bool SetProfile();
    // SetProfile and a flush of the store.
    bool SaveProfile();

    // ---- look-ups
    // A copy of the first element with that identifier (its listener lists shared with the stored
    // one). Unknown id: a warning and a new empty element each time, which belongs to no list.
    CostElement GetCostElement(const std::string& id) const;
    // The item of that kind, or none (an error logged). The pointer is valid until the profile is
    // replaced or its lists change.
    const CostItem* GetCostItem(const std::string& identifier, ItemType itemType) const;

    // ---- gates
    // CostLocked while a price is unpaid, else ActionLocked while ads are still to watch, else
    // Unlocked; an unknown id is Unlocked. `element` (out, optional) receives GetCostElement(id).
    ElementState GetElementState(const std::string& id, CostElement* element = nullptr) const;
    // Pays the slime's price: false when unknown, already bought or open, or the balance is short.
    bool BoughtElementByCost(const std::string& id);
    // Pays an item's price: false when unknown, already bought, or the balance is short.
    bool BoughtItemByCost(const std::string& identifier, ItemType item);
    // Counts one watched rewarded ad towards the slime; true when the slime is now open. Ads count
    // whether or not its price is paid, but they never pay the price.
    bool AddCustomAction(const std::string& id);
    // The multiplayer fee (always 25): false, and nothing changes, when the balance is short.
    bool TriedToPlay(int cost);
    // Copies of the elements that are not Unlocked, in profile order.
    std::vector<CostElement> GetLockItems() const;

    // ---- day offers
    // Today's slime of the day ("" when the feature is off or no slime is locked), stored under "PD"
    // as identifier "^" local short date. A stored pick that is malformed, of another day, unknown or
    // open by now is replaced by a uniform draw among the locked slimes.
    std::string GetPlimmoOfTheDay();
    // True once per UTC day, and only when there is a slime of the day to offer; records the day.
    bool CanOpenFreeItemOfTheDay();
    // True once per UTC day while the coins-of-the-day feature is on; records the day.
    bool HasBonusCoin();
    // The two windows of the backend's local-push schedule (filled by its reply handler).
    DayWindows& dayWindows() override { return dayWindows_; }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::Store* KeyValueStore() const;
    std::optional<std::string> Password() const;
    void LoadStoredProfile();
    void KeepUnreadable(engine::Store& store, const std::string& stored, const std::string& problem);
    void StartReadinessCheck();
    void FinishReadiness(int answer);

    CostElement* FindElement(const std::string& id);
    CostItem* FindItem(const std::string& identifier, ItemType itemType);
    // Writes and flushes; false (logged) when either fails.
    bool Commit();
    // Commit, or on failure puts `before` back and answers false.
    bool CommitSpend(const Profile& before);
    bool Spend(int amount);
    bool Grant(int amount, CoinFlush flush);
    void FlushBatched();
    void SendSpendEvent(const std::string& item, int cost) const;

    std::optional<std::string> TodayText(bool local) const;
    std::optional<std::string> StoredPickFor(const std::string& today,
                                             const std::vector<CostElement>& locked);
    bool TakeDayOffer(bool enabled, std::string& lastDay, bool needsPick);

    DayWindows dayWindows_;
    // Written by the readiness continuation: 0 until it answers, then kReady or kUnavailable.
    std::shared_ptr<std::atomic<int>> readinessAnswer_ = std::make_shared<std::atomic<int>>(0);
    bool readinessHandled_ = false;
    int batchedChanges_ = 0;
    mutable bool reportedNoStorage_ = false;
};

} // namespace plimmo
