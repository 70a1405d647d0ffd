/*
 * Checks how a label turns its key, extra text and scene text into what is shown, and how it
 * reacts when the language changes. SetUp writes an English and an Arabic table and creates the
 * manager without loading either, so each test chooses when a table becomes available. MakeLabel
 * wakes a label over prepared scene content, and ChangeLanguage loads a table and then raises the
 * event that shown labels listen to. The Arabic tests compare with shaped, reordered text, since
 * that is what the text component receives.
 */
#include "core/LocalizedText.h"

#include "core/ArabicFixer.h"
#include "core/LocalizationManager.h"
#include "core/PlimmoControllerBase.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDataFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace plimmo {
namespace {

class LocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both tables hold Title and Two, so a label can switch language under the same key; Buy
        // exists in Arabic only.
        WriteTable("English", R"({"items":[{"key":"Title","value":"Hello"},{"key":"Two","value":"A\nB"}]})");
        WriteTable("Arabic", R"({"items":[{"key":"Title","value":"العربية"},{"key":"Two","value":"لا\nب"},)"
                             R"({"key":"Buy","value":"هل تريد شراءه مقابل"}]})");
        world.SetService(
            std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{temp.Path()}));
        manager = &world.CreateObject("Controller").AddComponent<LocalizationManager>();
    }

    void WriteTable(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(temp.Path() / "Languages");
        std::ofstream(temp.Path() / "Languages" / (name + ".json")) << text;
    }

    // A label as a scene makes it: a text with its scene content and spacing, then the localiser.
    LocalizedText& MakeLabel(const std::string& key, const std::string& extra = "",
                             const std::string& sceneText = "Scene text", float spacing = 1.2f) {
        auto& object = world.CreateObject("Label");
        // The label localises when it wakes, so the scene text, spacing, key and extra text all
        // have to be set before the object is activated.
        object.SetActive(false);
        auto& text = object.AddComponent<engine::Text>();
        text.SetText(sceneText);
        text.SetLineSpacing(spacing);
        auto& label = object.AddComponent<LocalizedText>();
        label.key = key;
        label.extraText = extra;
        object.SetActive(true);
        return label;
    }

    static engine::Text& TextOf(LocalizedText& label) {
        return *label.gameObject().GetComponent<engine::Text>();
    }

    void ChangeLanguage(const std::string& language) {
        // The table is loaded before the event is raised, because labels look up their key while
        // handling it and would otherwise read the old table.
        manager->LoadLocalizedText(language);
        PlimmoControllerBase::OnLanguageChanged().Raise();
    }

    engine::test::TempDataFolder temp;
    engine::test::HeadlessWorld world;
    LocalizationManager* manager = nullptr;
};

// The extra text is set but must not appear alone: without a key the label ends up empty, and the
// scene text is gone too.
TEST_F(LocalizedTextTest, AnEmptyKeyShowsNothingAndIgnoresTheExtraText) {
    manager->LoadLocalizedText("English");
    auto& label = MakeLabel("", " coins");
    EXPECT_EQ(TextOf(label).text(), "");
}

TEST_F(LocalizedTextTest, AMissingKeyKeepsTheBaseTextAndDoesNotGrowWithEachRefresh) {
    manager->LoadLocalizedText("English");
    auto& label = MakeLabel("Nope", " +1", "Base");
    EXPECT_EQ(TextOf(label).text(), "Base +1");
    // The shown text is now "Base +1". A refresh that took it as the new base would give "Base +1
    // +1", so the label has to tell its own output from text set elsewhere.
    label.LocalizeText();
    ChangeLanguage("English");
    EXPECT_EQ(TextOf(label).text(), "Base +1");
    // Text written by other code becomes the base.
    TextOf(label).SetText("Other");
    label.LocalizeText();
    EXPECT_EQ(TextOf(label).text(), "Other +1");
}

TEST_F(LocalizedTextTest, AFoundKeyShowsItsTextFollowedByTheExtraText) {
    manager->LoadLocalizedText("English");
    auto& label = MakeLabel("Title", " 25 coins?");
    EXPECT_EQ(TextOf(label).text(), "Hello 25 coins?");
    // The second refresh starts from the table's value again, so the extra text is not appended
    // twice.
    label.LocalizeText();
    EXPECT_EQ(TextOf(label).text(), "Hello 25 coins?");
}

