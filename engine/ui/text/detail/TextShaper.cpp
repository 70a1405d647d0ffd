/*
 * Turns UTF-8 text into clusters of positioned glyphs measured in em, one paragraph at a time.
 * Shape decodes the text, settles once whether it is logical or already in display order, and cuts
 * it at paragraph ends. ShapeParagraph then fills a working Paragraph in a fixed order: bidi
 * levels, then scripts and fonts. Last it splits the paragraph into uniform runs, which go through
 * HarfBuzz or, for display-order text, are mapped glyph by glyph. The runs share one HarfBuzz
 * buffer, so a TextShaper can shape only one text at a time.
 */
#include "engine/ui/text/detail/TextShaper.h"

#include "engine/base/Log.h"
#include "engine/ui/text/detail/Utf8.h"

#include <algorithm>
#include <fribidi.h>
#include <hb.h>

namespace engine::detail {

namespace {
// The no-break spaces U+00A0, U+2007 and U+202F are not matched, so a line cannot break at them.
// U+200B has no width but does allow a break.
bool IsBreakSpace(uint32_t cp) {
    return cp == 0x20 || cp == 0x09 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200B && cp != 0x2007) ||
           cp == 0x205F || cp == 0x3000;
}

// The second range stops before U+FEFF, the byte order mark, which would otherwise make Auto take
// ordinary text as already shaped.
bool IsPresentationForm(char32_t cp) {
    return (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFC);
}

bool IsParagraphEnd(char32_t cp) {
    return cp == '\n' || cp == '\r' || cp == 0x2029;
}

// Characters that take their script from their neighbours.
bool BorrowsScript(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Characters that draw nothing of their own (controls, joiners, bidi marks).
bool IsInvisible(hb_unicode_general_category_t category) {
    return category == HB_UNICODE_GENERAL_CATEGORY_CONTROL || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

// Text that is not Arabic script gets the default language of the process locale, so
// language-specific glyph forms can differ between machines.
hb_language_t LanguageFor(hb_script_t script) {
    static const hb_language_t arabic = hb_language_from_string("ar", -1);
    return script == HB_SCRIPT_ARABIC ? arabic : hb_language_get_default();
}
} // namespace

// Working state of one paragraph. The vectors run parallel to chars and are indexed from the
// paragraph's start; add begin to get an index into the whole text. ResolveLevels fills levels and
// baseLevel, then ChooseFonts fills scripts and fonts, and the run split needs all three vectors
// at full length.
struct TextShaper::Paragraph {
    int begin = 0; // index of its first code point in the whole text
    std::vector<uint32_t> chars;
    std::vector<uint8_t> levels;
    std::vector<hb_script_t> scripts;
    std::vector<const Font*> fonts;
    const Font* primary = nullptr;
    FontStyle style = FontStyle::Normal;
    TextDirection direction = TextDirection::Auto;
    bool visual = false;
    uint8_t baseLevel = 0;
};

TextShaper::TextShaper(FontLibrary& fonts) : fonts_(fonts), buffer_(hb_buffer_create()) {}

TextShaper::~TextShaper() {
    hb_buffer_destroy(buffer_);
}

bool TextShaper::HoldsPresentationForms(const std::u32string& chars) {
    return std::any_of(chars.begin(), chars.end(), IsPresentationForm);
}

ShapedText TextShaper::Shape(std::string_view text, const Font& font, FontStyle style,
                             TextDirection direction, TextOrder order) {
    DecodedText decoded = DecodeUtf8(text);
    ShapedText out;
    out.byteOffsets = std::move(decoded.byteOffsets);
    const std::u32string& chars = decoded.chars;
    // Decided for the whole text: under Auto, one presentation form in any paragraph takes every
    // paragraph out of bidi and HarfBuzz.
    out.visual = order == TextOrder::Visual || (order == TextOrder::Auto && HoldsPresentationForms(chars));

    int count = static_cast<int>(chars.size());
    // Empty text gives no paragraphs at all. Otherwise the loop leaves only through the break
    // below, because begin may equal count for a last empty paragraph. "\r\n" counts as one end:
    // in "a\r\nb" the second paragraph begins at index 3.
    for (int begin = 0; count > 0;) {
        int end = begin;
        while (end < count && !IsParagraphEnd(chars[end]))
            ++end;
        Paragraph paragraph;
        paragraph.begin = begin;
        paragraph.chars.assign(chars.begin() + begin, chars.begin() + end);
        paragraph.primary = &font;
        paragraph.style = style;
        paragraph.direction = direction;
        paragraph.visual = out.visual;
        ShapeParagraph(paragraph, out);
        if (end == count) break;
        // A break at the very end still opens one more, empty, paragraph.
        begin = end + (chars[end] == '\r' && end + 1 < count && chars[end + 1] == '\n' ? 2 : 1);
    }

    // The line's height is the text's own font's, whichever fonts draw its glyphs: fallback fonts for
    // other scripts often reserve far more room above and below (Noto Sans Arabic about 2.1 em against
    // Noto Sans's 1.36), and a label sized for its font must fit the same size in every language.
    out.ascent = font.Ascent();
    out.descent = font.Descent();
    out.lineGap = font.LineGap();
    return out;
}

// An empty paragraph passes through without runs but is still appended, which is how a blank line
// keeps its place and its firstChar.
void TextShaper::ShapeParagraph(Paragraph& paragraph, ShapedText& out) {
    ResolveLevels(paragraph);
    // Past bidi, a tab is only a space: fonts seldom have a glyph for it.
    std::replace(paragraph.chars.begin(), paragraph.chars.end(), uint32_t{'\t'}, uint32_t{' '});
    ChooseFonts(paragraph);
    ShapedParagraph shaped;
    shaped.baseLevel = paragraph.baseLevel;
    shaped.firstChar = paragraph.begin;
    int count = static_cast<int>(paragraph.chars.size());
    // A run ends where level, font or script changes, because HarfBuzz takes a single value of
    // each per call. Runs are appended in logical order; display order is left until lines are
    // known.
    for (int begin = 0; begin < count;) {
        int end = begin + 1;
        while (end < count && paragraph.levels[end] == paragraph.levels[begin] &&
               paragraph.fonts[end] == paragraph.fonts[begin] &&
               paragraph.scripts[end] == paragraph.scripts[begin])
            ++end;
        if (paragraph.visual)
            PlaceNominal(paragraph, begin, end, shaped);
        else
            ShapeRun(paragraph, begin, end, shaped);
        begin = end;
    }
    out.paragraphs.push_back(std::move(shaped));
}

// Display-order text keeps level 0 throughout, so a later reordering by level leaves it as it
// stands.
void TextShaper::ResolveLevels(Paragraph& paragraph) {
    int count = static_cast<int>(paragraph.chars.size());
    uint8_t requested = paragraph.direction == TextDirection::RightToLeft ? 1 : 0;
    paragraph.levels.assign(count, 0);
    paragraph.baseLevel = 0;
    if (paragraph.visual || count == 0) return;

    std::vector<FriBidiCharType> types(count);
    std::vector<FriBidiBracketType> brackets(count);
    std::vector<FriBidiLevel> levels(count);
    fribidi_get_bidi_types(paragraph.chars.data(), count, types.data());
    fribidi_get_bracket_types(paragraph.chars.data(), count, types.data(), brackets.data());
    FriBidiParType base = paragraph.direction == TextDirection::Auto          ? FRIBIDI_PAR_ON
                          : paragraph.direction == TextDirection::LeftToRight ? FRIBIDI_PAR_LTR
                                                                              : FRIBIDI_PAR_RTL;
    // base is read and written: for Auto it goes in as neutral and comes back as the direction
    // found, which baseLevel is then taken from. A return of 0 means failure, and the levels are
    // then not used.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &base, levels.data()) ==
        0) {
        if (!reportedBidiFailure_) Log::Error("FriBidi cannot order a paragraph; it is drawn unreordered");
        reportedBidiFailure_ = true;
        paragraph.levels.assign(count, requested);
        paragraph.baseLevel = requested;
        return;
    }
    paragraph.baseLevel = static_cast<uint8_t>(FRIBIDI_DIR_TO_LEVEL(base));
    for (int i = 0; i < count; ++i)
        paragraph.levels[i] = static_cast<uint8_t>(levels[i]);
}

// Scripts are settled in two passes. The forward pass gives neutral characters the script before
// them, and the backward pass fills those at the start, so in "(a" the bracket becomes Latin. A
// paragraph with no script of its own, such as "123", ends up as common.
void TextShaper::ChooseFonts(Paragraph& paragraph) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    int count = static_cast<int>(paragraph.chars.size());
    paragraph.scripts.assign(count, HB_SCRIPT_INVALID);
    paragraph.fonts.assign(count, paragraph.primary);

