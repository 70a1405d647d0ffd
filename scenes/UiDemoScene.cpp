/*
 * Builds a small screen of widgets in one pass. BuildUiDemoScene makes the canvas, background and
 * panel, then hands the panel to one helper for each group of widgets; the helpers place their
 * objects through Ui and Label and share the sprites loaded at the start. The one behaviour
 * defined here is a component on the button, which counts clicks and shows the count. Missing
 * pictures, sounds or translations do not stop the build, since each has a fallback.
 */
#include "scenes/UiDemoScene.h"

#include "core/ArabicFixer.h"
#include "core/LocalizationData.h"
#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Environment.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/SceneResources.h"

#include <memory>
#include <string>

namespace plimmo {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

const Color kBackground = Color::FromBytes(196, 222, 240);
const Color kInk = Color::FromBytes(40, 40, 48);
const Color kButtonIdle = Color::FromBytes(92, 190, 120);
const Color kButtonClicked = Color::FromBytes(235, 120, 160);

// The button's behaviour: a new colour and text on each click, and the click sound.
class UiDemoButton : public engine::Component {
public:
    UiDemoButton(engine::Button& button, engine::Image& image, engine::Text& label)
        : button_(button), image_(image), label_(label) {}

protected:
    // The audio device may be absent from the world. Then sound_ and click_ stay null, and the
    // button still counts, recolours and relabels without a sound.
    void Awake() override {
        if (auto* device = world().Service<engine::AudioDevice>()) {
            sound_ = std::make_unique<engine::AudioSource>(*device);
            // The loop runs through the whole folder, so of two clips named "Click" the later one
            // is kept.
            for (const auto& clip : engine::AudioClip::LoadFolder("Sfx"))
                if (clip->Name() == "Click") click_ = clip;
        }
        button_->onClick.AddListener([this] { Clicked(); }, this);
    }

private:
    void Clicked() {
        // Counted before the colour is chosen, so odd clicks show the clicked colour and even ones
        // the idle one: the first gives pink and "Clicked 1 time", the second green again and
        // "Clicked 2 times".
        ++clicks_;
        if (image_) image_->SetColor(clicks_ % 2 ? kButtonClicked : kButtonIdle);
        if (label_)
            label_->SetText("Clicked " + std::to_string(clicks_) + (clicks_ == 1 ? " time" : " times"));
        if (sound_ && click_) sound_->PlayOneShot(click_);
    }

    // Clicked tests the image and the label before using them, so the count goes on when either is
    // gone.
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::Text> label_;
    std::unique_ptr<engine::AudioSource> sound_;
    engine::AudioClipPtr click_;
    int clicks_ = 0;
};

struct Sprites {
    std::shared_ptr<engine::Sprite> panel;
    std::shared_ptr<engine::Sprite> white;
};

Sprites LoadSprites(engine::World& world) {
    Sprites s;
    s.white = engine::SpriteLoader::White();
    s.panel = engine::SpriteLoader::Load(SceneResources(world), "Sprites/Panel");
    // Without the panel picture the plain white sprite stands in, so the widgets can use `panel`
    // with no check of their own.
    if (!s.panel) s.panel = s.white;
    return s;
}

// Adds a child with its rect set up. Where both anchors are the same point, `size` is the size
// itself; where they span the parent, it is added to the parent's size, so {0, 0} fills the parent
// and {-20, -20} makes the rect 20 units smaller each way.
GameObject& Ui(engine::World& world, const std::string& name, GameObject& parent, Vector2 anchorMin,
               Vector2 anchorMax, Vector2 size, Vector2 position) {
    GameObject& o = world.CreateObject(name, &parent);
    RectTransform& rect = o.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return o;
}

engine::Text& Label(engine::World& world, const std::string& name, GameObject& parent,
                    const std::string& text, int size) {
    GameObject& o = Ui(world, name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    engine::Text& label = o.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(kInk);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    // The label covers its whole parent, so it must let the pointer through to the button or field
    // beneath it.
    label.SetRaycastTarget(false);
    return label;
}

// A panel-coloured row button of the scroll view.
void Row(engine::World& world, GameObject& content, int index, const Sprites& sprites) {
    // Size and position stay zero because the content's layout group arranges the rows; the height
    // comes from the LayoutElement below.
    GameObject& row = Ui(world, "Row " + std::to_string(index), content, {0, 1}, {0, 1}, {0, 0}, {0, 0});
    auto& image = row.AddComponent<engine::Image>();
    image.SetSprite(sprites.panel);
    image.SetType(engine::ImageType::Sliced);
    image.SetColor(index % 2 ? Color::FromBytes(232, 240, 248) : Color::FromBytes(214, 228, 242));
    row.AddComponent<engine::Button>();
    row.AddComponent<engine::LayoutElement>().SetPreferredHeight(140);
    Label(world, "Text", row, "Row " + std::to_string(index), 56);
}

// Nests three objects: the view with the frame and ScrollRect, the viewport that clips, and the
// content that moves inside it. The content is 20 rows of 140, 19 gaps of 12 and 20 of padding,
// 3,048 units high, against a viewport of 980.
void ScrollView(engine::World& world, GameObject& panel, const Sprites& sprites) {
    GameObject& view = Ui(world, "Scroll View", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {860, 1000}, {0, 30});
    view.AddComponent<engine::Image>().SetColor(Color::FromBytes(245, 248, 252));
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);

    GameObject& viewport = Ui(world, "Viewport", view, {0, 0}, {1, 1}, {-20, -20}, {0, 0});
    viewport.AddComponent<engine::RectMask2D>();
    GameObject& content = Ui(world, "Content", viewport, {0, 1}, {1, 1}, {0, 0}, {0, 0});
    RectTransform& contentRect = *RectTransform::Of(content);
    // With the pivot on the top edge, the fitted height grows downwards and row 1 stays at the top
    // of the viewport.
    contentRect.SetPivot({0.5f, 1.0f});
    auto& rows = content.AddComponent<engine::VerticalLayoutGroup>();
    rows.SetSpacing(12);
    rows.SetPadding({.left = 10, .right = 10, .top = 10, .bottom = 10});
    // Rows keep their preferred height instead of being stretched to share spare room.
    rows.SetChildForceExpandHeight(false);
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::FitMode::PreferredSize);
    for (int i = 1; i <= 20; ++i)
        Row(world, content, i, sprites);
    scroll.SetViewport(RectTransform::Of(viewport));
    scroll.SetContent(&contentRect);
}

