/*
 * Checks how language tables are loaded from JSON files, how a refused table falls back to
 * English, and how the start-up loader picks the language. The fixture writes small tables into a
 * temporary folder and registers it as the resource root, so a test can add or remove a file
 * before calling LoadLocalizedText. The derived fixture adds a store and a device, the two places
 * the start-up language comes from. One test uses the shipped tables instead of the temporary
 * ones.
 */
#include "core/LocalizationManager.h"

#include "core/LocalizationData.h"
#include "core/initializelocalization.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/services/Device.h"
#include "engine/store/Store.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempDataFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace plimmo {
namespace {

// Exactly two entries: a later test compares the loaded table's size with 2 to prove that nothing
// else was left in it.
constexpr const char* kEnglish = R"({"Language":"English","items":[
    {"key":"Yes","value":"Yes"},{"key":"Cancel","value":"Cancel"}]})";
// OnlyArabic is absent from the English table, so looking it up tells whether Arabic entries
// survived a change of language.
constexpr const char* kArabic = R"({"Language":"Arabic","items":[
    {"key":"Yes","value":"نعم"},{"key":"OnlyArabic","value":"عربي"}]})";

class LocalizationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteTable("English", kEnglish);
        WriteTable("Arabic", kArabic);
        world.SetService(
            std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{temp.Path()}));
    }

    // The path may hold a subfolder, as "Sub/Arabic" does, so the parent of the final file is
    // created rather than just the Languages folder.
    void WriteTable(const std::string& path, const std::string& text) {
        const auto file = temp.Path() / "Languages" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    LocalizationManager& MakeManager(const std::string& name = "Controller") {
        return world.CreateObject(name).AddComponent<LocalizationManager>();
    }

    engine::test::TempDataFolder temp;
    engine::test::HeadlessWorld world;
};

TEST_F(LocalizationManagerTest, LoadingATableOrRefusingItFallsBackToEnglishWithOneLine) {
    // Three ways to spoil a table: JSON that breaks off, a list where an object is expected, and a
    // key that occurs twice.
    WriteTable("Broken", R"({"items":[{"key":"Yes","value":)");
    WriteTable("List", R"([{"key":"Yes","value":"Oui"}])");
    WriteTable("Twice", R"({"items":[{"key":"Yes","value":"Ja"},{"key":"Yes","value":"Jawohl"}]})");
    // A valid table in a subfolder: if it is refused, the reason is the separator in the name and
    // not the content.
    WriteTable("Sub/Arabic", kArabic);
    std::filesystem::create_directories(temp.Path() / "Languages");
    std::ofstream(temp.Path() / "Arabic.json") << kArabic; // what "../Arabic" would reach

    // For a requested language, the name and "Yes" text expected afterwards, and the number of log
    // lines the load may write.
    struct Case {
        const char* language;
        const char* loaded;
        const char* yes;
        int lines;
    };
    const Case cases[] = {
        {"Arabic", "Arabic", "نعم", 0},       {"English", "English", "Yes", 0},
        {"Klingon", "English", "Yes", 1},     {"Broken", "English", "Yes", 1},
        {"List", "English", "Yes", 1},        {"Twice", "English", "Yes", 1},
        {"../Arabic", "English", "Yes", 1},   {"Sub/Arabic", "English", "Yes", 1},
        {"Sub\\Arabic", "English", "Yes", 1}, {"", "English", "Yes", 1},
    };
    // One manager serves the whole table of cases, so a refusal is also tried on a manager that
    // already holds a language.
    auto& manager = MakeManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        engine::LogCapture log;
        manager.LoadLocalizedText(c.language);
        EXPECT_EQ(manager.LanguageName, c.loaded);
        EXPECT_EQ(manager.GetLocalizedValue("Yes"), c.yes);
        EXPECT_TRUE(manager.GetIsReady());
        // The flag follows the table that was really loaded, not the one asked for: "Sub/Arabic"
        // ends in English and leaves it false.
        EXPECT_EQ(manager.useHindu, std::string(c.loaded) == "Arabic");
        // Comparing both the total and the count of this message shows that a refusal writes that
        // one line and nothing beside it.
        EXPECT_EQ(static_cast<int>(log.Lines().size()), c.lines);
        EXPECT_EQ(log.Count("Cannot find file!"), c.lines);
    }
}

