/*
 * Checks the language drop-down against a headless world: what it shows for a stored language, how
 * its main button toggles the list, and what a choice sets off. SetUp puts a recording controller
 * under a PlimmoApp, so a message the panel sends through the app ends up as text in the recorder.
 * MakePanel then builds the objects under the names the panel is tested with and wakes them, and
 * the tests read the list, arrow and label it leaves in the fixture.
 */
#include "core/LanguagePanel.h"

#include "core/PlimmoApp.h"
#include "engine/scene/Transform.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plimmo {
namespace {

class BusRecorder : public PlimmoControllerBase {
public:
    void OnNotification(const std::string& path, engine::GameObject*, const NotificationData& data) override {
        // An entry is the path, a space and the first payload value, as in "App.Language Arabic";
        // a payload without a string in first place gives "?" instead.
        paths.push_back(path + " " + DataAt<std::string>(data, 0).value_or("?"));
    }
    std::vector<std::string> paths;
};

class LanguagePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.SetService(store);
        auto& rootObject = world.CreateObject("PlimmoApp");
        // The root stays inactive until its fields are set, so PlimmoApp wakes with its controller
        // in place and with the store clearing switched off.
        rootObject.SetActive(false);
        bus = &world.CreateObject("Controller", &rootObject).AddComponent<BusRecorder>();
        auto& root = rootObject.AddComponent<PlimmoApp>();
        root.clearPrefs = false;
        root.controller = bus;
        rootObject.SetActive(true);
    }

    // The settings drop-down as the scene builds it, with a click left over from the scene's own binding.
    LanguagePanel& MakePanel() {
        auto& panel = world.CreateObject("LanguagePanel");
        panel.SetActive(false);
        auto& main = world.CreateObject("MainButton", &panel);
        main.AddComponent<engine::Image>();
        main.AddComponent<engine::Button>().onClick.AddListener([this] { ++strayClicks; });
        // These pointers follow the newest panel: a second call in the same test overwrites them,
        // while the earlier objects stay in the world.
        list = &world.CreateObject("SelectLangaugePanle", &panel);
        arrow = &world.CreateObject("Arrow", &main);
        label = &world.CreateObject("SelectedText", &panel).AddComponent<engine::Text>();
        auto& component = panel.AddComponent<LanguagePanel>();
        panel.SetActive(true);
        return component;
    }

    std::shared_ptr<engine::Store> store = std::make_shared<engine::Store>(engine::Store::InMemory());
    engine::test::HeadlessWorld world;
    BusRecorder* bus = nullptr;
    engine::GameObject* list = nullptr;
    engine::GameObject* arrow = nullptr;
    engine::Text* label = nullptr;
    int strayClicks = 0;
};

TEST_F(LanguagePanelTest, ShowingItNamesTheStoredLanguageClosesTheListAndOwnsTheMainButton) {
    struct Case {
        const char* stored;
        std::string shown;
    };
    // The case without a stored language has to come first, because the loop shares one store and
    // nothing removes the key again.
    const Case cases[] = {{nullptr, "English"}, {"English", "English"}, {"Arabic", "ﺔﻴﺑﺮﻌﻟﺍ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
        if (c.stored) store->SetString("Language", c.stored);
        auto& panel = MakePanel();
        EXPECT_EQ(label->text(), c.shown);
        EXPECT_FALSE(list->activeSelf());
        // One listener and no stray click together show that the panel replaced the scene's
        // binding with its own instead of adding to it.
        EXPECT_EQ(panel.openClose->onClick.listenerCount(), 1);
        panel.openClose->onClick.Invoke();
        EXPECT_EQ(strayClicks, 0);
    }
}

TEST_F(LanguagePanelTest, TheMainButtonOpensAndClosesTheListAndFlipsTheArrow) {
    auto& panel = MakePanel();
    panel.openClose->onClick.Invoke();
    EXPECT_TRUE(list->activeSelf());
    // The arrow's y scale tells the state: 1 while the list is open, -1 while it is closed.
    EXPECT_EQ(arrow->transform().localScale(), engine::Vector3(1, 1, 1));
    panel.openClose->onClick.Invoke();
    EXPECT_FALSE(list->activeSelf());
    EXPECT_EQ(arrow->transform().localScale(), engine::Vector3(1, -1, 1));
}

TEST_F(LanguagePanelTest, ChoosingALanguageStoresItSendsItOverTheBusShowsItAndClosesTheList) {
    auto& panel = MakePanel();
    // The list is opened first because a choice toggles it; only from an open list does choosing
    // Arabic end with a closed one.
    panel.TriggerSelect();
    panel.SelectLanguage("Arabic");
    EXPECT_EQ(store->GetString("Language"), "Arabic");
    EXPECT_EQ(bus->paths, std::vector<std::string>{"App.Language Arabic"});
    EXPECT_EQ(label->text(), "ﺔﻴﺑﺮﻌﻟﺍ");
    EXPECT_FALSE(list->activeSelf());
    panel.SelectLanguage("English");
    EXPECT_EQ(label->text(), "English");
    EXPECT_TRUE(list->activeSelf()); // it toggles: choosing from a closed list opens it
}

} // namespace
} // namespace plimmo
