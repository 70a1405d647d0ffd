/*
 * Turns a family name, a character or a file path into an opened Font. Lookups by name or
 * character ask fontconfig for a Match (file, face index, styling to make up), and Open turns that
 * into a Font, or returns the one it already has. opened_ owns the Fonts and keeps them until the
 * destructor, which is why byFamily_ and byScript_ can hold plain pointers to them. Failures are
 * remembered like successes, and reported_ holds each complaint to one log line.
 */
#include "engine/ui/text/FontLibrary.h"

#include "engine/base/Log.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <hb.h>
#include <vector>

namespace engine {

namespace {
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The result points into text and lasts only as long as that string; callers copy their
// string_view into a named std::string first, which also supplies the terminating zero.
const FcChar8* FcText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// Generic names stand for whatever the configuration maps them to, so any match is a match.
bool IsGenericFamily(const std::string& lowerFamily) {
    return lowerFamily == "sans-serif" || lowerFamily == "sans" || lowerFamily == "serif" ||
           lowerFamily == "monospace";
}

std::vector<std::string> UsualFamilies(hb_script_t script) {
    if (script == HB_SCRIPT_ARABIC) return {"Noto Sans Arabic", "Noto Naskh Arabic"};
    return {"Noto Sans"};
}

std::string ScriptName(hb_script_t script) {
    char tag[5] = {};
    // hb_tag_to_string writes exactly four characters and no terminator, so the zeroed fifth byte
    // ends the string. Arabic gives "Arab".
    hb_tag_to_string(hb_script_to_iso15924_tag(script), tag);
    return tag;
}

FcPattern* StylePattern(FontStyle style) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddInteger(pattern, FC_WEIGHT, IsBold(style) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, IsItalic(style) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    return pattern;
}

// Reads the file, face and style of a matched pattern; false when it names no file.
bool ReadMatch(FcPattern* found, FontStyle style, std::string* path, int* index, bool* syntheticBold,
               bool* syntheticItalic) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
    *path = reinterpret_cast<const char*>(file);
    *index = 0;
    FcPatternGetInteger(found, FC_INDEX, 0, index);
    // A matched pattern says what the configuration wants made up (embolden, a slanting matrix) and
    // carries the requested style; a sorted one carries the face's own weight and slant.
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcBool embolden = FcFalse;
    FcMatrix* matrix = nullptr;
    FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(found, FC_SLANT, 0, &slant);
    FcPatternGetBool(found, FC_EMBOLDEN, 0, &embolden);
    // A bold request answered by a regular face sets the bold flag; one answered by a bold face
    // without embolden does not. A style that was not asked for is not made up.
    bool slanted =
        FcPatternGetMatrix(found, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix && matrix->xy != 0;
    *syntheticBold = IsBold(style) && (embolden || weight < FC_WEIGHT_DEMIBOLD);
    *syntheticItalic = IsItalic(style) && (slanted || slant == FC_SLANT_ROMAN);
    return true;
}
} // namespace

FontLibrary::FontLibrary() {
    FT_Library freetype = nullptr;
    // FreeType and fontconfig can fail separately, each leaving its handle null, which the other
    // methods test before use. Without fontconfig, Load still works because it needs FreeType
    // alone.
    if (FT_Error status = FT_Init_FreeType(&freetype)) {
        Log::Error("FreeType cannot start (error " + std::to_string(status) + "); text will not be drawn");
    } else {
        freetype_ = freetype;
    }
    config_ = FcInitLoadConfigAndFonts();
    if (!config_) Log::Error("fontconfig cannot load its configuration; text will not be drawn");
}

FontLibrary::~FontLibrary() {
    opened_.clear(); // faces go before the library that made them
    if (freetype_) FT_Done_FreeType(freetype_);
    if (config_) FcConfigDestroy(config_);
}

const Font* FontLibrary::Find(std::string_view family, FontStyle style) {
    // The lowered name lets "Noto Sans" and "noto sans" share one entry. A null result is stored
    // too, so a failed family is not matched again.
    auto key = std::make_pair(Lower(family), style);
    if (auto it = byFamily_.find(key); it != byFamily_.end()) return it->second;

    Match match;
    const Font* font = MatchFamily(family, style, &match) ? Open(match) : nullptr;
    // The reported key leaves out the style, so asking for the same missing family in bold later
    // adds no second line.
    if (!match.familyFound && reported_.insert("family:" + key.first).second) {
        if (font)
            Log::Warning("font \"" + std::string(family) + "\" is not installed; using \"" + match.family +
                         "\" instead (install the package " + std::string(kFontPackage) + ")");
        else
            Log::Error("no font can be opened for \"" + std::string(family) + "\" (install the package " +
                       std::string(kFontPackage) + ")");
    }
    byFamily_[key] = font;
    return font;
}

bool FontLibrary::IsInstalled(std::string_view family) {
    if (!config_) return false;
    std::string name(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, FcText(name));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    // FcFontList lists only faces that carry the name, without the substitution MatchFamily goes
    // through, so a missing family gives an empty set rather than the nearest face.
    FcFontSet* set = FcFontList(config_, pattern, objects);
    bool installed = set && set->nfont > 0;
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return installed;
}

const Font* FontLibrary::FallbackFor(char32_t cp, FontStyle style) {
    hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), cp);
    auto scriptKey = std::make_pair(static_cast<unsigned>(script), style);
    // The remembered font is only a first guess for the script: it may lack this character, and
    // then the search goes on and the font it finds replaces the entry.
    if (auto it = byScript_.find(scriptKey); it != byScript_.end() && it->second->Has(cp)) return it->second;
    if (uncovered_.count({cp, style})) return nullptr;

    for (const std::string& family : UsualFamilies(script)) {
        Match match;
        // fontconfig offers a substitute when the family is missing; it is passed over here, since
        // SearchFallback picks by coverage instead.
        if (!MatchFamily(family, style, &match) || !match.familyFound) continue;
        const Font* font = Open(match);
        if (font && font->Has(cp)) return byScript_[scriptKey] = font;
    }
    if (const Font* font = SearchFallback(cp, style)) return byScript_[scriptKey] = font;

    uncovered_.insert({cp, style});
    if (reported_.insert("script:" + ScriptName(script)).second) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
        Log::Warning("no installed font can show " + ScriptName(script) + " text (" + code +
                     "); install the package " + std::string(kFontPackage));
    }
    return nullptr;
}

