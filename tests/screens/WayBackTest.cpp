// Where closing a slime returns to, and the welcome step on the way back.

#include "core/PlimmoApp.h"
#include "core/WModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/AppUIManager.h"
#include "screens/LerpPages.h"
#include "tests/screens/ScreensWorld.h"

#include <gtest/gtest.h>

namespace plimmo::test {
namespace {

// Gives the tests one fixed record to open, with the shape name "Heart" that the bus path test
// later replaces.
PlimmoJsonOwnResponse OwnSlime() {
    PlimmoJsonOwnResponse record;
    record.ID = "0-Heart-30-3-7-2026 10-00-00 AM";
    record.ShapeName = "Heart";
    record.Name = "Mine";
    return record;
}

class WayBack : public ::testing::Test {
protected:
    void SetUp() override {
        // The keys go in before Start, so the app comes up with them already in the store.
        store->SetInt("accepted-terms", 1);
        store->SetInt("FBMulti", 0);
        s.Start({}, false);
        s.RunFrames(60);
    }
    bool FadeShown() const { return s.ui()._fadeImage->enabled(); }
    // Waits for the fade to end after opening and again after closing, then runs 60 more frames
    // for whatever follows the fade. A failed ASSERT leaves only this helper, so the calling test
    // still runs its own checks.
    void OpenAndClose(const PlimmoJsonOwnResponse& record) {
        s.ui().OpenGame(record);
        ASSERT_TRUE(s.RunUntil([&] { return s.ui().inGame() && !FadeShown(); }));
        s.Tap(s.Ui("Header/BackButton 3"));
        ASSERT_TRUE(s.RunUntil([&] { return !s.Shown("InGamePanel") && !FadeShown(); }));
        s.RunFrames(60);
    }

    // Declared before s, which takes it: members are built in declaration order. The tests set and
    // read the app's keys through this pointer.
    std::shared_ptr<engine::Store> store = std::make_shared<engine::Store>(engine::Store::InMemory());
    ScreensWorld s{store};
};

// One row: the two keys before opening, then the page and the same keys expected after closing.
struct Return {
    int saved, profileBack;
    int page, savedAfter, profileBackAfter;
};

class ClosingASlime : public WayBack, public ::testing::WithParamInterface<Return> {};

TEST_P(ClosingASlime, ReturnsToTheListItCameFrom) {
    const Return& c = GetParam();
    // With Return{1, 0, 5, 0, 0}, Saved is 1 and profileBack is 0, so closing must land on page 5
    // and leave both keys at 0.
    store->SetInt("Saved", c.saved);
    store->SetInt("profileBack", c.profileBack);
    OpenAndClose(OwnSlime());
    EXPECT_EQ(s.ui().lerpPages->currentPage, c.page);
    EXPECT_EQ(store->GetInt("Saved"), c.savedAfter);
    EXPECT_EQ(store->GetInt("profileBack"), c.profileBackAfter);
}

INSTANTIATE_TEST_SUITE_P(SavedAndProfileBack, ClosingASlime,
                         ::testing::Values(Return{-1, 1, 1, -1, 1}, // home or catalogue: profileBack is kept
                                           Return{1, 1, 4, 0, 0},   // saved, back to the profile page
                                           Return{1, 0, 5, 0, 0},   // saved, back to the saved list
                                           Return{0, 1, 4, 0, 0},   // own, the profile tab
                                           Return{0, 0, 3, 0, 0})); // own, back to the own list

TEST_F(WayBack, TheWayBackIsTakenBeforeTheWelcomeSlimeWritesItsOwn) {
    // From the community no tab slide runs on the way back, so the welcome slime opens there.
    s.ui().OpenCommunity();
    store->SetInt("Saved", 1);
    store->SetInt("profileBack", 0);
    ASSERT_EQ(store->GetInt("ShowWelcomeSlime"), 0);
    OpenAndClose(OwnSlime());
    // The welcome slime has opened by now and writes keys of its own, so landing on page 5 shows
    // that the way back was chosen from the values set above.
    EXPECT_EQ(s.ui().lerpPages->currentPage, 5) << "the saved list, which \"Saved\" = 1 named";
    EXPECT_EQ(store->GetInt("ShowWelcomeSlime"), 1);
    EXPECT_TRUE(s.ui().slimeOpen());
}

TEST_F(WayBack, AWelcomeSlimeThatCannotOpenWritesNoneOfItsKeys) {
    // 5 and 7 serve as marks: a write of another value to either key would show.
    store->SetInt("Saved", 5);
    store->SetInt("CanShare", 7);
    s.ui().SetAvoidError(true);
    s.ui().OpenWelcomeSlime();
    EXPECT_EQ(store->GetInt("Saved"), 5);
    EXPECT_EQ(store->GetInt("CanShare"), 7);
    EXPECT_EQ(store->GetInt("ShowWelcomeSlime"), 0);
    EXPECT_FALSE(s.ui().slimeOpen());
}

TEST_F(WayBack, AnEmptyWelcomeCategoryOpensNothing) {
    s.ui().planetCategory.slimes.clear();
    s.ui().OpenWelcomeSlime();
    EXPECT_EQ(store->GetInt("ShowWelcomeSlime"), 0);
    EXPECT_FALSE(s.ui().slimeOpen());
}

TEST_F(WayBack, AShapeNameThatIsABusPathBuildsNothingAndRunsNoPath) {
    PlimmoJsonOwnResponse record = OwnSlime();
    record.ShapeName = "Acceleration.Control";
    // Compared with the value found here, so the test does not depend on the setting's default.
    const bool before = s.app().GetModel<WModel>()->UseAcceleration;
    s.ui().OpenGame(record);
    s.RunFrames(2);
    EXPECT_EQ(s.app().GetModel<WModel>()->UseAcceleration, before) << "the path did not run";
    EXPECT_EQ(s.ShownSlime(), "");
}

} // namespace
} // namespace plimmo::test