// Positions in the panel are offsets from its centre. The scroll view reaches down to -470, this
// field covers -545 to -695, and the button starts at -765, so a change of height here needs the
// neighbours moved too.
void InputField(engine::World& world, GameObject& panel, const Sprites& sprites) {
    GameObject& o = Ui(world, "InputField", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {860, 150}, {0, -620});
    auto& frame = o.AddComponent<engine::Image>();
    frame.SetSprite(sprites.panel);
    frame.SetType(engine::ImageType::Sliced);
    frame.SetColor(Color::FromBytes(236, 236, 242));
    engine::Text& placeholder = Label(world, "Placeholder", o, "Type a name...", 56);
    placeholder.SetColor(Color::FromBytes(150, 150, 160));
    engine::Text& text = Label(world, "Text", o, "", 56);
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    // Moves only the left edge in by 30 units, so typed text does not touch the frame.
    RectTransform::Of(text.gameObject())->SetOffsetMin({30, 0});
    auto& field = o.AddComponent<engine::InputField>();
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    field.SetCharacterLimit(24);
}

void ClickButton(engine::World& world, GameObject& panel, const Sprites& sprites) {
    GameObject& o = Ui(world, "Button", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 170}, {0, -850});
    auto& image = o.AddComponent<engine::Image>();
    image.SetSprite(sprites.panel);
    image.SetType(engine::ImageType::Sliced);
    image.SetColor(kButtonIdle);
    auto& button = o.AddComponent<engine::Button>();
    engine::Text& label = Label(world, "Text", o, "Click me", 64);
    label.SetColor(Color::White());
    // Added last because it takes the finished button, image and label by reference.
    o.AddComponent<UiDemoButton>(button, image, label);
}

constexpr const char* kDemoKey = "Hello Slime";

// The demo label from the Arabic table, shaped for right-to-left display as Arabic labels are.
std::string ArabicLabel(engine::World& world) {
    // A missing table, one that does not parse and one without the key all end in the key itself,
    // so the label is never left blank by a failed lookup. With duplicate keys the first entry
    // wins.
    auto text = SceneResources(world).LoadText("Languages/Arabic");
    LocalizationData table;
    if (!text || !engine::json::FromJson(text->text, table)) return kDemoKey;
    for (const auto& item : table.items)
        if (item.key == kDemoKey) return ArabicFixer::Fix(item.value);
    return kDemoKey;
}

} // namespace

void BuildUiDemoScene(engine::World& world) {
    const Sprites sprites = LoadSprites(world);

    GameObject& canvas = world.CreateObject(kUiDemoCanvas);
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<engine::CanvasScaler>();
    canvas.AddComponent<engine::Canvas>();

    GameObject& background = Ui(world, "Background", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    background.AddComponent<engine::Image>().SetColor(kBackground);

    GameObject& panel = Ui(world, kUiDemoPanel, canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 2100}, {0, 0});
    auto& panelImage = panel.AddComponent<engine::Image>();
    panelImage.SetSprite(sprites.panel);
    panelImage.SetType(engine::ImageType::Sliced);

    // The same label in the language of the app (English here) and, beside it, in Arabic.
    GameObject& localisation = world.CreateObject("Localisation");
    // The table is loaded before the label below asks for its text.
    localisation.AddComponent<LocalizationManager>().LoadLocalizedText("English");
    // Anchored to the middle of the panel's top edge, so the negative y counts down from there.
    GameObject& english = Ui(world, "English", panel, {0.5f, 1}, {0.5f, 1}, {900, 200}, {0, -150});
    auto& localized = Label(world, "Label", english, "", 80).gameObject().AddComponent<LocalizedText>();
    localized.key = kDemoKey;
    localized.LocalizeText(); // it woke before its key was set
    GameObject& arabic = Ui(world, "Arabic", panel, {0.5f, 1}, {0.5f, 1}, {900, 200}, {0, -340});
    // The Arabic string is looked up once and set as plain text with no LocalizedText, so it does
    // not depend on the language loaded above.
    Label(world, "Label", arabic, ArabicLabel(world), 80);

    ScrollView(world, panel, sprites);
    InputField(world, panel, sprites);
    ClickButton(world, panel, sprites);
}

} // namespace plimmo
