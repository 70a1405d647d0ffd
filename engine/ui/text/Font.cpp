/*
 * Opens a font face with both FreeType and HarfBuzz, and reports its metrics and advances as
 * fractions of an em. Open returns a font with both handles set, or null with the reason in
 * *error. FreeType supplies the family name and units per em, while HarfBuzz answers the metric
 * and glyph queries.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <cmath>
#include <hb-ot.h>
#include <hb.h>

namespace engine {

namespace {
std::string FreetypeMessage(FT_Error error) {
    const char* text = FT_Error_String(error);
    return text ? text : "FreeType error " + std::to_string(error);
}

// Relies on the font scale being set to unitsPerEm already, so that values arrive in font units:
// 1900 of 2000 gives 0.95.
float MetricEm(hb_font_t* font, hb_ot_metrics_tag_t tag, int unitsPerEm) {
    hb_position_t value = 0;
    hb_ot_metrics_get_position_with_fallback(font, tag, &value);
    return static_cast<float>(value) / static_cast<float>(unitsPerEm);
}
} // namespace

std::unique_ptr<Font> Font::Open(FT_LibraryRec_* freetype, const std::string& path, int faceIndex,
                                 bool syntheticBold, bool syntheticItalic, std::string* error) {
    // Owned from the start, so each early return releases whatever was opened so far through the
    // destructor.
    std::unique_ptr<Font> font(new Font());
    font->path_ = path;
    font->faceIndex_ = faceIndex;
    font->syntheticBold_ = syntheticBold;
    font->syntheticItalic_ = syntheticItalic;

    if (FT_Error status = FT_New_Face(freetype, path.c_str(), faceIndex, &font->face_)) {
        font->face_ = nullptr;
        *error = "cannot open font file \"" + path + "\": " + FreetypeMessage(status);
        return nullptr;
    }
    if (!FT_IS_SCALABLE(font->face_)) {
        *error = "font file \"" + path + "\" has no outlines";
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) {
        *error = "cannot read font file \"" + path + "\"";
        return nullptr;
    }
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    // The face holds its own reference to the blob, and the font one to the face, so the local
    // references can go.
    hb_blob_destroy(blob);
    font->shaper_ = hb_font_create(face);
    hb_face_destroy(face);

    // The fallback keeps the later divisions from dividing by zero.
    font->unitsPerEm_ = font->face_->units_per_EM > 0 ? font->face_->units_per_EM : 1000;
    // Unhinted positions in font units: one shaping serves every pixel size.
    hb_font_set_scale(font->shaper_, font->unitsPerEm_, font->unitsPerEm_);
    font->family_ = font->face_->family_name ? font->face_->family_name : "";
    font->ascent_ = MetricEm(font->shaper_, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, font->unitsPerEm_);
    // Descenders are usually negative in font files; the stored value is a positive distance, so
    // -500 of 2000 becomes 0.25.
    font->descent_ =
        std::fabs(MetricEm(font->shaper_, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, font->unitsPerEm_));
    font->lineGap_ =
        std::fmax(0.0f, MetricEm(font->shaper_, HB_OT_METRICS_TAG_HORIZONTAL_LINE_GAP, font->unitsPerEm_));
    return font;
}

Font::~Font() {
    // The FreeType library given to Open must still be alive when the face is released.
    if (shaper_) hb_font_destroy(shaper_);
    if (face_) FT_Done_Face(face_);
}

uint32_t Font::GlyphFor(char32_t cp) const {
    // A character the font lacks gives glyph 0, the missing-glyph slot.
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper_, cp, &glyph) ? glyph : 0;
}

float Font::Advance(uint32_t glyph) const {
    // Multiply by the pixel size to get pixels: 1000 of 2000 units is 0.5, or 8 pixels at size 16.
    return static_cast<float>(hb_font_get_glyph_h_advance(shaper_, glyph)) / static_cast<float>(unitsPerEm_);
}

} // namespace engine
