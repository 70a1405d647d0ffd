// The black fades around opening and closing a slime: they always end clear with the buttons
// unlocked, also when they overlap or the game's time is stopped, and every open and close fades
// gradually instead of cutting to black.

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/AppUIManager.h"
#include "screens/HeaderPanel.h"
#include "screens/PlimmoButton.h"
#include "tests/screens/ScreensWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace plimmo::test {
namespace {

constexpr const char* kFree = "Planets-1"; // Earth: open for everyone

class FadeTest : public ::testing::Test {
protected:
    // A launch that lands on home with nothing opening by itself.
    void StartOnHome() {
        store->SetInt("accepted-terms", 1);
        store->SetInt("FBMulti", 0);
        s.Start();
        s.RunFrames(60); // the tab bar's slide is over
    }
    engine::Image& Fade() const { return *s.ui()._fadeImage; }
    bool FadeShown() const { return Fade().enabled(); }
    void OpenCard(const char* id) {
        PlimmoButton* card = s.HomeCard(id);
        ASSERT_NE(card, nullptr) << id;
        card->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    }
    engine::Button& Back() const { return *s.Ui("Header/BackButton 3").GetComponent<engine::Button>(); }
    // The fade image's darkness in every frame until no fade runs any more.
    std::vector<float> DarknessUntilTheFadeEnds() {
        std::vector<float> darkness;
        for (int frame = 0; frame < 300 && FadeShown(); ++frame) {
            darkness.push_back(Fade().color().a);
            s.RunFrames(1);
        }
        return darkness;
    }
    // A fade, not a cut: it passes through grey on its way to black and back.
    static bool Gradual(const std::vector<float>& darkness) {
        const auto grey = [](float a) { return a > 0.05f && a < 0.95f; };
        return std::count_if(darkness.begin(), darkness.end(), grey) >= 2 &&
               std::any_of(darkness.begin(), darkness.end(), [](float a) { return a > 0.95f; });
    }
    void ExpectClearAndUnlocked() const {
        EXPECT_FALSE(FadeShown());
        EXPECT_FLOAT_EQ(Fade().color().a, 0.0f) << "the fade image ends clear";
        EXPECT_TRUE(s.ui()._create->interactable()) << "the tabs are unlocked";
        EXPECT_TRUE(Back().interactable()) << "the header's buttons are unlocked";
    }

    std::shared_ptr<engine::Store> store = std::make_shared<engine::Store>(engine::Store::InMemory());
    ScreensWorld s{store};
};

TEST_F(FadeTest, TheWelcomeSlimeOpenedFromAClosingEndsClearAndTheNextCloseFadesAgain) {
    StartOnHome();
    // From the community no tab slide holds the opens on the way back, so the welcome slime opens there.
    s.ui().OpenCommunity();
    s.RunFrames(60);
    ASSERT_EQ(store->GetInt("ShowWelcomeSlime"), 0);
    OpenCard(kFree);
    ASSERT_TRUE(s.RunUntil([&] { return s.ui().inGame() && !FadeShown(); }));

    s.Tap(Back());
    ASSERT_TRUE(s.RunUntil([&] { return store->GetInt("ShowWelcomeSlime") == 1 && s.ui().inGame(); }));
    ASSERT_TRUE(s.RunUntil([&] { return !FadeShown(); }));
    ExpectClearAndUnlocked();

    s.Tap(Back());
    ASSERT_TRUE(FadeShown());
    EXPECT_TRUE(Gradual(DarknessUntilTheFadeEnds()));
    ExpectClearAndUnlocked();
    EXPECT_FALSE(s.ui().slimeOpen());
}

TEST_F(FadeTest, AFadeStartedWhileAnotherRunsEndsClearAndTheNextOpenFadesAgain) {
    StartOnHome();
    OpenCard(kFree);
    s.RunFrames(4); // half way to black
    ASSERT_GT(Fade().color().a, 0.05f);
    ASSERT_LT(Fade().color().a, 0.95f);
    int actions = 0;
    s.ui().DoFadeRoutine([&] { ++actions; });
    // The first fade ends while the second still runs: the image stays on until the second ends too.
    ASSERT_TRUE(s.RunUntil([&] { return s.ui().inGame(); }));
    DarknessUntilTheFadeEnds();
    EXPECT_EQ(actions, 1);
    s.RunFrames(1);
    ExpectClearAndUnlocked();

    s.Tap(Back());
    ASSERT_TRUE(s.RunUntil([&] { return !s.ui().slimeOpen() && !FadeShown(); }));
    s.RunFrames(60);
    OpenCard(kFree);
    ASSERT_TRUE(FadeShown());
    EXPECT_TRUE(Gradual(DarknessUntilTheFadeEnds()));
    ExpectClearAndUnlocked();
    EXPECT_TRUE(s.ui().inGame());
}

TEST_F(FadeTest, WithTheGameTimeStoppedAnOpenAndACloseStillComplete) {
    StartOnHome();
    s.world.time().SetTimeScale(0);
    OpenCard(kFree);
    ASSERT_TRUE(s.RunUntil([&] { return s.ui().inGame() && !FadeShown(); }, 120));
    ExpectClearAndUnlocked();
    EXPECT_TRUE(s.Shown("InGamePanel"));

    s.Tap(Back());
    ASSERT_TRUE(s.RunUntil([&] { return s.Shown("Pages/HomePanel") && !FadeShown(); }, 120));
    ExpectClearAndUnlocked();
    EXPECT_FALSE(s.Shown("InGamePanel"));
    EXPECT_FALSE(s.ui().slimeOpen());

    // The tab bar and page slides of the close run on real time too, so once they end nothing holds the
    // next open.
    s.RunFrames(60);
    OpenCard(kFree);
    ASSERT_TRUE(s.RunUntil([&] { return s.ui().inGame() && !FadeShown(); }, 120));
    ExpectClearAndUnlocked();
}

} // namespace
} // namespace plimmo::test
