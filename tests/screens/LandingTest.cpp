// The landing: which screen the stored keys lead to at start-up, and what the landing writes back.

#include "screens/AppUIManager.h"
#include "screens/LerpPages.h"
#include "screens/ProfilePanel.h"
#include "tests/screens/ScreensWorld.h"

#include <gtest/gtest.h>
#include <optional>

namespace plimmo::test {
namespace {

// Starts the app once for each row of a table and compares where it lands with what the row
// expects. The row's keys go into an in-memory store that the test shares with the app, so what
// the landing writes back can be read from the same object. After two frames the test checks the
// page, the panels and the keys together. The numbers here are compared with the current page of
// lerpPages.
constexpr int kCommunityPage = 0, kHomePage = 1, kProfilePage = 4;

struct Landing {
    const char* what;
    bool acceptedTerms;
    // None and 0 lead to different landings: with the terms accepted and no slime stored, none
    // opens the welcome slime and 0 does not.
    std::optional<int> fbMulti;   // none: never stored
    std::optional<int> multiBack; // written by the match before the main scene came back
    bool landingPage;             // "LandingPage" holds a slime
    // expected
    int page;
    bool terms;
    // Checked twice, as ShowWelcomeSlime being 1 and as a slime being open; a stored LandingPage
    // slime sets both as well.
    bool welcome;
    int fbMultiAfter;
    // The routes 0, 2, 3, 5 and 6 are used up and read -1 afterwards, while 4, 7 and -2 stay as
    // they were.
    int multiBackAfter;
    // Tells 6 from 2 and 5, which land on the same page without a rebuild.
    int profileRebuilds;
};

class LandingTest : public ::testing::TestWithParam<Landing> {};

TEST_P(LandingTest, LandsWhereTheStoredKeysSay) {
    const Landing& c = GetParam();
    auto store = std::make_shared<engine::Store>(engine::Store::InMemory());
    if (c.acceptedTerms) store->SetInt("accepted-terms", 1);
    if (c.fbMulti) store->SetInt("FBMulti", *c.fbMulti);
    if (c.landingPage) store->SetString("LandingPage", R"({"ID":"Slimy-1","ShapeName":"Slimy1"})");
    ScreensWorld s(store);
    s.Start(
        [&] {
            // Stored while Start runs, when the world already exists; the keys above are in place
            // before it is built.
            if (c.multiBack) store->SetInt("MultiBack", *c.multiBack);
        },
        false);
    s.RunFrames(2); // past the first frame's landing check

    EXPECT_EQ(s.ui().lerpPages->currentPage, c.page);
    EXPECT_EQ(s.Shown("TermsPanel"), c.terms);
    EXPECT_EQ(store->GetInt("ShowWelcomeSlime"), c.welcome ? 1 : 0);
    EXPECT_EQ(s.ui().slimeOpen(), c.welcome);
    // The fallback -5 is in no row, so a key the landing failed to write cannot pass for a stored
    // -1.
    EXPECT_EQ(store->GetInt("FBMulti", -5), c.fbMultiAfter);
    EXPECT_EQ(store->GetInt("MultiBack", -5), c.multiBackAfter);
    EXPECT_TRUE(s.ui().landingPage());
    EXPECT_EQ(s.ui()._profilePanel->rebuilds(), c.profileRebuilds);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(StoredKeys, LandingTest, ::testing::Values(
    //       what                           terms  FBMulti       MultiBack     Landing  page            terms  welcome FB  MB  rebuilds
    Landing{"a fresh install",              false, std::nullopt, std::nullopt, false, kHomePage,      true,  false, -1, -1, 0},
    Landing{"terms accepted, first launch", true,  std::nullopt, std::nullopt, false, kHomePage,      false, true,  -1, -1, 0},
    Landing{"a Facebook route pending",     true,  1,            std::nullopt, false, kHomePage,      false, true,   1, -1, 0},
    Landing{"a later launch",               true,  0,            std::nullopt, false, kHomePage,      false, false,  0, -1, 0},
    Landing{"a later launch, last slime",   true,  0,            std::nullopt, true,  kHomePage,      false, true,   0, -1, 0},
    Landing{"back from a match to home",    true,  1,            0,            false, kHomePage,      false, false,  0, -1, 0},
    Landing{"back to the own slimes",       true,  1,            2,            false, kProfilePage,   false, false,  0, -1, 0},
    Landing{"back to the community",        true,  1,            3,            false, kCommunityPage, false, false,  0, -1, 0},
    Landing{"back to the saved slimes",     true,  1,            5,            false, kProfilePage,   false, false,  0, -1, 0},
    Landing{"back to the profile",          true,  1,            6,            false, kProfilePage,   false, false,  0, -1, 1},
    Landing{"back with 4",                  true,  1,            4,            false, kHomePage,      false, true,   0,  4, 0},
    Landing{"back with 7",                  true,  1,            7,            false, kHomePage,      false, true,   0,  7, 0},
    Landing{"back with -2",                 true,  1,            -2,           false, kHomePage,      false, true,   0, -2, 0}),
    [](const ::testing::TestParamInfo<Landing>& info) {
        // GoogleTest accepts only letters, digits and underscores here, and names must stay
        // unique: "back with -2" becomes back_with__2.
        std::string name = info.param.what;
        for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });
// clang-format on

} // namespace
} // namespace plimmo::test
