/*
 * Instantiates the registered templates in a headless world and checks that the parts which the
 * button code looks up by name are there with their components. Two tests go further and let a
 * selection panel fill a row from a template, then follow the item's data into the button's
 * picture and label, and for a colour through a tap to the controller. The close clips are tested
 * apart from the templates, by posing a small pop-up at chosen times and reading its panel's
 * scale. Templates are registered in the fixture's set-up, which has to come before anything is
 * instantiated by path.
 */
#include "scenes/UiTemplates.h"

#include "core/LocalizedText.h"
#include "core/PopUpPanel.h"
#include "core/UIClickButton.h"
#include "engine/anim/Animation.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/core/SelectionRowScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plimmo {
namespace {

using test::SelectionRowScene;

class UiTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterUiTemplates(world); }

    // Declared before `scene`, which is built from it: members are constructed in this order and
    // destroyed in reverse, so the world outlives the scene that refers to it.
    engine::test::HeadlessWorld world;
    SelectionRowScene scene{world};
};

TEST_F(UiTemplatesTest, TheRowButtonsCarryEveryPartTheirButtonLooksFor) {
    // `images` names children that must exist at some depth and carry an Image. `label` is checked
    // both ways: false means that a "Text" child must not be there.
    struct Case {
        const char* path;
        std::vector<const char*> images;
        bool label;
    };
    const Case cases[] = {
        {kBackgroundButtonTemplate, {"Image", "Highlight", "FullHighlight", "Inactive", "Locked"}, false},
        {kVariableButtonTemplate, {"Image", "Highlight", "FullHighlight", "Inactive", "Locked"}, true},
        {kColorButtonTemplate,
         {"Image", "Highlight", "FullHighlight", "Inactive", "Locked", "ImageColor", "Extra Color"},
         false},
    };
    for (const Case& c : cases) {
        // Adds the template's path to each failure inside the loop, since all three cases share
        // the same checks.
        SCOPED_TRACE(c.path);
        engine::GameObject* button = world.Instantiate(c.path, &scene.screen().root());
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->GetComponent<engine::Button>(), nullptr);
        EXPECT_NE(button->GetComponent<UIClickButton>(), nullptr);
        for (const char* name : c.images) {
            engine::GameObject* child = button->FindDeep(name);
            // The child is dereferenced next, so a missing one has to stop the test here, which
            // also skips the remaining cases.
            ASSERT_NE(child, nullptr) << name;
            EXPECT_NE(child->GetComponent<engine::Image>(), nullptr) << name;
        }
        // "Locked" is in all three image lists, so the loop above has already proved that it
        // exists. FindDeep has to return inactive objects too, or that check would fail.
        EXPECT_FALSE(button->FindDeep("Locked")->activeSelf());
        engine::GameObject* label = button->FindDeep("Text");
        EXPECT_EQ(label != nullptr, c.label);
        if (label) {
            EXPECT_NE(label->GetComponent<engine::Text>(), nullptr);
            EXPECT_NE(label->GetComponent<LocalizedText>(), nullptr);
        }
    }
}

TEST_F(UiTemplatesTest, TheCategoryTabHasAnIconAHiddenHighlightAndALocalisedName) {
    engine::GameObject* tab = world.Instantiate(kCatButtonTemplate, &scene.screen().root());
    ASSERT_NE(tab, nullptr);
    EXPECT_NE(tab->GetComponent<engine::Button>(), nullptr);
    EXPECT_NE(tab->FindDeep("Icon")->GetComponent<engine::Image>(), nullptr);
    // The highlight must exist but start switched off, so a fresh tab doesn't look selected.
    EXPECT_FALSE(tab->FindDeep("Highlight")->activeSelf());
    EXPECT_NE(tab->FindDeep("Name")->GetComponent<engine::Text>(), nullptr);
    EXPECT_NE(tab->FindDeep("Name")->GetComponent<LocalizedText>(), nullptr);
}

