// What an Arabic-speaking user meets first, drawn headless with the real renderer in Arabic and saved
// beside the test program: home (home-arabic.png), the terms of a fresh install (terms-arabic.png) and
// the buy, ad and not-enough-coins pop-ups (buy-arabic.png, ad-arabic.png, coins-arabic.png). Every label
// shown must put ink in its rect, and the texts are the Arabic table's. Skipped without EGL.

#include "core/LocalizedText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/AppUIManager.h"
#include "screens/DynamicPopUp.h"
#include "screens/HomePanel.h"
#include "screens/PlimmoButton.h"
#include "screens/PlimmoCategoryHolder.h"
#include "screens/WatchAdPanel.h"
#include "tests/screens/ScreensPictureTest.h"
#include "tests/screens/ScreensWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace plimmo::test {
namespace {

class ArabicPictureTest : public ScreensPictureTest<ArabicPictureTest> {
protected:
    void SetUp() override {
        ScreensPictureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        s_.store->SetString("Language", "Arabic");
    }

    // A launch in Arabic: a fresh install, which shows the terms over home, or a later one that lands on
    // home with nothing over it.
    void Start(bool freshInstall = false) {
        if (!freshInstall) {
            s_.store->SetInt("accepted-terms", 1);
            s_.store->SetInt("FBMulti", 0);
        }
        s_.Start({}, false);
        s_.RunFrames(60); // the tab bar's slide ends
    }

    static engine::Rect ScreenRect(const engine::Text& label) {
        return engine::RectTransform::Of(label.gameObject())->screenRect();
    }
    static bool Inside(const engine::Text& label, const engine::Rect& area) {
        const engine::Rect r = ScreenRect(label);
        return r.x >= area.x && r.y >= area.y && r.xMax() <= area.xMax() && r.yMax() <= area.yMax();
    }

    // Pixels inside the label's rect (on screen) that differ clearly from the rect's commonest colour,
    // which is whatever the label is drawn over.
    static int InkIn(const engine::Texture2D& frame, const engine::Text& label) {
        const engine::Rect r = ScreenRect(label);
        const int x0 = std::max(0, static_cast<int>(r.x)), y0 = std::max(0, static_cast<int>(r.y));
        const int x1 = std::min(frame.width(), static_cast<int>(r.xMax()));
        const int y1 = std::min(frame.height(), static_cast<int>(r.yMax()));
        auto key = [](engine::Color32 c) { return (c.r << 16) | (c.g << 8) | c.b; };
        std::map<int, int> counts;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                ++counts[key(frame.GetPixel32(x, y))];
        if (counts.empty()) return 0;
        const int background = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                   return a.second < b.second;
                               })->first;
        int ink = 0;
        for (const auto& [colour, count] : counts) {
            const int dr = ((colour >> 16) & 255) - ((background >> 16) & 255);
            const int dg = ((colour >> 8) & 255) - ((background >> 8) & 255);
            const int db = (colour & 255) - (background & 255);
            if (std::abs(dr) + std::abs(dg) + std::abs(db) > 90) ink += count;
        }
        return ink;
    }

    // Arabic letters, as typed or in presentation forms (U+0600..U+06FF, U+FB50..U+FEFF in UTF-8).
    static bool HoldsArabic(const std::string& text) {
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            const auto lead = static_cast<unsigned char>(text[i]);
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if ((lead >= 0xD8 && lead <= 0xDB) || (lead == 0xEF && next >= 0xAD && next <= 0xBB)) return true;
        }
        return false;
    }

    engine::Text& Label(const std::string& path) const { return *s_.Ui(path).GetComponent<engine::Text>(); }
    engine::Text& DialogPart(const char* name) const {
        return *AppUIManager::GetTransform(&s_.ui()._dynamicPopUp->gameObject(), name)
                    ->GetComponent<engine::Text>();
    }
    // Taps the card and waits until `shown` holds and its opening is over.
    void OpenCard(const char* id, const std::function<bool()>& shown) {
        PlimmoButton* card = s_.HomeCard(id);
        ASSERT_NE(card, nullptr) << id;
        card->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
        ASSERT_TRUE(s_.RunUntil(shown));
        ASSERT_TRUE(s_.RunUntil([&] { return !s_.ui()._fadeImage->enabled(); }));
        s_.RunFrames(60); // the pop-up's opening animation is over
    }
    void OpenCard(const char* id) {
        OpenCard(id, [&] { return s_.ui()._dynamicPopUp->gameObject().activeInHierarchy(); });
    }
    void ExpectDrawnInArabic(const engine::Texture2D& frame, const engine::Text& label, const char* what) {
        EXPECT_GT(InkIn(frame, label), 150) << what << " \"" << label.text() << "\"";
        EXPECT_TRUE(HoldsArabic(label.text())) << what << " \"" << label.text() << "\"";
    }
};