TEST_F(LocalizedTextTest, ArabicIsFixedWithANegativeLineSpacingAndOtherLanguagesArePositive) {
    // One change of key and language, with the text and line spacing expected after it.
    struct Step {
        const char* language;
        const char* key;
        std::string text;
        float spacing;
    };
    // The steps run on one label with a scene spacing of 1.2. Only the sign may change, so going
    // back and forth must return to 1.2. In the Arabic value of Two, the line with the single
    // letter U+FE8F ends up before the line with the ligature U+FEFB, the reverse of their order
    // in the table.
    const Step steps[] = {
        {"Arabic", "Title", "ﺔﻴﺑﺮﻌﻟﺍ", -1.2f},
        {"Arabic", "Title", "ﺔﻴﺑﺮﻌﻟﺍ", -1.2f}, // refreshed twice: still negative
        {"English", "Title", "Hello", 1.2f},
        {"Arabic", "Two", "\uFE8F\n\uFEFB", -1.2f},
        {"English", "Two", "A\nB", 1.2f},
    };
    auto& label = MakeLabel("Title");
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.language) + " " + s.key);
        label.key = s.key;
        ChangeLanguage(s.language);
        EXPECT_EQ(TextOf(label).text(), s.text);
        EXPECT_FLOAT_EQ(TextOf(label).lineSpacing(), s.spacing);
    }
}

TEST_F(LocalizedTextTest, InArabicTheExtraTextTakesItsPlaceInTheRightToLeftSentence) {
    // "Do you want to buy it for" + " 150 coins?": read from the right, the price follows the question's
    // last word; drawn left to right, it stands left of that word, with the coins further left.
    manager->LoadLocalizedText("Arabic");
    auto& label = MakeLabel("Buy", " 150 عملة؟");
    const std::string shown = TextOf(label).text();
    // Fixing the joined sentence and fixing its two parts separately give different orders.
    // Equality with the fix of the whole sentence shows that the extra text is appended first.
    EXPECT_EQ(shown, ArabicFixer::Fix("هل تريد شراءه مقابل 150 عملة؟"));
    // Words are searched in their fixed form because the shown text no longer contains the letters
    // as typed. The offsets count bytes, which is enough to compare positions.
    const auto question = shown.find(ArabicFixer::Fix("هل")), forWord = shown.find(ArabicFixer::Fix("مقابل"));
    const auto price = shown.find("150"), coins = shown.find(ArabicFixer::Fix("عملة"));
    ASSERT_NE(question, std::string::npos);
    ASSERT_NE(forWord, std::string::npos);
    ASSERT_NE(price, std::string::npos);
    ASSERT_NE(coins, std::string::npos);
    EXPECT_LT(coins, price);
    EXPECT_LT(price, forWord);
    EXPECT_LT(forWord, question);
    label.LocalizeText();
    EXPECT_EQ(TextOf(label).text(), shown) << "a refresh keeps it";
}

TEST_F(LocalizedTextTest, BeforeAnyTableLoadsALabelShowsNotInitializedWithItsExtraText) {
    // The manager exists but has no table, so its placeholder is treated like a found value and
    // gets the extra text.
    auto& label = MakeLabel("Title", "!");
    EXPECT_EQ(TextOf(label).text(), "Not Initialized!");
}

TEST_F(LocalizedTextTest, ShownLabelsFollowALanguageChangeAndHiddenOnesCatchUpWhenShown) {
    manager->LoadLocalizedText("English");
    auto& shown = MakeLabel("Title");
    auto& hidden = MakeLabel("Title");
    // An inactive label does not take part in the event, so it keeps "Hello" until waking up makes
    // it localise again.
    hidden.gameObject().SetActive(false);
    ChangeLanguage("Arabic");
    EXPECT_EQ(TextOf(shown).text(), "ﺔﻴﺑﺮﻌﻟﺍ");
    EXPECT_EQ(TextOf(hidden).text(), "Hello");
    hidden.gameObject().SetActive(true);
    EXPECT_EQ(TextOf(hidden).text(), "ﺔﻴﺑﺮﻌﻟﺍ");
}

TEST_F(LocalizedTextTest, WithoutAManagerNothingChanges) {
    world.Destroy(manager->gameObject());
    // The frame lets the destruction finish, so the label wakes with no instance to ask. It then
    // leaves the scene text alone and does not add the "!".
    world.RunFrames(1);
    auto& label = MakeLabel("Title", "!");
    EXPECT_EQ(TextOf(label).text(), "Scene text");
}

} // namespace
} // namespace plimmo