    hb_script_t last = HB_SCRIPT_INVALID;
    for (int i = 0; i < count; ++i) {
        hb_script_t script = hb_unicode_script(unicode, paragraph.chars[i]);
        if (!BorrowsScript(script)) last = script;
        paragraph.scripts[i] = BorrowsScript(script) ? last : script;
    }
    // Leading neutral characters take the script of what follows them.
    hb_script_t next = HB_SCRIPT_COMMON;
    for (int i = count - 1; i >= 0; --i) {
        if (paragraph.scripts[i] == HB_SCRIPT_INVALID)
            paragraph.scripts[i] = next;
        else
            next = paragraph.scripts[i];
    }

    const Font* previous = nullptr;
    // The order of the tests keeps runs long. A neutral character stays with the font before it if
    // that font has it, so a space or comma between fallback letters does not split their run; a
    // letter goes back to the primary font as soon as that has it. Invisible characters never
    // cause a search for a fallback.
    for (int i = 0; i < count; ++i) {
        uint32_t cp = paragraph.chars[i];
        const Font* chosen = nullptr;
        bool neutral = BorrowsScript(hb_unicode_script(unicode, cp));
        if (IsInvisible(hb_unicode_general_category(unicode, cp)))
            chosen = previous ? previous : paragraph.primary;
        else if (neutral && previous && previous->Has(cp))
            chosen = previous;
        else if (paragraph.primary->Has(cp))
            chosen = paragraph.primary;
        else if (previous && previous->Has(cp))
            chosen = previous;
        else if (const Font* fallback = fonts_.FallbackFor(cp, paragraph.style))
            chosen = fallback;
        else
            chosen = previous ? previous : paragraph.primary; // shows the missing-glyph box
        paragraph.fonts[i] = previous = chosen;
    }
}