TEST_F(UiTemplatesTest, ARedColourButtonShowsRedAndATapAnywhereOnItSendsTheColourText) {
    // The same string is the item's colour and the expected message: it is parsed for the display,
    // yet must reach the controller unchanged, character for character.
    const std::string red = R"({"r":1,"g":0,"b":0,"a":1})";
    scene.panel().CustomInit(&scene.screen().canvas(), {{"Temp.Set.Color", nullptr, red, true}},
                             "ColorButton", nullptr, 0, true, true, false, "Click");
    // One item in the list must give exactly one button; button(0) is used only after this has
    // held.
    ASSERT_EQ(scene.buttonCount(), 1);
    UIClickButton& b = scene.button(0);
    EXPECT_EQ(b._displayImage->color(), engine::Color::Red());
    EXPECT_EQ(b.gameObject().FindDeep("Extra Color")->GetComponent<engine::Image>()->color(),
              engine::Color::Red());
    world.RunFrames(1);
    // The tap goes to the child picture rather than the button's own object, so it proves that a
    // child covering the button does not swallow the tap.
    scene.screen().Tap(*b.gameObject().FindDeep("Image"));
    ASSERT_EQ(scene.controller().received.size(), 1u);
    EXPECT_EQ(scene.controller().received[0].path, "Temp.Set.Color");
    EXPECT_EQ(scene.controller().received[0].texts, std::vector<std::string>{red});
}

TEST_F(UiTemplatesTest, AnIngredientButtonIsLabelledByItsKeyAndKeepsItsPictureInAMovableHolder) {
    scene.panel().CustomInit(&scene.screen().canvas(), {{"glue", nullptr, "glue", false}}, "VariableButton",
                             nullptr, 0, false, true, true, "Click");
    ASSERT_EQ(scene.buttonCount(), 1);
    UIClickButton& b = scene.button(0);
    // The item's "glue" turns into the text key "Glue": the first letter is raised to a capital.
    EXPECT_EQ(b.gameObject().FindDeep("Text")->GetComponent<LocalizedText>()->key, "Glue");
    // Walks up from the picture: its parent must be the holder, and the holder's parent the button
    // itself, with no further level between them.
    engine::GameObject* holder = b._displayImage->gameObject().parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), "Holder");
    EXPECT_EQ(holder->parent(), &b.gameObject());
}

// The scale of the pop-up's "Panel" while the clip plays, at these seconds into it.
std::vector<float> PanelScales(engine::test::HeadlessWorld& world,
                               std::shared_ptr<const engine::AnimationClip> clip,
                               const std::vector<float>& seconds) {
    // The Animation sits on the pop-up while the scale is read from its child, so the clip has to
    // reach the child by its name. Renaming "Panel" here would leave the scale at its starting
    // value.
    engine::GameObject& popUp = world.CreateObject("PopUp");
    engine::GameObject& panel = world.CreateObject("Panel", &popUp);
    auto& animation = popUp.AddComponent<engine::Animation>();
    animation.AddClip(std::move(clip));
    animation.Play();
    std::vector<float> scales;
    for (float s : seconds) {
        // No frame is run between setting the time and reading the scale, so SetTime itself must
        // pose the panel.
        animation.SetTime(s);
        scales.push_back(panel.transform().localScale().x);
    }
    return scales;
}

TEST_F(UiTemplatesTest, TheCloseClipsShrinkThePanelToNothing) {
    auto close = PopUpCloseClip();
    // The names are crossed: PopUpCloseClip carries the panel's second close name, and
    // PopUp2CloseClip below its first. Swapping either would make PopUpPanel's constants pick the
    // other clip.
    EXPECT_EQ(close->name(), PopUpPanel::kSecondCloseClip);
    EXPECT_FLOAT_EQ(close->length(), 0.2f);
    std::vector<float> scales = PanelScales(world, close, {0.0f, 0.1f, 0.2f});
    EXPECT_FLOAT_EQ(scales[0], 1.0f);
    EXPECT_NEAR(scales[1], 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(scales[2], 0.0f);

    auto close2 = PopUp2CloseClip();
    EXPECT_EQ(close2->name(), PopUpPanel::kFirstCloseClip);
    EXPECT_FLOAT_EQ(close2->length(), 0.25f);
    // This clip swells before it shrinks: the scale goes from 1 to 1.08 at 0.08 s, then down to 0
    // at its end, 0.25 s.
    scales = PanelScales(world, close2, {0.0f, 0.08f, 0.25f});
    EXPECT_FLOAT_EQ(scales[0], 1.0f);
    EXPECT_NEAR(scales[1], 1.08f, 0.001f);
    EXPECT_FLOAT_EQ(scales[2], 0.0f);
}

} // namespace
} // namespace plimmo
