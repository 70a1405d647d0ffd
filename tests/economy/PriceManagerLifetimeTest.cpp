/*
 * Checks who hears the price service, and which service the world finds, as screens and services
 * come and go. CoinScreen subscribes in Awake and writes what it hears through g_heard into the
 * fixture's list, so a test can compare both the names and the order of events. The fixture points
 * g_heard at that list before a test body and clears it afterwards. The service must be in the
 * world before a CoinScreen wakes, because Awake uses the pointer it looks up at once.
 */
#include "economy/PriceManager.h"
#include "engine/scene/GameObject.h"
#include "tests/economy/EconomyWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plimmo {
namespace {

std::vector<std::string>* g_heard = nullptr;

// A screen that shows the balance and one slime card's badges, subscribed the way screens are.
class CoinScreen : public engine::Component {
public:
    // Set after AddComponent returns. The listeners read it through "this" when an event arrives,
    // so a late name still shows in their lines.
    std::string name;

protected:
    void Awake() override {
        PriceManager* prices = world().Service<PriceManager>();
        coins_ = prices->OnCoinsChanged.Subscribe(
            [this](int coins) { g_heard->push_back(name + " coins " + std::to_string(coins)); });
        bought_ = prices->OnBoughtElement.Subscribe([this] { g_heard->push_back(name + " bought"); });
        const CostElement card = prices->GetCostElement("Slimy-4");
        unlocked_ = card.OnUnlocked->Subscribe([this](bool) { g_heard->push_back(name + " card bought"); });
        watched_ = card.OnCustomAction->Subscribe([this](int watched, int needed) {
            g_heard->push_back(name + " card ads " + std::to_string(watched) + "/" + std::to_string(needed));
        });
    }

private:
    // Members, so that the subscriptions end together with the screen: the listeners capture
    // "this" and must not run after it is gone.
    engine::Subscription coins_, bought_, unlocked_, watched_;
};

class PriceManagerLifetimeTest : public ::testing::Test {
protected:
    void SetUp() override { g_heard = &heard; }
    void TearDown() override { g_heard = nullptr; }

    // The main scene: the service and a screen that listens to it.
    void BuildMainScene(engine::World& world) {
        engine::GameObject& object = world.CreateObject("PriceManager");
        // Inactive while the component is added, so that the price list is in place before the
        // service wakes.
        object.SetActive(false);
        auto& prices = object.AddComponent<PriceManager>();
        prices.playerProfile = test::PriceList();
        object.SetActive(true);
        world.CreateObject("Screen").AddComponent<CoinScreen>().name = "screen" + std::to_string(++loads);
    }

    std::vector<std::string> heard;
    int loads = 0;
};

TEST_F(PriceManagerLifetimeTest, AListenerOfADestroyedScreenIsNeverCalled) {
    test::EconomyWorld w;
    w.AddPriceManager();
    engine::GameObject& screen = w.world.CreateObject("Screen");
    screen.AddComponent<CoinScreen>().name = "gone";
    w.world.Destroy(screen);
    w.world.RunFrames(1);

    PriceManager& prices = *w.world.Service<PriceManager>();
    // Together these three calls raise all four events a CoinScreen listens to.
    ASSERT_TRUE(prices.BoughtElementByCost("Slimy-4"));
    prices.AddCustomAction("Slimy-4");
    prices.AddCoins(10);

    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(prices.OnCoinsChanged.listenerCount(), 0);
    EXPECT_EQ(prices.GetCostElement("Slimy-4").OnUnlocked->listenerCount(), 0);
}

TEST_F(PriceManagerLifetimeTest, TheServiceOutlivesSceneLoadsAndOnlyTheCurrentScreenHearsIt) {
    test::EconomyWorld w;
    w.world.RegisterScene(0, "Main", [this](engine::World& world) { BuildMainScene(world); });
    w.world.LoadScene(0);
    w.world.RunFrames(1);
    PriceManager* first = w.world.Service<PriceManager>();
    ASSERT_NE(first, nullptr);
    first->AddCoins(5);

    w.world.LoadScene(0); // the scene brings a second service, which must give way
    w.world.RunFrames(2);
    EXPECT_EQ(w.world.Service<PriceManager>(), first);
    EXPECT_EQ(w.world.FindObjectsOfType<PriceManager>(true).size(), 1u);
    // 500 from the price list plus the 5 added before the reload; a service that started afresh
    // would hold 500.
    EXPECT_EQ(first->coins(), 505);

    heard.clear();
    ASSERT_TRUE(first->BoughtElementByCost("Slimy-4"));
    first->AddCustomAction("Slimy-4");
    // The order is part of the check: the card, then the purchase, then the balance, 505 - 100 =
    // 405. The ad line comes from the separate AddCustomAction call.
    EXPECT_EQ(heard, (std::vector<std::string>{"screen2 card bought", "screen2 bought", "screen2 coins 405",
                                               "screen2 card ads 1/2"}));
}

TEST_F(PriceManagerLifetimeTest, ADestroyedServiceIsNoLongerFoundAndTheNextOneTakesItsPlace) {
    test::EconomyWorld w;
    PriceManager& gone = w.AddPriceManager();
    ASSERT_EQ(w.world.Service<PriceManager>(), &gone);
    w.world.Destroy(gone.gameObject());
    w.world.RunFrames(1);
    EXPECT_EQ(w.world.Service<PriceManager>(), nullptr);

    PriceManager& next = w.AddPriceManager();
    w.world.RunFrames(1); // a service that gave way would be gone by now
    EXPECT_EQ(w.world.Service<PriceManager>(), &next);
    EXPECT_EQ(w.world.FindObjectsOfType<PriceManager>(true).size(), 1u);
}

} // namespace
} // namespace plimmo
