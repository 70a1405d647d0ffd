#pragma once
// The fonts installed on the machine, found through fontconfig by family and style, and opened once each.
// Whoever owns the UI owns one FontLibrary (it holds FreeType and a fontconfig configuration); Fonts it
// returns stay valid until it is destroyed. Not thread-safe: used from the main thread only.
//
// A family that is not installed is reported once, in one log line that names the package to install,
// and fontconfig's nearest substitute is used instead. Scripts the text's own font lacks (Arabic in a
// Latin font) are drawn with a fallback font: the usual family for that script first, then any installed
// font that covers the character.

#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontStyle.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

struct _FcConfig;

namespace engine {

class FontLibrary {
public:
    // The package that holds the fonts the app asks for by name.
    static constexpr std::string_view kFontPackage = "fonts-noto-core";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face of the family closest to style. When the family is not installed: one log line (once per
    // family) and the nearest substitute; nullptr only when no font at all can be opened.
    const Font* Find(std::string_view family, FontStyle style = FontStyle::Normal);
    // True when fontconfig knows a face of this family (any style).
    bool IsInstalled(std::string_view family);
    // A font of the style that has a glyph for cp: the usual family for cp's script, else any installed
    // font covering cp. nullptr (one log line per script) when no installed font covers it.
    const Font* FallbackFor(char32_t cp, FontStyle style = FontStyle::Normal);
    // Opens a font file directly (a shipped font, a test font); nullptr and one log line when it fails.
    const Font* Load(const std::string& path, int faceIndex = 0);

private:
    struct Match {
        std::string path;
        int index = 0;
        bool syntheticBold = false;
        bool syntheticItalic = false;
        bool familyFound = false;
        std::string family;
    };

    bool MatchFamily(std::string_view family, FontStyle style, Match* match);
    const Font* SearchFallback(char32_t cp, FontStyle style);
    const Font* Open(const Match& match);

    FT_LibraryRec_* freetype_ = nullptr;
    _FcConfig* config_ = nullptr;
    std::map<std::tuple<std::string, int, bool, bool>, std::unique_ptr<Font>> opened_;
    std::map<std::pair<std::string, FontStyle>, const Font*> byFamily_;
    std::map<std::pair<unsigned, FontStyle>, const Font*> byScript_;
    std::set<std::pair<char32_t, FontStyle>> uncovered_;
    std::set<std::string> reported_;
};

} // namespace engine
