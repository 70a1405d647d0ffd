#pragma once
// UiKit: the small vocabulary the main scene's UI is written in - rects, images, labels and buttons
// with the scene's colours, sprites and font sizes. Made once per scene build; it holds the World and
// the loaded sprites, nothing else. Sizes and positions are canvas units of the 1125 x 2436 canvas.

#include "engine/base/Math.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class World;
} // namespace engine

namespace plimmo {
class LocalizedText;
}

namespace plimmo::detail {

struct Palette {
    static constexpr engine::Color Ink = engine::Color(0.22f, 0.16f, 0.32f);
    static constexpr engine::Color Paper = engine::Color(1.0f, 0.97f, 0.99f);
    static constexpr engine::Color Page = engine::Color(0.98f, 0.90f, 0.95f);
    static constexpr engine::Color Purple = engine::Color(0.56f, 0.36f, 0.90f);
    static constexpr engine::Color Pink = engine::Color(1.0f, 0.52f, 0.74f);
    static constexpr engine::Color Gold = engine::Color(1.0f, 0.78f, 0.22f);
    static constexpr engine::Color Shade = engine::Color(0.1f, 0.05f, 0.15f, 0.55f);
};

class UiKit {
public:
    explicit UiKit(engine::World& world);

    engine::World& world;
    std::shared_ptr<engine::Sprite> panel, round, circle, coin, back, close, lock, white;

    // A rect under parent: anchors, size delta and anchored position.
    engine::GameObject& Rect(const std::string& name, engine::GameObject& parent, engine::Vector2 anchorMin,
                             engine::Vector2 anchorMax, engine::Vector2 size, engine::Vector2 position) const;
    // A rect filling its parent, inset by the offsets (left, bottom) and (right, top).
    engine::GameObject& Fill(const std::string& name, engine::GameObject& parent,
                             engine::Vector2 insetMin = {0, 0}, engine::Vector2 insetMax = {0, 0}) const;
    engine::Image& Picture(engine::GameObject& on, std::shared_ptr<engine::Sprite> sprite,
                           engine::Color color, bool sliced = false) const;
    // A label filling `parent` (or the given rect), centred unless told.
    engine::Text& Label(const std::string& name, engine::GameObject& parent, const std::string& text,
                        int size, engine::Color color = Palette::Ink) const;
    // A rounded button with a centred label; the label's object is named "Text" unless told.
    engine::Button& TextButton(const std::string& name, engine::GameObject& parent, const std::string& text,
                               engine::Vector2 size, engine::Vector2 position, engine::Color color,
                               engine::Vector2 anchor = {0.5f, 0.5f},
                               const std::string& labelName = "Text") const;
    // A number that must show every digit (a balance, a price): kept on one line and shrunk until it fits
    // its box, from its font size down to a third of it. A wrapped label would cut it between digits
    // and drop the lines below its box.
    static void FitNumber(engine::Text& label);
    // From now on the label shows the text of `key` in the current language (a LocalizedText on it).
    static LocalizedText& Localize(engine::Text& label, const std::string& key);
    // The label of a TextButton, found by its name.
    static engine::Text& LabelOf(engine::Button& button, const std::string& labelName = "Text");
    // A round button showing an icon.
    engine::Button& IconButton(const std::string& name, engine::GameObject& parent,
                               std::shared_ptr<engine::Sprite> icon, engine::Vector2 size,
                               engine::Vector2 position, engine::Vector2 anchor) const;
    // A sprite of a vertical colour gradient, for backgrounds and the header's looks.
    static std::shared_ptr<engine::Sprite> Gradient(engine::Color bottom, engine::Color top);
};

} // namespace plimmo::detail
