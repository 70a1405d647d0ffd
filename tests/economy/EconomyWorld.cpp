/*
 * Builds the world that economy tests run in and reads back what PriceManager saved. The
 * constructor writes a settings file, loads it and registers the services before a test adds the
 * manager, which finds them through the world. The shared pointers stay public, so a test can move
 * the clock or count events while the service uses the same objects. Reading the profile back
 * takes the store's text through deciphering and a strip of control characters.
 */
#include "tests/economy/EconomyWorld.h"

#include "core/AnalyticsReadiness.h"
#include "core/VelkoraAES.h"
#include "economy/StoredProfile.h"
#include "engine/base/Environment.h"
#include "engine/base/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/services/AnalyticsServices.h"

#include <fstream>

namespace plimmo::test {

// Both a cost and an ad count of 0 make a slime that is open from the start.
CostElement Element(std::string id, int cost, int ads) {
    CostElement element;
    element.identifier = std::move(id);
    element.cost = cost;
    element.customAction = ads;
    return element;
}

Profile PriceList() {
    Profile p;
    p.coins = 500;
    p.elements = {Element("Slimy-1", 0, 0), Element("Slimy-2", 100, 0), Element("Slimy-3", 0, 2),
                  Element("Slimy-4", 100, 2)};
    p.emojis = {{"emoji1", 0}, {"emoji2", 50}};
    p.avatars = {{"avatar1", 0}, {"avatar2", 60}};
    p.fingerActions = {{"finger1", 0}, {"finger2", 75}};
    p.messages = {{"message1", 0}, {"message2", 25}};
    return p;
}

EconomyWorld::EconomyWorld(const std::filesystem::path& storeFile)
    : store(storeFile.empty() ? std::make_shared<engine::Store>(engine::Store::InMemory())
                              : std::make_shared<engine::Store>(storeFile)),
      clock(std::make_shared<engine::ManualClock>(engine::DateTime(2026, 3, 7, 10, 0))),
      random(std::make_shared<engine::Random>(7)), events(std::make_shared<engine::RecordingAnalytics>()),
      product(std::make_shared<engine::RecordingAnalytics>()) {
    // The flag is static and may still be true from an earlier test, so each new world clears it.
    AnalyticsReadiness::firebaseReady = false;
    const std::filesystem::path defaults = folder.Path() / "settings.json";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // Load reads it.
    std::ofstream(defaults) << R"({"profilePassword": ")" << kTestPassword << R"("})";
    auto settings = std::make_shared<engine::Settings>();
    // The user file does not exist and the environment map is empty, so the settings do not depend
    // on the machine running the tests.
    settings->Load(defaults, folder.Path() / "no-user-settings.json", engine::Environment::FromMap({}), {});

    world.SetService(store);
    world.SetService(settings);
    // Registered under the base type, since the services look for a Clock and not for a
    // ManualClock.
    world.SetService<engine::Clock>(clock);
    world.SetService(random);
    auto analytics = std::make_shared<engine::AnalyticsServices>();
    analytics->events = events;
    analytics->product = product;
    world.SetService(analytics);
}

EconomyWorld::~EconomyWorld() {
    // Shuts the world down while the store and the other members are still alive; they are
    // released after this body.
    world.Shutdown();
}

PriceManager& EconomyWorld::AddPriceManager(const Profile& priceList,
                                            const std::function<void(PriceManager&)>& setUp) {
    engine::GameObject& object = world.CreateObject("PriceManager");
    // An inactive object delays the component's waking, so the profile and the values from setUp
    // are in place when SetActive(true) wakes it.
    object.SetActive(false);
    auto& manager = object.AddComponent<PriceManager>();
    manager.playerProfile = priceList;
    // Calling an empty std::function would throw.
    if (setUp) setUp(manager);
    object.SetActive(true);
    return manager;
}

namespace {
std::optional<std::string> Deciphered(const std::string& stored) {
    if (stored.empty()) return std::nullopt;
    std::optional<std::string> plain = VelkoraAES::AesDecrypt(stored, kTestPassword);
    if (!plain) return std::nullopt;
    // The padding bytes have values from 1 to 16, all control characters, so this strip leaves the
    // bare JSON.
    return StoredProfile::RemoveControlCharacters(*plain);
}
} // namespace

std::optional<std::string> EconomyWorld::StoredJson() const {
    return Deciphered(store->GetString(StoredProfile::Key));
}

std::optional<std::string> EconomyWorld::DurableJson(const std::filesystem::path& storeFile) {
    // A new connection sees what has reached the file, while StoredJson also sees values that are
    // set but not yet flushed.
    engine::Store fresh(storeFile);
    return Deciphered(fresh.GetString(StoredProfile::Key));
}

} // namespace plimmo::test
