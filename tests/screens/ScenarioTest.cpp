// The main scene driven as a person would: start-up, the welcome slime, opening slimes from home with
// their coin and ad gates, and closing them again.

#include "core/PlimmoApp.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/AppUIManager.h"
#include "screens/DynamicPopUp.h"
#include "screens/HomePanel.h"
#include "screens/PlimmoButton.h"
#include "screens/UILowerPanel.h"
#include "screens/WatchAdPanel.h"
#include "tests/screens/ScreensWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace plimmo::test {
namespace {

using State = PriceManager::ElementState;

// The shipped price list: Planets-1 (Earth) free, Planets-5 (Jupiter) 150 coins, Planets-6 (Uranus)
// two ads; 500 coins to start.
constexpr const char* kFree = "Planets-1";
constexpr const char* kPriced = "Planets-5";
constexpr const char* kTwoAds = "Planets-6";

// The store lives outside the world, and the world is held by pointer, so a test can replace s
// with a second ScreensWorld over the same store and so start the app again.
class ScenarioTest : public ::testing::Test {
protected:
    // A launch that lands on home with nothing opening by itself.
    void StartOnHome() {
        store->SetInt("accepted-terms", 1);
        store->SetInt("FBMulti", 0);
        s->Start();
        s->RunFrames(60); // the first frame's landing check and the tab bar's slide are over
    }
    bool FadeShown() const { return s->ui()._fadeImage->enabled(); }
    // Returns true at once when no fade is showing, so call it only after the step that starts the
    // fade; otherwise it waits for nothing.
    bool RunUntilFadeEnds() {
        return s->RunUntil([this] { return !FadeShown(); });
    }
    // A tap on a home card; cards further down the list are clicked as a tap on them would.
    void OpenCard(const char* id) {
        PlimmoButton* card = s->HomeCard(id);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on and fails again at its next check.
        ASSERT_NE(card, nullptr) << id;
        card->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    }
    engine::Button& Back() const { return *s->Ui("Header/BackButton 3").GetComponent<engine::Button>(); }
    DynamicPopUp& Dialog() const { return *s->ui()._dynamicPopUp; }
    bool DialogShown() const { return Dialog().gameObject().activeInHierarchy(); }
    std::string DialogText(const char* part) const {
        engine::GameObject* label = AppUIManager::GetTransform(&Dialog().gameObject(), part);
        // A missing label yields a text such as "(no TitleText)", so the comparison in the test
        // fails with a readable message instead of dereferencing null.
        return label ? label->GetComponent<engine::Text>()->text() : std::string("(no ") + part + ")";
    }
    State StateOf(const char* id) const { return s->prices().GetElementState(id); }

