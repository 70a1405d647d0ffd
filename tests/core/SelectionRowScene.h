/*
 * Builds a working selection row in a headless world, so that a test can fill it, tap its buttons
 * and read back what arrived. The constructor registers the store and the button template, builds
 * the app root, then the panel, and runs one frame. After that Fill has the panel make its
 * buttons, and a tap on one ends up as an entry in RecordingController. The scene keeps plain
 * references and pointers to the world and to objects made in it, so the world must outlive the
 * scene.
 */
#pragma once
// SelectionRowScene: what the tests of the selection panel and its buttons share - an app root whose
// controller records every notification, an audio service with a "Click" clip, a canvas, a selection
// panel with its "Scroll View" (a grid content) and "LockedScreen", and a small button template
// "UI/TestButton" with the named children a UIClickButton looks for. Header-only; made on a test's
// stack after its world.

#include "core/AudioAssistant.h"
#include "core/LocalizedText.h"
#include "core/PlimmoApp.h"
#include "core/PlimmoControllerBase.h"
#include "core/PlimmoModel.h"
#include "core/PlimmoSpriteTable.h"
#include "core/UIClickButton.h"
#include "core/UISelectionPanel.h"
#include "core/WModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/core/UiTestScreen.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plimmo::test {

struct Notification {
    std::string path;
    engine::GameObject* target = nullptr;
    std::vector<std::string> texts; // the payload's strings
};

class RecordingController : public PlimmoControllerBase {
public:
    void OnNotification(const std::string& path, engine::GameObject* target,
                        const NotificationData& data) override {
        Notification n{path, target, {}};
        // The pointer form of any_cast gives null for a value of another type, a const char*
        // included, instead of throwing. Such values are skipped, so an index into texts can
        // differ from the index in the payload.
        for (const std::any& value : data)
            if (const auto* text = std::any_cast<std::string>(&value)) n.texts.push_back(*text);
        received.push_back(n);
    }
    std::vector<Notification> received;
};

// The data model's picture table, with the pictures a test puts in.
class FakeSpriteModel : public PlimmoModel, public PlimmoSpriteTable {
public:
    // An unknown id gives null. The lookup uses find because operator[] would insert an empty
    // entry and could not be used in a const method.
    std::shared_ptr<engine::Sprite> GetSpecificPlimmoSprite(const std::string& id) const override {
        auto found = sprites.find(id);
        return found == sprites.end() ? nullptr : found->second;
    }
    std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
};

// The bare name is what Fill hands to the panel, while the template is registered under "UI/" plus
// this name. Code that calls Instantiate itself has to use the full form.
inline constexpr const char* kTestButton = "TestButton";

// A child that fills its parent and shows an image the pointer passes through.
inline engine::GameObject& ImageChild(engine::GameObject& parent, const char* name) {
    engine::GameObject& child = parent.world().CreateObject(name, &parent);
    child.AddComponent<engine::RectTransform>().Stretch();
    // With the child out of the raycast, a tap goes through to the button root below it.
    child.AddComponent<engine::Image>().SetRaycastTarget(false);
    return child;
}

// Every named child of the button templates; `withFull`: with "FullHighlight".
inline void BuildTestButton(engine::GameObject& root, bool withFull = true) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({200, 200});
    // The clear colour leaves nothing to see, but unlike the children this image is not taken out
    // of the raycast, so it is what the pointer can hit.
    root.AddComponent<engine::Image>().SetColor(engine::Color::Clear());
    root.AddComponent<engine::Button>();
    ImageChild(root, "Highlight");
    if (withFull) ImageChild(root, "FullHighlight");
    ImageChild(root, "Inactive");
    ImageChild(root, "ImageColor");
    ImageChild(root, "Image");
    ImageChild(root, "Extra Color");
    ImageChild(root, "Locked").SetActive(false);
    engine::GameObject& label = root.world().CreateObject("Text", &root);
    label.AddComponent<engine::RectTransform>().Stretch();
    label.AddComponent<engine::Text>().SetRaycastTarget(false);
    label.AddComponent<LocalizedText>();
    // Comes last, when the Button and all the named children already exist for it to find.
    root.AddComponent<UIClickButton>();
}

class SelectionRowScene {
public:
    // The order matters: the store and the template are in place before any object that may ask
    // for them. The template's lambda captures nothing, so the world can keep it without depending
    // on this scene.
    explicit SelectionRowScene(engine::test::HeadlessWorld& world, int screenWidth = 1080,
                               int screenHeight = 1920)
        : world_(world), screen_(world, screenWidth, screenHeight) {
        world.SetService(store_);
        world.Templates().Register(std::string("UI/") + kTestButton,
                                   [](engine::GameObject& root) { BuildTestButton(root); });
        BuildRoot();
        BuildPanel();
        world.RunFrames(1);
    }

    UiTestScreen& screen() { return screen_; }
    UISelectionPanel& panel() { return *panel_; }
    engine::ScrollRect& scroller() { return *scroller_; }
    engine::RectTransform& content() { return *scroller_->content(); }
    engine::GridLayoutGroup& grid() { return *grid_; }
    engine::GameObject& lockedScreen() { return *lockedScreen_; }
    RecordingController& controller() { return *controller_; }
    FakeSpriteModel& model() { return *model_; }
    AudioAssistant& audio() { return *audio_; }

