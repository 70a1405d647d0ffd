#pragma once
// One face of a font file, opened twice over the same file: by FreeType, which rasterises its glyphs, and
// by HarfBuzz, which shapes text with it. FontLibrary opens and owns every Font; everyone else holds a
// `const Font*`, valid as long as the library lives. A Font is never copied.
//
// Metrics are given in em (font units divided by the face's units per em), so that a caller scales them
// by a pixel size; the HarfBuzz font works at a scale of one unit per font unit for the same reason.

#include <cstdint>
#include <memory>
#include <string>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace engine {

class Font {
public:
    // The face at faceIndex of the file at path; nullptr with the reason in *error when it cannot be
    // opened. Synthetic bold or italic is applied when the glyphs are rasterised.
    static std::unique_ptr<Font> Open(FT_LibraryRec_* freetype, const std::string& path, int faceIndex,
                                      bool syntheticBold, bool syntheticItalic, std::string* error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Family() const { return family_; }
    const std::string& Path() const { return path_; }
    int FaceIndex() const { return faceIndex_; }
    bool SyntheticBold() const { return syntheticBold_; }
    bool SyntheticItalic() const { return syntheticItalic_; }

    // The glyph the face maps cp to without any shaping; 0 (the missing glyph) when it has none.
    uint32_t GlyphFor(char32_t cp) const;
    bool Has(char32_t cp) const { return GlyphFor(cp) != 0; }
    // Horizontal advance of a glyph, in em.
    float Advance(uint32_t glyph) const;

    float Ascent() const { return ascent_; }   // em above the baseline
    float Descent() const { return descent_; } // em below the baseline, positive
    float LineGap() const { return lineGap_; } // em between one line's descent and the next one's ascent
    int UnitsPerEm() const { return unitsPerEm_; }

    FT_FaceRec_* Face() const { return face_; }
    hb_font_t* Shaper() const { return shaper_; }

private:
    Font() = default;

    FT_FaceRec_* face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    std::string family_;
    std::string path_;
    int faceIndex_ = 0;
    bool syntheticBold_ = false;
    bool syntheticItalic_ = false;
    int unitsPerEm_ = 1000;
    float ascent_ = 0.8f;
    float descent_ = 0.2f;
    float lineGap_ = 0.0f;
};

} // namespace engine