    std::shared_ptr<engine::Store> store = std::make_shared<engine::Store>(engine::Store::InMemory());
    std::unique_ptr<ScreensWorld> s = std::make_unique<ScreensWorld>(store);
};

TEST_F(ScenarioTest, TheWelcomeSlimeOpensOnceALaunchThroughTheBlackFadeAndBackReturnsHome) {
    // A fresh install: home with the terms over it; accepting them opens nothing.
    s->Start();
    ASSERT_TRUE(s->Shown("TermsPanel"));
    s->Tap(s->Ui("TermsPanel/Panel/AcceptButton"));
    EXPECT_FALSE(s->Shown("TermsPanel"));
    EXPECT_EQ(store->GetInt("accepted-terms"), 1);
    EXPECT_FALSE(s->ui().slimeOpen());

    // The next launch opens the welcome slime: built at once, the screen changes while it is black.
    s = std::make_unique<ScreensWorld>(store);
    // The assignment above constructed the new world before it destroyed the old one, but the new
    // scene does not exist until this call, so it starts up with the old world already shut down.
    s->Start();
    EXPECT_EQ(s->ShownSlime(), "Earth");
    EXPECT_EQ(store->GetInt("ShowWelcomeSlime"), 1);
    ASSERT_TRUE(FadeShown());
    // RunUntil tests its condition after each single frame, so it stops on the very frame in which
    // the panel appears. That is what makes the check of the fade's alpha below meaningful.
    ASSERT_TRUE(s->RunUntil([&] { return s->Shown("InGamePanel"); }));
    EXPECT_NEAR(s->ui()._fadeImage->color().a, 1.0f, 0.01f) << "the screen is black when it changes";
    EXPECT_FALSE(s->Shown("Pages/HomePanel"));
    EXPECT_FALSE(s->Shown("LowerPanel"));
    ASSERT_TRUE(RunUntilFadeEnds());
    EXPECT_TRUE(s->ui().inGame());
    // The store keeps the current slime as a JSON record, so it is parsed here and not compared as
    // text.
    PlimmoJson current;
    ASSERT_TRUE(engine::json::FromJson(store->GetString("NPlimmo"), current));
    EXPECT_EQ(current.ShapeName, "Earth");

    // Back: the fade runs again and home comes back; the welcome slime does not open again.
    s->Tap(Back());
    ASSERT_TRUE(s->RunUntil([&] { return s->Shown("Pages/HomePanel"); }));
    ASSERT_TRUE(RunUntilFadeEnds());
    // Time for a second opening of the welcome slime to show itself, if returning home started
    // one.
    s->RunFrames(60);
    EXPECT_FALSE(s->Shown("InGamePanel"));
    EXPECT_TRUE(s->Shown("LowerPanel"));
    EXPECT_EQ(s->ShownSlime(), "");
    EXPECT_FALSE(s->ui().slimeOpen());
    EXPECT_FALSE(s->ui().inGame());
}

TEST_F(ScenarioTest, ADoubleTapOnBackClosesOnce) {
    StartOnHome();
    OpenCard(kFree);
    ASSERT_TRUE(RunUntilFadeEnds());
    ASSERT_TRUE(s->ui().inGame());

    Back().onClick.Invoke();
    Back().onClick.Invoke(); // the same frame
    s->RunFrames(3);
    Back().onClick.Invoke(); // during the fade
    // Unlike the direct calls above, this one goes through the input and takes two frames, so both
    // ways of pressing the button are covered while the fade runs.
    s->Tap(Back());
    ASSERT_TRUE(RunUntilFadeEnds());
    s->RunFrames(30);

    // The flush count of the product analytics stands for the number of closes: one real close
    // adds one, and a refused close adds none, as the next test shows.
    EXPECT_EQ(s->product->flushes, 1) << "one close";
    EXPECT_TRUE(s->Shown("Pages/HomePanel"));
    EXPECT_FALSE(FadeShown());
}

TEST_F(ScenarioTest, AClosingWithNoSlimeOpenChangesNothing) {
    StartOnHome();
    // Calls the close directly, without the back button, as no in-game screen is open to press it
    // on.
    s->ui().ClosePlimmo(kFree, "", true, false);
    EXPECT_FALSE(FadeShown());
    EXPECT_EQ(s->product->flushes, 0);
}

TEST_F(ScenarioTest, APricedSlimeAsksToBuyItAndOpensAfterThePurchaseWithTheCoinsTakenOnce) {
    StartOnHome();
    const int coins = s->prices().coins();
    OpenCard(kPriced);
    EXPECT_EQ(s->ShownSlime(), "Jupiter") << "the slime is built behind the dialog";
    ASSERT_TRUE(s->RunUntil([&] { return DialogShown(); }));
    EXPECT_EQ(DialogText("TitleText"), "Buy Item!");
    // The message in the current language, then the price as it is.
    EXPECT_THAT(DialogText("InfoText"),
                ::testing::AllOf(::testing::HasSubstr("buy"), ::testing::EndsWith(" 150 coins?")));
    EXPECT_FALSE(s->ui().inGame());

    // Looked up once and kept, because the later clicks must reach the same button even while the
    // dialog is going away.
    engine::Button& yes = *s->Ui("DynamicPopUp/Panel/OKButton").GetComponent<engine::Button>();
    yes.onClick.Invoke();
    yes.onClick.Invoke(); // a second tap before the dialog has gone
    s->RunFrames(2);
    yes.onClick.Invoke();
    ASSERT_TRUE(s->RunUntil([&] { return !DialogShown(); }));

    // Three clicks, one payment: 500 - 150 leaves 350. If a second click were also charged, the
    // balance would be 200.
    EXPECT_EQ(s->prices().coins(), coins - 150);
    EXPECT_EQ(StateOf(kPriced), State::Unlocked);
    EXPECT_TRUE(s->ui().inGame());
    EXPECT_FALSE(s->ui()._watchAdPanel->shown());
    EXPECT_EQ(s->product->Count("bought_item"), 1);
    EXPECT_EQ(s->ShownSlime(), "Jupiter");
}

TEST_F(ScenarioTest, CancellingThePurchaseClosesTheSlimeAndReturnsHome) {
    StartOnHome();
    OpenCard(kPriced);
    ASSERT_TRUE(s->RunUntil([&] { return DialogShown(); }));
    // The dialog can appear while the opening fade still runs. Letting that fade end first means
    // that the one waited for below belongs to the closing.
    ASSERT_TRUE(RunUntilFadeEnds());
    s->ui()
        .gameObject()
        .Find("DynamicPopUp/Panel/CloseButton")
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
    ASSERT_TRUE(s->RunUntil([&] { return s->Shown("Pages/HomePanel") && !FadeShown(); }));
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(s->ShownSlime(), "");
    EXPECT_EQ(StateOf(kPriced), State::CostLocked);
    EXPECT_EQ(s->prices().coins(), 500);
}

TEST_F(ScenarioTest, WithTooFewCoinsAHomeCardOpensTheNotEnoughCoinsPopUpWhoseCloseClosesTheSlime) {
    StartOnHome();
    // Leaves 500 - 400 = 100 coins, which is below the price of 150, so the card takes the other
    // branch and shows the pop-up instead of the buy dialog.
    ASSERT_TRUE(s->prices().AddCoins(-400));
    OpenCard(kPriced);
    ASSERT_TRUE(s->RunUntil([&] { return s->ui()._watchAdPanel->shown(); }));
    EXPECT_FALSE(DialogShown()) << "no buy dialog";
    s->ui()._watchAdPanel->closeButton->onClick.Invoke();
    ASSERT_TRUE(s->RunUntil([&] { return s->Shown("Pages/HomePanel") && !FadeShown(); }));
    EXPECT_EQ(s->ShownSlime(), "");
    EXPECT_EQ(s->prices().coins(), 100);
}

TEST_F(ScenarioTest, ASlimeThatNeedsTwoAdsOpensOnlyAfterTheSecondAd) {
    StartOnHome();
    OpenCard(kTwoAds);
    ASSERT_TRUE(s->RunUntil([&] { return DialogShown(); }));
    EXPECT_EQ(DialogText("TitleText"), "Watch Ads");
    // The same button serves both ads, so the reference is taken once and used again after the
    // dialog has come back.
    engine::Button& watch = *s->Ui("DynamicPopUp/Panel/OKButton").GetComponent<engine::Button>();

    // The test plays the ad network's part: an ad becomes ready, and later ends, only when the
    // test says so. Loading has to finish before the click that shows the ad, and again before the
    // second one.
    ASSERT_TRUE(s->ads->FinishLoading());
    watch.onClick.Invoke();
    ASSERT_TRUE(s->ads->WatchToEnd());
    s->RunFrames(10);
    EXPECT_TRUE(DialogShown()) << "one ad of two: the dialog comes back";
    EXPECT_FALSE(s->ui().inGame());
    // One ad of two changes no state that the price list reports: the slime stays ActionLocked
    // until the second ad has been watched, and only then becomes Unlocked.
    EXPECT_EQ(StateOf(kTwoAds), State::ActionLocked);
    EXPECT_EQ(s->ShownSlime(), "Uranus");

    ASSERT_TRUE(s->ads->FinishLoading());
    watch.onClick.Invoke();
    ASSERT_TRUE(s->ads->WatchToEnd());
    ASSERT_TRUE(s->RunUntil([&] { return !DialogShown(); }));
    EXPECT_TRUE(s->ui().inGame());
    EXPECT_EQ(StateOf(kTwoAds), State::Unlocked);
    EXPECT_EQ(s->ads->shows, 2);
    EXPECT_EQ(s->ShownSlime(), "Uranus");
}

TEST_F(ScenarioTest, AnAdClosedBeforeItsEndClosesTheDialogAndTheSlime) {
    StartOnHome();
    OpenCard(kTwoAds);
    ASSERT_TRUE(s->RunUntil([&] { return DialogShown(); }));
    ASSERT_TRUE(RunUntilFadeEnds());
    ASSERT_TRUE(s->ads->FinishLoading());
    s->Ui("DynamicPopUp/Panel/OKButton").GetComponent<engine::Button>()->onClick.Invoke();
    // Ends the ad without its reward. Nothing is unlocked, and the closing runs by itself from
    // here, with no further click on the dialog.
    ASSERT_TRUE(s->ads->CloseEarly());
    // All three conditions are awaited together because home appears while the screen is still
    // black, before the fade has ended.
    ASSERT_TRUE(s->RunUntil([&] { return s->Shown("Pages/HomePanel") && !FadeShown() && !DialogShown(); }));
    EXPECT_EQ(s->ShownSlime(), "");
    EXPECT_EQ(StateOf(kTwoAds), State::ActionLocked);
}

TEST_F(ScenarioTest, NoSlimeOpensWhileTheTabBarSlides) {
    StartOnHome();
    // Starts the slide and runs no frame after it, so the card is clicked while the bar is still
    // moving. An accepted card would turn clickable off, so the last check makes sure that the
    // refusal happens without leaving the tab bar dead.
    s->ui()._lowerPanel->MoveToButton(3);
    OpenCard(kFree);
    EXPECT_EQ(s->ShownSlime(), "");
    EXPECT_FALSE(s->ui().slimeOpen());
    EXPECT_TRUE(s->ui()._lowerPanel->clickable) << "a refused card leaves the tab bar clickable";
}

} // namespace
} // namespace plimmo::test