const Font* FontLibrary::Load(const std::string& path, int faceIndex) {
    Match match;
    match.path = path;
    match.index = faceIndex;
    return Open(match);
}

bool FontLibrary::MatchFamily(std::string_view family, FontStyle style, Match* match) {
    if (!config_) return false;
    std::string name(family);
    FcPattern* pattern = StylePattern(style);
    FcPatternAddString(pattern, FC_FAMILY, FcText(name));
    // Both substitutions must run before FcFontMatch: the first applies the configuration's rules
    // to the request, the second fills in what is still unset.
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config_, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return false;

    bool ok =
        ReadMatch(found, style, &match->path, &match->index, &match->syntheticBold, &match->syntheticItalic);
    std::string wanted = Lower(family);
    match->familyFound = IsGenericFamily(wanted);
    FcChar8* value = nullptr;
    // A face can carry several family names, for instance in different languages. Equality with
    // any of them counts as found, and the first is the one the log shows.
    for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        std::string name = reinterpret_cast<const char*>(value);
        if (i == 0) match->family = name;
        if (Lower(name) == wanted) match->familyFound = true;
    }
    FcPatternDestroy(found);
    return ok;
}

const Font* FontLibrary::SearchFallback(char32_t cp, FontStyle style) {
    if (!config_) return nullptr;
    FcPattern* pattern = StylePattern(style);
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, cp);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcCharSetDestroy(wanted);
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* set = FcFontSort(config_, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    if (!set) return nullptr;

    const Font* chosen = nullptr;
    // Sorting puts close fonts first but keeps those without the character, hence the coverage
    // test. Has then asks the opened face itself, whose character map decides which glyph is
    // drawn.
    for (int i = 0; i < set->nfont && !chosen; ++i) {
        FcCharSet* covered = nullptr;
        if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &covered) != FcResultMatch ||
            !FcCharSetHasChar(covered, cp))
            continue;
        Match match;
        if (!ReadMatch(set->fonts[i], style, &match.path, &match.index, &match.syntheticBold,
                       &match.syntheticItalic))
            continue;
        const Font* font = Open(match);
        if (font && font->Has(cp)) chosen = font;
    }
    FcFontSetDestroy(set);
    return chosen;
}

const Font* FontLibrary::Open(const Match& match) {
    if (!freetype_) return nullptr;
    // Styling is part of the key, since one file with and without made-up bold must be two Fonts.
    auto key = std::make_tuple(match.path, match.index, match.syntheticBold, match.syntheticItalic);
    if (auto it = opened_.find(key); it != opened_.end()) return it->second.get();

    std::string error;
    std::unique_ptr<Font> font =
        Font::Open(freetype_, match.path, match.index, match.syntheticBold, match.syntheticItalic, &error);
    if (!font && reported_.insert("file:" + match.path).second) Log::Error(error);
    const Font* result = font.get();
    // A null is stored as well, so a file that failed is not tried again. Moving the unique_ptr
    // leaves the Font where it is, and result stays valid.
    opened_[key] = std::move(font);
    return result;
}

} // namespace engine
