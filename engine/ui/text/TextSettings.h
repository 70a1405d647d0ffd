#pragma once
// Everything that decides how a text is laid out: a plain value that a label fills in and hands
// to TextLayout::Layout each frame. Two equal settings give the same layout, which is what makes the
// layout cache work, so every field that changes the result lives here.
//
// Text order. Text normally arrives in logical order (the order it is typed and read); the layout then
// finds the right-to-left runs (FriBidi), shapes each run (HarfBuzz joins Arabic letters into their
// contextual forms) and reorders the runs for display. Some text arrives already shaped: Arabic letters
// written as presentation-form code points (U+FB50..U+FDFF, U+FE70..U+FEFC) and stored left to right in
// the order they are to be shown. Such text must be drawn as it is; running the bidi algorithm on it
// would reverse it a second time. `order` says which kind a text is; the default, Auto, takes a text as
// already shaped exactly when it holds at least one presentation-form code point.

#include "engine/base/Math.h"
#include "engine/ui/text/FontStyle.h"

#include <cstddef>
#include <string>

namespace engine {

// Where the block of lines sits in the rect: vertical part first, then horizontal.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Base direction of each paragraph of logical text. Auto takes it from the paragraph's first strong
// letter (left to right when there is none).
enum class TextDirection { Auto, LeftToRight, RightToLeft };

// See the header comment.
enum class TextOrder { Auto, Logical, Visual };

struct TextSettings {
    std::string text;               // UTF-8; '\n' starts a new paragraph
    std::string font = "Noto Sans"; // fontconfig family name
    FontStyle style = FontStyle::Normal;
    int fontSize = 14;          // in rect units
    float pixelsPerUnit = 1.0f; // screen pixels per rect unit: glyphs are rasterised at fontSize * this
    Vector2 rectSize{100.0f, 100.0f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Multiplies the line advance. Negative values stack the lines upwards: the first line is the lowest.
    float lineSpacing = 1.0f;
    bool wrap = true;      // break lines at spaces to stay within rectSize.x
    bool truncate = false; // drop the lines that do not fit in rectSize.y
    bool bestFit = false;  // choose the largest size in [minSize, maxSize] at which the text fits the rect
    int minSize = 10;
    int maxSize = 40;
    Color color = Color::Black();
    TextDirection direction = TextDirection::Auto;
    TextOrder order = TextOrder::Auto;

    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

struct TextSettingsHash {
    std::size_t operator()(const TextSettings& settings) const;
};

} // namespace engine