    // CustomInit with the test template and the usual flags of a row.
    void Fill(const std::vector<ButtonInfo>& records, bool removeBackground = false,
              bool removeHighlight = false, bool dynamicHighlight = false) {
        // "Click" is the name of the clip that BuildRoot puts into SfxClips; the two must stay
        // equal for a click to be heard.
        panel_->CustomInit(&screen_.canvas(), records, kTestButton, nullptr, 0, removeBackground,
                           removeHighlight, dynamicHighlight, "Click");
    }

    // Counts every child of the content, so nothing but buttons may be put there.
    int buttonCount() { return content().gameObject().childCount(); }
    // i must lie between 0 and buttonCount() - 1, since the result is dereferenced at once. Fetch
    // the button again after a new Fill, which replaces the old ones.
    UIClickButton& button(int i) { return *content().gameObject().GetChild(i).GetComponent<UIClickButton>(); }

    // Whether the button's highlight shows: the image it highlights with is drawn.
    static bool HighlightShown(const UIClickButton& b) {
        // Also false when the button has no highlight image. Both ways of hiding count: the image
        // component switched off, or its object or one above it inactive.
        return b._highlightImage && b._highlightImage->isActiveAndEnabled();
    }

    // The records differ only in their text: Names(3) gives "Background 0", "Background 1" and
    // "Background 2". Names(0) gives an empty list.
    static std::vector<ButtonInfo> Names(int n) {
        std::vector<ButtonInfo> records;
        for (int i = 0; i < n; ++i)
            records.emplace_back("Temp.BG", nullptr, "Background " + std::to_string(i), false);
        return records;
    }

private:
    void BuildRoot() {
        engine::GameObject& root = world_.CreateObject("PlimmoApp");
        // The root stays inactive until every reference below is set, so that start-up code run on
        // activation sees a complete app.
        root.SetActive(false);
        model_ = &world_.CreateObject("Model", &root).AddComponent<FakeSpriteModel>();
        controller_ = &world_.CreateObject("Controller", &root).AddComponent<RecordingController>();
        engine::GameObject& audioObject = world_.CreateObject("Audio", &root);
        // The sources are there before the AudioAssistant joins the same object, and none starts
        // by itself, so a test that counts sounds starts from zero.
        for (int i = 0; i < 3; ++i)
            audioObject.AddComponent<engine::AudioSourceComponent>().playOnAwake = false;
        auto& sounds = world_.CreateObject("Sounds", &root).AddComponent<WModel>();
        // The samples are value-initialised to zero, so the clip is silent; tests look at whether
        // it plays, not at what is heard.
        sounds.SfxClips = {engine::AudioClip::FromSamples("Click", 1, 1000, std::vector<std::int16_t>(200))};
        audio_ = &audioObject.AddComponent<AudioAssistant>();
        audio_->wModel = &sounds;
        auto& app = root.AddComponent<PlimmoApp>();
        app.clearPrefs = false;
        app.model = model_;
        app.controller = controller_;
        app.AudioManager = audio_;
        root.SetActive(true);
    }

    void BuildPanel() {
        engine::GameObject& panelObject = world_.CreateObject("ColorPanel", &screen_.root());
        panelObject.AddComponent<engine::RectTransform>().Stretch();
        engine::GameObject& view = world_.CreateObject("Scroll View", &panelObject);
        auto& viewRect = view.AddComponent<engine::RectTransform>();
        // Anchored along the bottom edge of the panel: the width follows the parent with nothing
        // added, and the height is a fixed 240.
        viewRect.SetAnchors({0, 0}, {1, 0});
        viewRect.SetPivot({0.5f, 0});
        viewRect.SetSizeDelta({0, 240});
        scroller_ = &view.AddComponent<engine::ScrollRect>();
        scroller_->SetVertical(false);
        engine::GameObject& contentObject = world_.CreateObject("Content", &view);
        auto& contentRect = contentObject.AddComponent<engine::RectTransform>();
        // Anchored and pivoted at the left edge, so a wider row grows to the right and its start
        // stays in place. The 300 below is only a starting width, which the panel's fitting
        // replaces.
        contentRect.SetAnchors({0, 0}, {0, 1});
        contentRect.SetPivot({0, 0.5f});
        contentRect.SetSizeDelta({300, 0});
        grid_ = &contentObject.AddComponent<engine::GridLayoutGroup>();
        grid_->SetPadding({20, 20, 20, 20});
        // One row of 200-high cells with 20 above and below fills the 240-high view exactly.
        grid_->SetCellSize({200, 200});
        grid_->SetSpacing({10, 0});
        grid_->SetConstraint(engine::GridConstraint::FixedRowCount);
        grid_->SetConstraintCount(1);
        scroller_->SetContent(&contentRect);
        lockedScreen_ = &world_.CreateObject("LockedScreen", &panelObject);
        lockedScreen_->SetActive(false);
        // Added after "Scroll View" and "LockedScreen", which the panel looks up by name.
        panel_ = &panelObject.AddComponent<UISelectionPanel>();
    }

    engine::test::HeadlessWorld& world_;
    // A new in-memory store for each scene, so no stored value passes from one test to the next.
    std::shared_ptr<engine::Store> store_ = std::make_shared<engine::Store>(engine::Store::InMemory());
    UiTestScreen screen_;
    UISelectionPanel* panel_ = nullptr;
    engine::ScrollRect* scroller_ = nullptr;
    engine::GridLayoutGroup* grid_ = nullptr;
    engine::GameObject* lockedScreen_ = nullptr;
    RecordingController* controller_ = nullptr;
    FakeSpriteModel* model_ = nullptr;
    AudioAssistant* audio_ = nullptr;
};

} // namespace plimmo::test
