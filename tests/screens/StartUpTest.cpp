// Start-up of the main scene's UI to its landing screen, and the first look at the home screen.

#include "core/PlimmoApp.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/AppUIManager.h"
#include "screens/HomePanel.h"
#include "screens/PlimmoButton.h"
#include "screens/PlimmoCategoryHolder.h"
#include "tests/screens/ScreensWorld.h"

#include <gtest/gtest.h>

namespace plimmo::test {
namespace {

TEST(StartUpTest, AFreshInstallLandsOnHomeWithTheTermsAndNoWelcomeSlime) {
    ScreensWorld s;
    s.Start({}, false);
    EXPECT_TRUE(s.Shown("Pages/HomePanel"));
    EXPECT_TRUE(s.Shown("TermsPanel"));
    EXPECT_FALSE(s.Shown("LoadingPanel"));
    EXPECT_FALSE(s.Shown("InGamePanel"));
    EXPECT_FALSE(s.ui().slimeOpen());
    // The fallback -5 is a value these keys are not expected to hold, so each check proves that
    // start-up stored the key, which a fallback of 0 or -1 would hide.
    EXPECT_EQ(s.store->GetInt("ShowWelcomeSlime", -5), 0);
    EXPECT_EQ(s.store->GetInt("FBMulti", -5), -1);
    EXPECT_EQ(s.store->GetInt("MultiBack", -5), -1);
    EXPECT_TRUE(s.ui().landingPage());
}

TEST(StartUpTest, TheCoinCounterShowsTheBalanceAndFollowsItsChanges) {
    ScreensWorld s;
    s.Start({}, false);
    auto* counter = s.Ui("Header/CoinsHolder/Amount/CoinText").GetComponent<engine::Text>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->text(), std::to_string(s.prices().coins()));
    s.prices().AddCoins(37);
    // No frame runs between the change and this check, so the counter has to follow the change
    // event itself and not a per-frame refresh. Starting from 500 coins, it reads 537 here.
    EXPECT_EQ(counter->text(), std::to_string(s.prices().coins()));
}

TEST(StartUpTest, HomeShowsEveryCatalogueCategoryButTrendingInViewOrderWithItsSlimes) {
    ScreensWorld s;
    s.Start({}, false);
    const auto rows = s.ui()._homePanel->Rows();
    // The built-in catalogue: trending (not shown), then twelve categories with view orders 0 to 11.
    ASSERT_EQ(rows.size(), 12u);
    const std::vector<std::string> expected = {"Slimy",  "Liquid",    "Flowy",       "Desserts",
                                               "Fruits", "Shapes",    "Space",       "Sports",
                                               "Bread",  "Christmas", "MagicPlimmo", "PokeMe"};
    for (size_t i = 0; i < rows.size(); ++i) {
        // Row i has to hold the category with view order i, so this checks the order as well as
        // the names.
        EXPECT_EQ(rows[i]->GetCategories().name, expected[i]) << "row " << i;
        // Every slime of the category needs a card; a skipped or doubled one makes the counts
        // differ.
        EXPECT_EQ(rows[i]->Cards().size(), rows[i]->GetCategories().slimes.size()) << "row " << i;
        EXPECT_NE(rows[i]->GetCategories().identifier, "trending");
    }
    PlimmoButton* earth = s.HomeCard("Planets-1");
    ASSERT_NE(earth, nullptr);
    EXPECT_EQ(earth->_infoJson.ShapeName, "Earth");
    EXPECT_TRUE(earth->_infoJson.deafult);
}

TEST(StartUpTest, ACardShowsItsPriceOrItsAdsBadgeAndAFreeCardNeither) {
    ScreensWorld s;
    s.Start({}, false);
    struct Case {
        const char* id;
        bool cost, ads;
    };
    // The build's price list: Planets-1 free, Planets-5 150 coins, Planets-6 two ads.
    for (const Case c :
         {Case{"Planets-1", false, false}, Case{"Planets-5", true, false}, Case{"Planets-6", false, true}}) {
        PlimmoButton* card = s.HomeCard(c.id);
        ASSERT_NE(card, nullptr) << c.id;
        engine::GameObject* badge = card->gameObject().Find("CostBadge");
        // A badge that does not exist and one that is switched off both count as not shown. For
        // Planets-6 either satisfies cost = false, while ads = true requires an AdsHolder that
        // exists and is active.
        EXPECT_EQ(badge != nullptr && badge->activeSelf(), c.cost) << c.id;
        engine::GameObject* ads = card->gameObject().Find("AdsHolder");
        EXPECT_EQ(ads != nullptr && ads->activeSelf(), c.ads) << c.id;
    }
    EXPECT_EQ(s.HomeCard("Planets-5")->_plimmoCostDisplay->text(), "150");
}

TEST(StartUpTest, TheDefaultCurrentSlimeIsARecordWhateverTheAppRootLeftThere) {
    struct Case {
        const char* what;
        const char* stored; // nullptr: absent
        const char* shape;  // the current slime's shape afterwards
    };
    const Case cases[] = {
        {"absent", nullptr, "Liquid1"},
        {"empty", "", "Liquid1"},
        {"not a record", "{not json", "Liquid1"},
        {"a record", R"({"ShapeName":"Heart","ID":"Shapes-1"})", "Heart"},
    };
    for (const Case& c : cases) {
        auto store = std::make_shared<engine::Store>(engine::Store::InMemory());
        // A null entry leaves the key absent, which is a different case from storing an empty
        // string.
        if (c.stored) store->SetString("NPlimmo", c.stored);
        ScreensWorld s(store);
        // Build without Start: the record has to be valid as soon as the scene has been built,
        // before any frame runs.
        s.Build({}, false);
        PlimmoJson current;
        // Whatever was stored, the key must parse now. Text such as "{not json" is replaced by the
        // default Liquid1, while a readable record is kept, so Heart stays Heart.
        ASSERT_TRUE(engine::json::FromJson(store->GetString("NPlimmo"), current)) << c.what;
        EXPECT_EQ(current.ShapeName, c.shape) << c.what;
    }
}

TEST(StartUpTest, StartingUpAgainAddsNoSecondCoinListenerAndOverlapsNothing) {
    ScreensWorld s;
    s.Start({}, false);
    // Taken after one complete start-up as the baseline, so the test compares before and after and
    // does not depend on how many listeners or rows there are.
    const int listeners = s.prices().OnCoinsChanged.listenerCount();
    const size_t rows = s.ui()._homePanel->Rows().size();

    // Two more starts at once: the second waits for the first and builds nothing of its own.
    engine::RoutineHandle first = s.ui().StartRoutine(s.ui().Init());
    engine::RoutineHandle second = s.ui().StartRoutine(s.ui().Init());
    // Both routines have to end: if the waiting one never noticed that the first was done, this
    // would run out of frames and fail.
    ASSERT_TRUE(s.RunUntil([&] { return !first.IsRunning() && !second.IsRunning(); }));

    // A listener added again by a repeated Init would raise this count and make the counter react
    // twice to each change of the balance.
    EXPECT_EQ(s.prices().OnCoinsChanged.listenerCount(), listeners);
    // Home's rows are replaced, not doubled.
    EXPECT_EQ(s.ui()._homePanel->Rows().size(), rows);
}

} // namespace
} // namespace plimmo::test
