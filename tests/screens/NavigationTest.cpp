// Moving between the main screens: the tabs, the screen the UI root remembers, and the UI root's
// parts the scene builder must add beside it.

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "screens/AppUIManager.h"
#include "screens/CreatePanel.h"
#include "screens/LerpPages.h"
#include "screens/ProfilePanel.h"
#include "screens/UILowerPanel.h"
#include "tests/screens/ScreensWorld.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace plimmo::test {
namespace {

// Pages and tabs are numbered separately: the first two are values of lerpPages->currentPage, the
// last is a value of _lowerPanel->currentlySelected, so the two 4s have nothing to do with each
// other.
constexpr int kProfilePage = 4, kSettingsPage = 7, kSettingsTab = 4;

class Navigation : public ::testing::Test {
protected:
    void SetUp() override {
        store->SetInt("accepted-terms", 1);
        store->SetInt("FBMulti", 0);
        s.Start({}, false);
        s.RunFrames(60); // the tab bar's slide is over
    }
    bool FadeShown() const { return s.ui()._fadeImage->enabled(); }

    // Must stay declared before s: members are initialised in declaration order, and the
    // initialiser of s reads this pointer.
    std::shared_ptr<engine::Store> store = std::make_shared<engine::Store>(engine::Store::InMemory());
    ScreensWorld s{store};
};

TEST_F(Navigation, TheProfileOpensItsOwnSlimeListOnceWhenTheKeyAsksForIt) {
    int ownListClicks = 0;
    s.ui()._profilePanel->ownSlimesButton->onClick.AddListener([&] { ++ownListClicks; });
    // The key works as a one-time request: the opening that finds 1 clicks the button and stores
    // 0, so the next opening falls through to the profile page.
    store->SetInt("profileback1", 1);
    s.ui().OpenProfile();
    EXPECT_EQ(ownListClicks, 1);
    // The fallback -5 tells a stored 0 from an absent key, so this holds only if the key was
    // written back and not just removed.
    EXPECT_EQ(store->GetInt("profileback1", -5), 0);

    s.ui().OpenProfile();
    EXPECT_EQ(ownListClicks, 1) << "the second opening shows the profile page";
    EXPECT_EQ(s.ui().lerpPages->currentPage, kProfilePage);
}

TEST_F(Navigation, TheSettingsTabHighlightsItselfAndShowsTheSettingsPage) {
    s.Tap(*s.ui()._home);
    EXPECT_EQ(s.ui()._lowerPanel->currentlySelected, kSettingsTab);
    EXPECT_EQ(s.ui().lerpPages->currentPage, kSettingsPage);
    EXPECT_TRUE(s.Shown("Pages/SettingsPanel"));
}

TEST_F(Navigation, TheCommunityShownIsNotOpenedAgainUntilAnotherScreenTookItsPlace) {
    store->SetInt("ShowWelcomeSlime", 1); // the login route opens no slime
    s.ui().OpenCommunity();
    // The flag acts as a tracer: an opening that really runs sets it to false, so finding it still
    // true afterwards shows that the repeated call returned early.
    s.ui()._profilePanel->fromUpload = true;
    s.ui().OpenCommunity();
    EXPECT_TRUE(s.ui()._profilePanel->fromUpload) << "a repeated opening does nothing";

    s.ui().OpenLogin(); // the landing route leaves no screen recorded
    s.ui().OpenCommunity();
    EXPECT_FALSE(s.ui()._profilePanel->fromUpload) << "the community opened again";
}

TEST_F(Navigation, TheCreateTabOpensTheWizardInTheActionFadeOnlyWhileTheTabBarTakesClicks) {
    s.ui()._lowerPanel->clickable = false; // a card has just started opening a slime
    s.ui()._create->onClick.Invoke();
    // Gives a wrongly started fade and its screen change time to show up before the two checks
    // below.
    s.RunFrames(40);
    EXPECT_FALSE(FadeShown());
    EXPECT_FALSE(s.Shown("CreatePanel"));

    s.ui()._lowerPanel->clickable = true;
    s.ui()._create->onClick.Invoke();
    ASSERT_TRUE(FadeShown());
    EXPECT_FALSE(s.Shown("CreatePanel")) << "the screen changes while it is black";
    ASSERT_TRUE(s.RunUntil([&] { return !FadeShown(); }));
    EXPECT_TRUE(s.Shown("CreatePanel"));
    EXPECT_FALSE(s.Shown("LowerPanel"));

    // The wizard's own back leads to the profile.
    s.ui()._createPanel->_back();
    s.RunFrames(2);
    EXPECT_FALSE(s.Shown("CreatePanel"));
    EXPECT_EQ(s.ui().lerpPages->currentPage, kProfilePage);
}

TEST(UIRootParts, AUIRootWithoutItsPartsSaysWhichAreMissingAndIgnoresTheirOperations) {
    engine::test::HeadlessWorld world;
    engine::GameObject& canvas = world.CreateObject("Canvas");
    // The object stays inactive while its components are added, so the UI root looks for its parts
    // only at SetActive(true), when the log capture is already listening. Activated earlier, its
    // messages would be missed and the counts would be 0.
    canvas.SetActive(false);
    canvas.AddComponent<engine::Canvas>();
    auto& ui = canvas.AddComponent<AppUIManager>();
    engine::LogCapture log;
    canvas.SetActive(true);
    for (const char* part : {"StartUpSequence", "SlimeSession", "ScreenNavigator"})
        EXPECT_EQ(log.Count(std::string("has no ") + part), 1) << part;

    ui.OpenHome();
    ui.OpenGame(PlimmoJsonOwnResponse{});
    // With no part to hold the value the setter has no effect, so the getter still answers false,
    // as do the other two queries.
    ui.SetAvoidError(true);
    EXPECT_FALSE(ui.avoidError());
    EXPECT_FALSE(ui.slimeOpen());
    EXPECT_FALSE(ui.landingPage());
    // No check follows: the frames only have to pass without a crash after the ignored calls.
    world.RunFrames(2);
}

} // namespace
} // namespace plimmo::test
