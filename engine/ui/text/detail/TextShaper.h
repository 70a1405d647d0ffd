#pragma once
// Turns UTF-8 text into ShapedText: splits paragraphs, runs the bidi algorithm (FriBidi) on logical text,
// picks a font per character (the text's own font, else a fallback from the FontLibrary), and shapes each
// run of one level, font and script with HarfBuzz. Text taken as already shaped (see TextSettings.h)
// skips bidi and shaping: each character is drawn with its own glyph, left to right.
// Owned by TextLayout; keeps one HarfBuzz buffer for all calls.

#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/TextSettings.h"
#include "engine/ui/text/detail/ShapedText.h"

#include <string_view>

struct hb_buffer_t;

namespace engine::detail {

class TextShaper {
public:
    explicit TextShaper(FontLibrary& fonts);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    ShapedText Shape(std::string_view text, const Font& font, FontStyle style, TextDirection direction,
                     TextOrder order);

    // True when the text holds an Arabic presentation-form code point (U+FB50..U+FDFF, U+FE70..U+FEFC).
    static bool HoldsPresentationForms(const std::u32string& chars);

private:
    struct Paragraph;

    void ShapeParagraph(Paragraph& paragraph, ShapedText& out);
    void ShapeRun(Paragraph& paragraph, int begin, int end, ShapedParagraph& out);
    void PlaceNominal(Paragraph& paragraph, int begin, int end, ShapedParagraph& out);
    void ResolveLevels(Paragraph& paragraph);
    void ChooseFonts(Paragraph& paragraph);

    FontLibrary& fonts_;
    hb_buffer_t* buffer_;
    bool reportedBidiFailure_ = false;
};

} // namespace engine::detail