TEST_F(LocalizationManagerTest, ARefusedTableLeavesNoneOfItsEntriesBehind) {
    // OnlyHere comes before the repeated key, so a loader that filled the live table while reading
    // would already have stored it when the repeat is found.
    WriteTable("Twice", R"({"items":[{"key":"OnlyHere","value":"x"},{"key":"Yes","value":"a"},
                                     {"key":"Yes","value":"b"}]})");
    auto& manager = MakeManager();
    engine::LogCapture log;
    manager.LoadLocalizedText("Twice");
    EXPECT_EQ(manager.GetLocalizedValue("OnlyHere"), "Localized text not found");
    EXPECT_EQ(manager.localizedText.size(), 2u); // exactly the English table
}

TEST_F(LocalizationManagerTest, WithoutAnEnglishTableTheFallbackHappensOnceAndLeavesAnEmptyTable) {
    std::filesystem::remove(temp.Path() / "Languages" / "English.json");
    auto& manager = MakeManager();
    // Klingon falls back to a missing file, and English is itself the missing file. Both must end
    // after one log line, so a failed fallback neither starts another nor reports again.
    for (const char* language : {"Klingon", "English"}) {
        SCOPED_TRACE(language);
        engine::LogCapture log;
        manager.LoadLocalizedText(language);
        // An empty table still counts as loaded, which is why the lookup below gives the missing
        // text and not "Not Initialized".
        EXPECT_TRUE(manager.GetIsReady());
        EXPECT_EQ(manager.LanguageName, "English");
        EXPECT_TRUE(manager.localizedText.empty());
        EXPECT_EQ(manager.GetLocalizedValue("Yes"), "Localized text not found");
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Count("Cannot find file!"), 1);
    }
}

TEST_F(LocalizationManagerTest, ValuesReadNotInitializedBeforeTheFirstLoadAndTheMissingTextAfterIt) {
    auto& manager = MakeManager();
    EXPECT_FALSE(manager.GetIsReady());
    EXPECT_EQ(manager.GetLocalizedValue("Yes"), "Not Initialized");
    manager.LoadLocalizedText("English");
    EXPECT_EQ(manager.GetLocalizedValue("Nope"), "Localized text not found");
}

TEST_F(LocalizationManagerTest, EachLoadReplacesTheWholeTable) {
    auto& manager = MakeManager();
    manager.LoadLocalizedText("Arabic");
    EXPECT_EQ(manager.GetLocalizedValue("OnlyArabic"), "عربي");
    manager.LoadLocalizedText("English");
    EXPECT_EQ(manager.GetLocalizedValue("OnlyArabic"), "Localized text not found");
    EXPECT_FALSE(manager.useHindu);
}

TEST_F(LocalizationManagerTest, TheFirstManagerIsTheInstanceAndASecondDestroysItsOwnObject) {
    auto& first = MakeManager("First");
    auto& second = MakeManager("Second");
    // The Ref is taken before the frame runs, because afterwards the second manager may no longer
    // be there to ask for its object.
    engine::Ref<engine::GameObject> secondObject = &second.gameObject();
    world.RunFrames(1);
    EXPECT_EQ(LocalizationManager::instance.get(), &first);
    EXPECT_FALSE(secondObject);
}

TEST_F(LocalizationManagerTest, TheInstanceReadsEmptyOnceItsObjectIsDestroyed) {
    auto& manager = MakeManager();
    ASSERT_EQ(LocalizationManager::instance.get(), &manager);
    world.Destroy(manager.gameObject());
    world.RunFrames(1);
    EXPECT_FALSE(LocalizationManager::instance);
    // With the old instance gone, a new manager takes the place instead of treating itself as a
    // duplicate.
    auto& next = MakeManager("Next");
    EXPECT_EQ(LocalizationManager::instance.get(), &next);
}

