#pragma once
// Lays out text: from a TextSettings to glyph quads in a GlyphAtlas (see TextLayoutResult.h).
//
//   engine::FontLibrary fonts;
//   engine::GlyphAtlas atlas;
//   engine::TextLayout layout(fonts, atlas);
//   engine::TextSettings settings;
//   settings.text = "Hello";
//   settings.rectSize = {400, 100};
//   auto result = layout.Layout(settings); // every frame; cheap while nothing changed
//
// The steps: the text is split into paragraphs at line breaks; logical text goes through the bidi
// algorithm and HarfBuzz (per run of one direction, font and script), text already in presentation forms
// is taken glyph by glyph as it stands (see TextSettings.h); lines break at spaces within the rect's
// width; best fit tries sizes; right-to-left runs of each line are reordered for display; the glyphs are
// rasterised into the atlas and placed. Lines are as tall as the settings' font makes them, also where
// a fallback font draws the glyphs (Arabic in Noto Sans), so a rect that fits a line in one language
// fits it in all.
//
// Results are cached by the whole settings, so an unchanged label costs one hash look-up a frame; the
// shaping is cached apart from the size and width, so resizing and best fit do not shape again. A cached
// result is remade when the atlas it points into has grown or been emptied since.
//
// Whoever owns the UI owns the TextLayout, beside the FontLibrary and GlyphAtlas it is given (both must
// outlive it). Main thread only.

#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayoutResult.h"
#include "engine/ui/text/TextSettings.h"

#include <cstddef>
#include <memory>

namespace engine {

namespace detail {
class TextShaper;
struct ShapedText;
} // namespace detail

class TextLayout {
public:
    // capacity: how many results, and how many shaped texts, the caches keep.
    TextLayout(FontLibrary& fonts, GlyphAtlas& atlas, std::size_t capacity = 512);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Never null. Empty (no lines) for empty text, or when no font can be opened at all.
    std::shared_ptr<const TextLayoutResult> Layout(const TextSettings& settings);

    void ClearCache();

private:
    struct ShapeKey;
    struct ShapeKeyHash;
    struct Caches;

    std::shared_ptr<const TextLayoutResult> Build(const TextSettings& settings);
    std::shared_ptr<const detail::ShapedText> Shaped(const TextSettings& settings, const Font& font);
    bool Valid(const TextLayoutResult& result) const;

    FontLibrary& fonts_;
    GlyphAtlas& atlas_;
    std::unique_ptr<detail::TextShaper> shaper_;
    std::unique_ptr<Caches> caches_;
};

} // namespace engine
