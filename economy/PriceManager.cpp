/*
 * Keeps the player's profile: the coin balance, what is bought or opened and the day offers. Awake
 * replaces the build's price list with the stored profile if one can be read; from then on changes
 * are made in playerProfile and written through SetProfile, which encodes the whole profile, and
 * Commit, which also flushes the store. Grants stay in memory when writing fails, whereas spends
 * are rolled back. Events are raised after the write, so listeners see the final state. The
 * analytics answer arrives on another thread and is passed to Update through atomics.
 */
#include "economy/PriceManager.h"

#include "core/Debugger.h"
#include "core/StoreKeys.h"
#include "economy/ProfileMigration.h"
#include "economy/StoredProfile.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/AnalyticsServices.h"
#include "engine/store/Store.h"
#include "engine/time/Clock.h"
#include "engine/time/Culture.h"
#include "engine/time/Random.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace plimmo {

// Another name for the flag in AnalyticsReadiness, so a change through either name is seen through
// both.
std::atomic<bool>& PriceManager::firebaseReady = AnalyticsReadiness::firebaseReady;

namespace {

// Both answers must differ from 0, which Update reads as "no answer yet".
constexpr int kReady = 1;
constexpr int kUnavailable = 2;
constexpr int kSessionTimeoutSeconds = 30 * 60;
// Compared with std::string::size, so it counts bytes: a character outside ASCII takes more than
// one of them.
constexpr size_t kPasswordBytes = 16;

using ElementState = PriceManager::ElementState;

// The price is tested before the ads. A slime costing 100 with 2 ads is CostLocked until bought,
// then ActionLocked at 0 and 1 ads, then Unlocked at 2. A default element (cost 0, no ads) comes
// out as Unlocked, which is what makes a slime without an element open.
ElementState StateOf(const CostElement& element) {
    if (element.cost > 0 && !element.bought && !element.unlocked) return ElementState::CostLocked;
    if (element.currentAction < element.customAction) return ElementState::ActionLocked;
    return ElementState::Unlocked;
}

// Open means both gates passed; a counted ad alone never pays a price.
bool IsOpen(const CostElement& element) {
    const bool pricePaid = element.cost <= 0 || element.bought;
    return pricePaid && element.currentAction >= element.customAction;
}

// Sums in 64 bits and clamps to 0..2147483647, so 2147483600 + 100 gives 2147483647 in place of an
// overflow, and a negative sum gives 0.
int SaturatingAdd(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

std::string WithUnderscores(std::string text) {
    std::replace(text.begin(), text.end(), '-', '_');
    return text;
}

void LogMissingElement(const std::string& id) {
    Debugger::LogWarning("The element of id = " + id + " was not found!");
}

} // namespace

// ---- creation and lifecycle

void PriceManager::Awake() {
    if (PriceManager* registered = world().Service<PriceManager>(); registered && registered != this) {
        // The main scene brings a new service with every load; the first one stays.
        world().Destroy(gameObject());
    } else {
        // The World only refers to it: the scene object owns the component.
        world().SetService(std::shared_ptr<PriceManager>(std::shared_ptr<PriceManager>(), this));
        // playerProfile must hold the build's price list by now: it is both the fallback and the
        // reference for the stored data.
        LoadStoredProfile();
        if (engine::Store* store = KeyValueStore()) store->SetInt(StoreKeys::MultiBack, -1);
        world().DontDestroyOnLoad(gameObject());
    }
    StartReadinessCheck();
}

void PriceManager::LoadStoredProfile() {
    engine::Store* store = KeyValueStore();
    if (!store) return;
    const std::string stored = store->GetString(StoredProfile::Key);
    if (stored.empty()) return; // first run: the price list is the profile until its first change
    const std::optional<std::string> password = Password();
    if (!password) return;
    // Copied before the stored profile overwrites it, because the migration below still needs the
    // build's prices to compare with. When decoding fails, playerProfile has not been touched and
    // stays the price list.
    const Profile build = playerProfile;
    std::string problem;
    std::optional<Profile> read = StoredProfile::Decode(stored, *password, build, &problem);
    if (!read) {
        KeepUnreadable(*store, stored, problem);
        return;
    }
    playerProfile = std::move(*read);
    ProfileMigration::Apply(playerProfile, build);
}

void PriceManager::KeepUnreadable(engine::Store& store, const std::string& stored,
                                  const std::string& problem) {
    // The text may still be readable under another password, or be mended by hand; the next write
    // must not destroy it.
    store.SetString(UnreadableProfileKey, stored);
    const engine::SaveResult saved = store.Save();
    engine::Log::Error("PriceManager: the stored profile cannot be read (" + problem + "); " +
                       (saved.ok ? "it was kept under \"" + std::string(UnreadableProfileKey) + "\""
                                 : "keeping it aside failed (" + saved.message + ")") +
                       " and the build's price list is used");
}

void PriceManager::StartReadinessCheck() {
    auto* services = world().Service<engine::AnalyticsServices>();
    if (!services || !services->events) return;
    // Runs on the service's thread and may outlive this component: it touches only the two atomics,
    // one static and one it shares.
    services->events->CheckReadyAsync([answer = readinessAnswer_](bool ready) {
        // The shared flag is set before the answer, so once Update sees an answer, firebaseReady
        // already holds the matching value. The answer is captured as a shared pointer to keep it
        // alive if the component goes first.
        firebaseReady.store(ready);
        answer->store(ready ? kReady : kUnavailable);
    });
}

void PriceManager::Update() {
    // The answer is polled here so that OnAnalyticsReady is raised from the component's own update
    // and not on the service's thread; the flag makes that happen once.
    if (readinessHandled_) return;
    const int answer = readinessAnswer_->load();
    if (answer != 0) FinishReadiness(answer);
}

void PriceManager::FinishReadiness(int answer) {
    readinessHandled_ = true;
    if (answer != kReady) {
        Debugger::LogError("PriceManager: the analytics service answered \"unavailable\": its dependencies "
                           "could not all be resolved, so no analytics event is sent");
        return;
    }
    auto* services = world().Service<engine::AnalyticsServices>();
    if (services && services->events) {
        // Collection and the session timeout (30 x 60 = 1800 seconds) are set before the event is
        // raised, so listeners that log at once find both in place.
        services->events->SetCollectionEnabled(true);
        services->events->SetSessionTimeoutSeconds(kSessionTimeoutSeconds);
    }
    OnAnalyticsReady.Raise();
}

void PriceManager::OnApplicationPause(bool paused) {
    // Batched grants are flushed on the way into a pause, since the app may be ended while paused
    // without a further call.
    if (paused) FlushBatched();
}

void PriceManager::OnApplicationQuit() {
    FlushBatched();
}

void PriceManager::OnDestroy() {
    // A duplicate that Awake turned away is not the registered service and must not unregister the
    // first one. The registered one has to clear the entry, because the World's pointer does not
    // own the component and would dangle after it.
    if (world().Service<PriceManager>() != this) return;
    FlushBatched();
    world().SetService<PriceManager>(nullptr);
}

// ---- storage

engine::Store* PriceManager::KeyValueStore() const {
    engine::Store* store = world().Service<engine::Store>();
    // The flag is shared with Password, so at most one line about missing storage is logged per
    // component, whichever cause is met first.
    if (!store && !reportedNoStorage_) {
        reportedNoStorage_ = true;
        engine::Log::Error("PriceManager: no key-value store; the profile lives in memory only");
    }
    return store;
}

std::optional<std::string> PriceManager::Password() const {
    const auto* settings = world().Service<engine::Settings>();
    std::string password = settings ? settings->GetString("profilePassword") : std::string();
    if (password.size() == kPasswordBytes) return password;
    if (!reportedNoStorage_) {
        reportedNoStorage_ = true;
        engine::Log::Error("PriceManager: the setting \"profilePassword\" must be 16 characters; the "
                           "profile lives in memory only");
    }
    return std::nullopt;
}

// Puts the encoded profile into the store without flushing it. False means there is no store, no
// usable password or the encoding failed; in each case the stored text is left as it was.
bool PriceManager::SetProfile() {
    engine::Store* store = KeyValueStore();
    const std::optional<std::string> password = Password();
    if (!store || !password) return false;
    const std::optional<std::string> stored = StoredProfile::Encode(playerProfile, *password);
    if (!stored) return false;
    store->SetString(StoredProfile::Key, *stored);
    return true;
}

bool PriceManager::SaveProfile() {
    return Commit();
}

bool PriceManager::Commit() {
    if (!SetProfile()) return false;
    // The store is certain to exist here, as SetProfile succeeds only with one.
    const engine::SaveResult saved = KeyValueStore()->Save();
    if (!saved.ok) {
        engine::Log::Error("PriceManager: the profile could not be flushed (" + saved.message + ")");
        return false;
    }
    // The whole profile was written, so grants batched earlier are included and the count starts
    // afresh.
    batchedChanges_ = 0;
    return true;
}

// Call it after the spend is applied, with a copy taken before it. On failure the old profile is
// put back and encoded again, so a later flush of the store does not write the undone spend. The
// assignment may invalidate pointers into the profile's lists, so callers must not use theirs
// afterwards. Without storage every spend ends here as refused.
bool PriceManager::CommitSpend(const Profile& before) {
    if (Commit()) return true;
    playerProfile = before;
    SetProfile();
    engine::Log::Error("PriceManager: the spend was undone, since it could not be kept");
    return false;
}

void PriceManager::FlushBatched() {
    if (batchedChanges_ > 0) Commit();
}

// ---- balance

bool PriceManager::AddCoins(int addedCoins, CoinFlush flush) {
    if (addedCoins == 0) return true;
    // The sign is turned in 64 bits because the lowest int has no positive counterpart:
    // -2147483648 becomes 2147483648 and is then capped to 2147483647.
    if (addedCoins < 0)
        return Spend(static_cast<int>(
            std::min<int64_t>(-static_cast<int64_t>(addedCoins), std::numeric_limits<int>::max())));
    return Grant(addedCoins, flush);
}

bool PriceManager::GrantCoins(int amount, CoinFlush flush) {
    if (amount < 0) {
        engine::Log::Warning("PriceManager: a grant of " + std::to_string(amount) +
                             " coins was refused; grants are never negative");
        return false;
    }
    return AddCoins(amount, flush);
}

bool PriceManager::Grant(int amount, CoinFlush flush) {
    playerProfile.coins = SaturatingAdd(playerProfile.coins, amount);
    // A batched grant is still encoded into the store each time; only the flush waits until
    // kBatchedChangesPerFlush grants have gathered. The count rises only when SetProfile
    // succeeded. Pausing, quitting and destruction flush what is left over.
    if (flush == CoinFlush::Now) {
        Commit(); // a failure is logged; the coins stay and reach the disk with the next flush
    } else if (SetProfile() && ++batchedChanges_ >= kBatchedChangesPerFlush) {
        Commit();
    }
    OnCoinsChanged.Raise(playerProfile.coins);
    return true;
}

bool PriceManager::Spend(int amount) {
    if (playerProfile.coins < amount) {
        Debugger::LogWarning("PriceManager: " + std::to_string(amount) + " coins cannot be taken from " +
                             std::to_string(playerProfile.coins));
        return false;
    }
    // The copy must be taken before the balance changes, since it is what a failed commit
    // restores.
    const Profile before = playerProfile;
    playerProfile.coins -= amount;
    if (!CommitSpend(before)) return false;
    OnCoinsChanged.Raise(playerProfile.coins);
    return true;
}

// ---- look-ups

namespace {

// The entry with that identifier in a list of either constness, or none.
template <class List> auto* FindIn(List& list, const std::string& id) {
    // With duplicate identifiers the first entry counts.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.identifier == id; });
    return it == list.end() ? nullptr : &*it;
}

// The return type is deduced, so all branches must yield the same pointer type: the four lists
// have to share one type, and the null for an unlisted value is cast to it. A const profile gives
// a pointer to a const list.
template <class Self> auto* ItemList(Self& profile, PriceManager::ItemType itemType) {
    using Item = PriceManager::ItemType;
    switch (itemType) {
    case Item::Emoji:
        return &profile.emojis;
    case Item::Avatar:
        return &profile.avatars;
    case Item::Message:
        return &profile.messages;
    case Item::FingerAction:
        return &profile.fingerActions;
    }
    return static_cast<decltype(&profile.emojis)>(nullptr);
}

template <class Self>
auto* FindItemIn(Self& profile, const std::string& identifier, PriceManager::ItemType itemType) {
    auto* list = ItemList(profile, itemType);
    auto* found = list ? FindIn(*list, identifier) : nullptr;
    if (!found) Debugger::LogError("Could not find Item" + identifier);
    return found;
}

} // namespace

CostElement* PriceManager::FindElement(const std::string& id) {
    return FindIn(playerProfile.elements, id);
}

CostElement PriceManager::GetCostElement(const std::string& id) const {
    if (const CostElement* found = FindIn(playerProfile.elements, id)) return *found;
    LogMissingElement(id);
    return CostElement{};
}

CostItem* PriceManager::FindItem(const std::string& identifier, ItemType itemType) {
    return FindItemIn(playerProfile, identifier, itemType);
}

const CostItem* PriceManager::GetCostItem(const std::string& identifier, ItemType itemType) const {
    return FindItemIn(playerProfile, identifier, itemType);
}

// ---- gates

PriceManager::ElementState PriceManager::GetElementState(const std::string& id, CostElement* element) const {
    // An unknown id yields a default element after a warning, so it reads as Unlocked and the
    // caller receives that empty element.
    CostElement found = GetCostElement(id);
    const ElementState state = StateOf(found);
    if (element) *element = std::move(found);
    return state;
}

std::vector<CostElement> PriceManager::GetLockItems() const {
    std::vector<CostElement> locked;
    for (const CostElement& element : playerProfile.elements)
        if (StateOf(element) != ElementState::Unlocked) locked.push_back(element);
    return locked;
}

bool PriceManager::BoughtElementByCost(const std::string& id) {
    CostElement* element = FindElement(id);
    if (!element) {
        LogMissingElement(id);
        Debugger::LogWarning("Cannot buy since the element was not found");
        return false;
    }
    // Bought once is bought for good: a slime that still waits for ads is never charged again.
    if (element->bought || element->unlocked) {
        Debugger::LogWarning("The element " + id + " is unlocked.");
        return false;
    }
    // A negative cost counts as free; subtracting it would otherwise add coins.
    const int price = std::max(element->cost, 0);
    if (playerProfile.coins < price) return false;

    // Example: 500 coins, a cost of 300 and 2 ads still to watch. The balance becomes 200 and
    // bought true, but unlocked stays false until AddCustomAction has counted both ads. A free
    // slime takes the same path with price 0, so it too is refused when the profile cannot be
    // written.
    const Profile before = playerProfile;
    playerProfile.coins -= price;
    element->bought = true;
    element->unlocked = IsOpen(*element);
    // The list is taken out now because element may no longer be valid after CommitSpend. Holding
    // the shared pointer also keeps the listeners alive while they are called, even if one of them
    // changes the profile.
    const auto onUnlocked = element->OnUnlocked;
    if (!CommitSpend(before)) return false;

    onUnlocked->Raise(true);
    OnBoughtElement.Raise();
    if (price > 0) {
        OnCoinsChanged.Raise(playerProfile.coins);
        SendSpendEvent(id, price);
    }
    return true;
}

bool PriceManager::BoughtItemByCost(const std::string& identifier, ItemType item) {
    CostItem* entry = FindItem(identifier, item);
    // An empty identifier can match an entry that has none; such an entry is never sold.
    if (!entry || entry->identifier.empty()) {
        Debugger::LogWarning("Cannot buy since the element was not found");
        return false;
    }
    if (entry->bought) {
        Debugger::LogWarning("The element " + identifier + " is unlocked.");
        return false;
    }
    const int price = std::max(entry->cost, 0);
    if (playerProfile.coins < price) return false;

    const Profile before = playerProfile;
    playerProfile.coins -= price;
    entry->bought = true;
    // entry points into the profile and is not used beyond this call, which may replace the lists.
    if (!CommitSpend(before)) return false;

    if (price > 0) {
        OnCoinsChanged.Raise(playerProfile.coins);
        SendSpendEvent(identifier, price);
    }
    return true;
}

// Counts one watched ad and tells whether the slime is open now. With 3 ads needed and a price
// still unpaid, the third ad raises (3, 3) but returns false; once the price is paid the same
// count returns true. Ads beyond the needed number are counted as well.
bool PriceManager::AddCustomAction(const std::string& id) {
    CostElement* element = FindElement(id);
    if (!element) {
        LogMissingElement(id);
        return true; // a slime without an element is open
    }
    element->currentAction = SaturatingAdd(element->currentAction, 1);
    element->unlocked = IsOpen(*element);
    // Everything the event and the result need is copied first, so nothing depends on element once
    // listeners run and may change the profile.
    const auto onCustomAction = element->OnCustomAction;
    const int watched = element->currentAction;
    const int needed = element->customAction;
    const bool open = element->unlocked;
    Commit(); // a failure is logged; the watched ad stays counted in memory

    onCustomAction->Raise(watched, needed);
    return open;
}

bool PriceManager::TriedToPlay(int cost) {
    if (cost < 0) {
        engine::Log::Warning("PriceManager: a fee of " + std::to_string(cost) + " coins was refused");
        return false;
    }
    // Checked ahead of Spend so that a balance too small for the fee gives a quiet false without a
    // warning. A fee of 0 skips Spend altogether and therefore works without storage.
    if (playerProfile.coins < cost) return false;
    return cost == 0 || Spend(cost);
}

void PriceManager::SendSpendEvent(const std::string& item, int cost) const {
    // This one flag holds back both receivers below, the product events included.
    if (!firebaseReady.load()) return;
    const auto* services = world().Service<engine::AnalyticsServices>();
    if (!services) return;
    const std::string name = WithUnderscores(item);
    if (services->events)
        services->events->LogEvent("spend_virtual_currency", {{"item_name", name},
                                                              {"virtual_currency_name", std::string("coins")},
                                                              {"value", static_cast<int64_t>(cost)}});
    if (services->product)
        services->product->LogEvent("bought_item", {{"item", name}, {"cost", static_cast<int64_t>(cost)}});
}

// ---- day offers

std::optional<std::string> PriceManager::TodayText(bool local) const {
    const auto* clock = world().Service<engine::Clock>();
    if (!clock) {
        engine::Log::Error("PriceManager: no clock; the day offers are off");
        return std::nullopt;
    }
    return engine::Culture::ShortDate(local ? clock->LocalNow() : clock->UtcNow());
}

std::optional<std::string> PriceManager::StoredPickFor(const std::string& today,
                                                       const std::vector<CostElement>& locked) {
    // Used without a check: GetPlimmoOfTheDay makes sure of the store before it calls here.
    engine::Store* store = KeyValueStore();
    const std::string stored = store->GetString(PlimmoOfTheDayKey);
    // "blue^D" with D equal to today's text gives the identifier "blue". "^D" has no identifier
    // and "a^b^D" has two carets, so both count as no pick and the caller draws anew.
    const size_t caret = stored.find('^');
    // Anything but "identifier^date" counts as no pick.
    if (caret == std::string::npos || caret == 0 || stored.find('^', caret + 1) != std::string::npos)
        return std::nullopt;
    if (stored.substr(caret + 1) != today) return std::nullopt;
    const std::string id = stored.substr(0, caret);
    const bool stillLocked =
        std::any_of(locked.begin(), locked.end(), [&](const CostElement& e) { return e.identifier == id; });
    if (stillLocked) return id;
    // An identifier that is no longer in the profile needs no clearing here: the next pick
    // overwrites the text.
    if (FindElement(id)) {
        // Opened during the day: today gets another pick.
        store->SetString(PlimmoOfTheDayKey, "");
        store->Save();
    }
    return std::nullopt;
}

std::string PriceManager::GetPlimmoOfTheDay() {
    if (!hasPlimmoOfTheDay) return "";
    engine::Store* store = KeyValueStore();
    const std::optional<std::string> today = TodayText(true);
    if (!store || !today) return "";
    // Taken once and used for both the check of the kept pick and the new draw, so the two agree
    // on what is locked.
    const std::vector<CostElement> locked = GetLockItems();
    if (std::optional<std::string> kept = StoredPickFor(*today, locked)) return *kept;
    if (locked.empty()) return "";

    auto* random = world().Service<engine::Random>();
    if (!random) engine::Log::Warning("PriceManager: no random source; the first locked slime is picked");
    // The index is used unchecked, so Range must leave out its upper bound; the list is known not
    // to be empty here.
    const int index = random ? random->Range(0, static_cast<int>(locked.size())) : 0;
    const std::string& picked = locked[static_cast<size_t>(index)].identifier;
    // The local date is stored with the pick, so repeated calls on one day return the same slime
    // as long as it stays locked.
    store->SetString(PlimmoOfTheDayKey, picked + "^" + *today);
    return picked;
}

// Answers whether an offer is due and uses it up in the same call: a second call on the same UTC
// day returns false. lastDay refers to a field of playerProfile, which is how Commit comes to
// store it; an empty one means the offer was never taken.
bool PriceManager::TakeDayOffer(bool enabled, std::string& lastDay, bool needsPick) {
    if (!enabled) return false;
    const std::optional<std::string> today = TodayText(false);
    if (!today || (!lastDay.empty() && lastDay == *today)) return false;
    // With nothing to offer the day is not used up.
    if (needsPick && GetPlimmoOfTheDay().empty()) return false;
    lastDay = *today;
    Commit(); // a failure is logged; the day stays recorded in memory
    return true;
}

// Despite the question in its name a true answer spends the day's offer, so call it once and keep
// the result. HasBonusCoin works the same way with a day of its own, so neither offer uses up the
// other.
bool PriceManager::CanOpenFreeItemOfTheDay() {
    return TakeDayOffer(hasPlimmoOfTheDay, playerProfile.lastDayOpenedPlimmo, true);
}

bool PriceManager::HasBonusCoin() {
    return TakeDayOffer(hasBonusCoins, playerProfile.lastDayOpenedCoins, false);
}

} // namespace plimmo