TEST_F(ArabicPictureTest, HomeDrawsEveryCategoryTitleOnScreenAndEveryOtherLabel) {
    Start();
    ASSERT_TRUE(s_.prices().AddCoins(100000000 - s_.prices().coins())); // nine digits in the header
    s_.RunFrames(1);
    const engine::Texture2D frame = Frame("home-arabic.png");
    engine::GameObject& categories = s_.Ui("Pages/HomePanel/Categories");
    const engine::Rect list = engine::RectTransform::Of(categories)->screenRect();
    int titles = 0;
    for (PlimmoCategoryHolder* row : s_.ui()._homePanel->Rows()) {
        if (!row->gameObject().activeInHierarchy()) continue;
        const engine::Text& title = *row->gameObject().Find("Icon/Text")->GetComponent<engine::Text>();
        if (!Inside(title, list)) continue; // scrolled out of the list's view
        ++titles;
        ExpectDrawnInArabic(frame, title, "a category title");
    }
    EXPECT_GE(titles, 3);

    // Buttons, card names, badges, tabs, the logo and the coins: whatever is shown draws.
    const engine::Rect screen{0, 0, static_cast<float>(kSize.x), static_cast<float>(kSize.y)};
    int labels = 0;
    for (engine::Text* label : s_.ui().gameObject().GetComponentsInChildren<engine::Text>()) {
        if (label->text().empty() || !label->enabled()) continue;
        if (!Inside(*label, label->gameObject().IsChildOf(categories) ? list : screen)) continue;
        ++labels;
        EXPECT_GT(InkIn(frame, *label), 20) << label->gameObject().name() << " \"" << label->text() << "\"";
    }
    EXPECT_GT(labels, 20);
    // Further down the list too, no label loses a line to its box: the last line laid out ends where
    // the text does.
    for (engine::Text* label : s_.ui().gameObject().GetComponentsInChildren<engine::Text>()) {
        if (label->text().empty()) continue;
        const auto layout = label->Layout();
        ASSERT_GT(layout->LineCount(), 0) << label->gameObject().name() << " \"" << label->text() << "\"";
        EXPECT_EQ(layout->lines.back().endByte, static_cast<int>(label->text().size()))
            << label->gameObject().name() << " \"" << label->text() << "\"";
    }
    for (const char* tab :
         {"LowerPanel/Store/Text", "LowerPanel/Multiplayer/Text", "LowerPanel/Profile/Text"})
        EXPECT_TRUE(HoldsArabic(Label(tab).text())) << tab << " \"" << Label(tab).text() << "\"";
}

TEST_F(ArabicPictureTest, TheTermsOfAFreshInstallDrawTheirTitleTextAndButton) {
    Start(true);
    ASSERT_TRUE(s_.Shown("TermsPanel"));
    const engine::Texture2D frame = Frame("terms-arabic.png");
    for (const char* part : {"TermsPanel/Panel/TitleRect/Title", "TermsPanel/Panel/TextRect/Text",
                             "TermsPanel/Panel/AcceptButton/Text"})
        ExpectDrawnInArabic(frame, Label(part), part);
}

TEST_F(ArabicPictureTest, TheBuyDialogDrawsItsTitleItsQuestionAndItsButtons) {
    Start();
    OpenCard("Planets-5"); // 150 coins
    const engine::Texture2D frame = Frame("buy-arabic.png");
    for (const char* part : {"TitleText", "InfoText", "OkText", "CancelText"})
        ExpectDrawnInArabic(frame, DialogPart(part), part);
}

TEST_F(ArabicPictureTest, TheAdDialogDrawsItsTitleItsTextAndItsButton) {
    Start();
    OpenCard("Planets-6"); // two ads
    const engine::Texture2D frame = Frame("ad-arabic.png");
    for (const char* part : {"TitleText", "InfoText", "OkText"})
        ExpectDrawnInArabic(frame, DialogPart(part), part);
}

TEST_F(ArabicPictureTest, TheNotEnoughCoinsPanelDrawsItsTitleTextAndButton) {
    Start();
    ASSERT_TRUE(s_.prices().AddCoins(-400)); // 100 coins left, the slime costs 150
    OpenCard("Planets-5", [&] { return s_.ui()._watchAdPanel->shown(); });
    const engine::Texture2D frame = Frame("coins-arabic.png");
    WatchAdPanel& panel = *s_.ui()._watchAdPanel;
    for (const engine::Ref<LocalizedText>& part : {panel.title, panel.description, panel.closeText})
        ExpectDrawnInArabic(frame, *part->gameObject().GetComponent<engine::Text>(), part->key.c_str());
}

} // namespace
} // namespace plimmo::test