TEST(ShippedLanguageTablesTest, BothLoadWithoutALineAndHoldTheSameKeys) {
    engine::test::HeadlessWorld world; // no resources service: the default roots, with the shipped tables
    auto& english = world.CreateObject("English").AddComponent<LocalizationManager>();
    auto& arabic = world.CreateObject("Arabic").AddComponent<LocalizationManager>();
    // No frame runs in this test. The Arabic manager is the second one in the world, and a second
    // manager destroys its own object once a frame has passed.
    engine::LogCapture log;
    english.LoadLocalizedText("English");
    arabic.LoadLocalizedText("Arabic");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(english.LanguageName, "English");
    EXPECT_EQ(arabic.LanguageName, "Arabic");
    EXPECT_FALSE(english.localizedText.empty());
    for (const auto& [key, value] : english.localizedText)
        EXPECT_TRUE(arabic.localizedText.contains(key)) << key;
    // Every English key was found in the Arabic table above, so equal sizes leave no room for an
    // extra Arabic key.
    EXPECT_EQ(english.localizedText.size(), arabic.localizedText.size());
    EXPECT_EQ(arabic.GetLocalizedValue("Arabic"), "العربية");
}

TEST(LocalizationDataTest, SetValueReplacesTheFirstEntryOfAKeyOrAppendsOne) {
    LocalizationData data;
    data.items = {{"A", "1"}, {"B", "2"}, {"A", "3"}};
    // The key A occurs at positions 0 and 2, and only position 0 changes. C is not there yet, so
    // it becomes a fourth entry at position 3.
    data.SetValue("A", "x");
    data.SetValue("C", "y");
    ASSERT_EQ(data.items.size(), 4u);
    EXPECT_EQ(data.items[0].value, "x");
    EXPECT_EQ(data.items[2].value, "3");
    EXPECT_EQ(data.items[3].key, "C");
    EXPECT_EQ(data.items[3].value, "y");
}

class InitializeLocalizationTest : public LocalizationManagerTest {
protected:
    // The base fixture runs first because it writes the tables and registers the resources that
    // the loader's manager reads.
    void SetUp() override {
        LocalizationManagerTest::SetUp();
        world.SetService(store);
        world.SetService(device);
    }

    // The manager and the loader on one object, woken together as a scene builds them.
    LocalizationManager& MakeLocalizedObject() {
        auto& object = world.CreateObject("Localization");
        // Both components are added while the object is inactive, so neither wakes before the
        // other exists.
        object.SetActive(false);
        auto& manager = object.AddComponent<LocalizationManager>();
        object.AddComponent<initializelocalization>();
        object.SetActive(true);
        return manager;
    }

    std::shared_ptr<engine::Store> store = std::make_shared<engine::Store>(engine::Store::InMemory());
    std::shared_ptr<engine::Device> device = std::make_shared<engine::Device>();
};

TEST_F(InitializeLocalizationTest, AFreshStoreTakesTheDeviceLanguageAndKeepsIt) {
    // The store is still empty here, so the device language is the one to be used, and it is also
    // written back for the next start.
    device->systemLanguage = "Arabic";
    auto& manager = MakeLocalizedObject();
    EXPECT_EQ(store->GetString("Language"), "Arabic");
    EXPECT_EQ(manager.LanguageName, "Arabic");
}

TEST_F(InitializeLocalizationTest, AStoredLanguageWinsOverTheDeviceLanguage) {
    // The two sources disagree on purpose, so the result shows which one was followed.
    store->SetString("Language", "English");
    device->systemLanguage = "Arabic";
    auto& manager = MakeLocalizedObject();
    EXPECT_EQ(store->GetString("Language"), "English");
    EXPECT_EQ(manager.LanguageName, "English");
}

TEST_F(InitializeLocalizationTest, AManagerThatHoldsTheLanguageAlreadyIsNotLoadedAgain) {
    store->SetString("Language", "English");
    auto& object = world.CreateObject("Localization");
    auto& manager = object.AddComponent<LocalizationManager>();
    manager.LoadLocalizedText("English");
    // An entry no file contains: a load replaces the whole table, so the marker can survive only
    // if the loader skips loading.
    manager.localizedText["Marker"] = "kept";
    object.AddComponent<initializelocalization>();
    EXPECT_EQ(manager.GetLocalizedValue("Marker"), "kept");
}

} // namespace
} // namespace plimmo