// Appends one run's glyphs and clusters. HarfBuzz numbers clusters by index into the paragraph's
// chars, so paragraph.begin is added to reach the whole text. Dividing by the units per em makes
// the lengths independent of size.
void TextShaper::ShapeRun(Paragraph& paragraph, int begin, int end, ShapedParagraph& out) {
    const Font* font = paragraph.fonts[begin];
    uint8_t level = paragraph.levels[begin];
    hb_buffer_clear_contents(buffer_);
    // The whole paragraph is context, so letters join across run boundaries the way they would unsplit.
    hb_buffer_add_utf32(buffer_, paragraph.chars.data(), static_cast<int>(paragraph.chars.size()),
                        static_cast<unsigned>(begin), end - begin);
    hb_buffer_set_direction(buffer_, level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_, paragraph.scripts[begin]);
    hb_buffer_set_language(buffer_, LanguageFor(paragraph.scripts[begin]));
    hb_shape(font->Shaper(), buffer_, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
    float em = static_cast<float>(font->UnitsPerEm());

    // Glyphs of one cluster are neighbours; in a right-to-left run the clusters come last one first.
    struct Group {
        unsigned first, count, cluster;
    };
    std::vector<Group> groups;
    for (unsigned g = 0; g < count; ++g) {
        if (groups.empty() || groups.back().cluster != infos[g].cluster)
            groups.push_back({g, 1, infos[g].cluster});
        else
            ++groups.back().count;
    }
    // Puts the clusters in logical order, which line breaking relies on. Only the groups are
    // turned; the glyphs inside each keep their drawing order.
    if (level % 2) std::reverse(groups.begin(), groups.end());

    for (std::size_t k = 0; k < groups.size(); ++k) {
        const Group& group = groups[k];
        int firstChar = static_cast<int>(group.cluster);
        // A cluster reaches to the start of the next one. In a run of characters 0 to 3 with
        // clusters 0, 1 and 3, the middle one covers characters 1 and 2, as a ligature does.
        int endChar = k + 1 < groups.size() ? static_cast<int>(groups[k + 1].cluster) : end;
        ShapedCluster cluster{static_cast<int>(out.glyphs.size()),
                              static_cast<int>(group.count),
                              paragraph.begin + firstChar,
                              endChar - firstChar,
                              0.0f,
                              level,
                              true};
        // One character that is not a break space makes the whole cluster count as part of a word.
        for (int c = firstChar; c < endChar; ++c)
            cluster.isSpace = cluster.isSpace && IsBreakSpace(paragraph.chars[c]);
        for (unsigned g = group.first; g < group.first + group.count; ++g) {
            ShapedGlyph glyph{font, infos[g].codepoint, positions[g].x_advance / em,
                              positions[g].x_offset / em, positions[g].y_offset / em};
            cluster.advance += glyph.advance;
            out.glyphs.push_back(glyph);
        }
        out.clusters.push_back(cluster);
    }
}

// Gives each code point a cluster of its own at level 0, with the font's plain advance and no
// offsets.
void TextShaper::PlaceNominal(Paragraph& paragraph, int begin, int end, ShapedParagraph& out) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    const Font* font = paragraph.fonts[begin];
    for (int c = begin; c < end; ++c) {
        uint32_t cp = paragraph.chars[c];
        ShapedCluster cluster{
            static_cast<int>(out.glyphs.size()), 0, paragraph.begin + c, 1, 0.0f, 0, IsBreakSpace(cp)};
        // An invisible character keeps its cluster, with no glyph and no width, so that each
        // character still belongs to a cluster and U+200B can still end a line.
        if (!IsInvisible(hb_unicode_general_category(unicode, cp))) {
            uint32_t glyph = font->GlyphFor(cp);
            cluster.glyphCount = 1;
            cluster.advance = font->Advance(glyph);
            out.glyphs.push_back({font, glyph, cluster.advance, 0.0f, 0.0f});
        }
        out.clusters.push_back(cluster);
    }
}

} // namespace engine::detail
