/*
 * Wraps the creation of engine UI objects in short calls. Rect and Fill create a placed child
 * object, Picture and Label put graphics on or under one, and the button makers are put together
 * from these. The constructor loads the sprites once, and the pictures made later share them. What
 * the calls return are references to objects in the world; the kit keeps no list of them.
 */
#include "scenes/detail/UiKit.h"

#include "core/LocalizedText.h"
#include "engine/base/Environment.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLoader.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace plimmo::detail {

namespace {

// When the loader gives no sprite the white one stands in, so missing art shows as a flat box in
// the picture's colour and the scene still builds.
std::shared_ptr<engine::Sprite> Load(const engine::Resources& resources, const char* path) {
    auto sprite = engine::SpriteLoader::Load(resources, path);
    return sprite ? sprite : engine::SpriteLoader::White();
}

} // namespace

UiKit::UiKit(engine::World& w) : world(w) {
    const engine::Resources* shared = world.Service<engine::Resources>();
    // Built even when the world has a Resources service, but read only without one. It may end
    // with the constructor, since the kit keeps the sprites by shared pointer.
    const engine::Resources fallback(engine::Resources::DefaultRoots(engine::Environment::Process()));
    const engine::Resources& resources = shared ? *shared : fallback;
    panel = Load(resources, "Sprites/Panel");
    round = Load(resources, "Sprites/RoundButton");
    circle = Load(resources, "Sprites/Circle");
    coin = Load(resources, "Sprites/Coin");
    back = Load(resources, "Sprites/Back");
    close = Load(resources, "Sprites/Close");
    lock = Load(resources, "Sprites/Lock");
    white = engine::SpriteLoader::White();
}

// With equal anchors `size` is the real size. With anchors apart it is added to the span between
// them: -80 on a parent 920 wide gives 840.
engine::GameObject& UiKit::Rect(const std::string& name, engine::GameObject& parent,
                                engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 size,
                                engine::Vector2 position) const {
    engine::GameObject& o = world.CreateObject(name, &parent);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return o;
}

engine::GameObject& UiKit::Fill(const std::string& name, engine::GameObject& parent, engine::Vector2 insetMin,
                                engine::Vector2 insetMax) const {
    engine::GameObject& o = world.CreateObject(name, &parent);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.Stretch();
    rect.SetOffsetMin(insetMin);
    // Callers give insets as distances inwards, while this offset counts outwards from the top
    // right corner, hence the sign: an inset of 90 from the top becomes -90.
    rect.SetOffsetMax(-insetMax);
    return o;
}

// A null sprite is allowed and gives a plain rectangle of the colour. Slicing keeps the corners of
// a bordered sprite in shape when it is stretched.
engine::Image& UiKit::Picture(engine::GameObject& on, std::shared_ptr<engine::Sprite> sprite,
                              engine::Color color, bool sliced) const {
    auto& image = on.AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    if (sliced) image.SetType(engine::ImageType::Sliced);
    return image;
}

// The text gets a child object of its own, so it can lie over a picture on the parent. It takes no
// raycasts, which leaves a tap to the button beneath.
engine::Text& UiKit::Label(const std::string& name, engine::GameObject& parent, const std::string& text,
                           int size, engine::Color color) const {
    engine::GameObject& o = Fill(name, parent);
    auto& label = o.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& UiKit::TextButton(const std::string& name, engine::GameObject& parent,
                                  const std::string& text, engine::Vector2 size, engine::Vector2 position,
                                  engine::Color color, engine::Vector2 anchor,
                                  const std::string& labelName) const {
    engine::GameObject& o = Rect(name, parent, anchor, anchor, size, position);
    Picture(o, panel, color, true);
    auto& button = o.AddComponent<engine::Button>();
    auto& label = Label(labelName, o, text, 56, engine::Color::White());
    label.SetFontStyle(engine::FontStyle::Bold);
    return button;
}

// Set the font size before this call, since both limits are read from it here: 40 gives a range
// from 40 to 13. The lower limit never falls below 1, even for tiny fonts.
void UiKit::FitNumber(engine::Text& label) {
    label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    label.SetBestFit(true);
    label.SetBestFitMaxSize(label.fontSize());
    label.SetBestFitMinSize(std::max(1, label.fontSize() / 3));
}

// Each call adds another component, so call it once per label. The key has to be set before the
// text is taken.
LocalizedText& UiKit::Localize(engine::Text& label, const std::string& key) {
    auto& localized = label.gameObject().AddComponent<LocalizedText>();
    localized.key = key;
    // A label made while its object is shown woke with no key: it takes its text now.
    localized.LocalizeText();
    return localized;
}

// The button must have a child of this name with a Text on it; neither pointer is checked.
engine::Text& UiKit::LabelOf(engine::Button& button, const std::string& labelName) {
    return *button.gameObject().Find(labelName)->GetComponent<engine::Text>();
}

engine::Button& UiKit::IconButton(const std::string& name, engine::GameObject& parent,
                                  std::shared_ptr<engine::Sprite> icon, engine::Vector2 size,
                                  engine::Vector2 position, engine::Vector2 anchor) const {
    engine::GameObject& o = Rect(name, parent, anchor, anchor, size, position);
    Picture(o, circle, Palette::Paper);
    auto& button = o.AddComponent<engine::Button>();
    // A fifth is cut off on every side, so a 110 unit button shows a 66 unit icon.
    engine::GameObject& glyph =
        Fill("Icon", o, {size.x * 0.2f, size.y * 0.2f}, {size.x * 0.2f, size.y * 0.2f});
    Picture(glyph, std::move(icon), Palette::Purple).SetRaycastTarget(false);
    return button;
}

// The colour changes only from row to row, so four columns are enough. Dividing by 63 rather than
// 64 makes the last row exactly `top`, as row 0 is exactly `bottom`.
std::shared_ptr<engine::Sprite> UiKit::Gradient(engine::Color bottom, engine::Color top) {
    constexpr int kRows = 64;
    auto texture = std::make_shared<engine::Texture2D>(4, kRows, false);
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < 4; ++x)
            texture->SetPixel(x, y, engine::math::Lerp(bottom, top, static_cast<float>(y) / (kRows - 1)));
    // Without clamping, filtering at the edge could mix the top row with the bottom one.
    texture->SetWrapMode(engine::WrapMode::Clamp);
    return engine::Sprite::Create(texture);
}

} // namespace plimmo::detail
