/*
 * Picks a language name from the locale variables: Name finds the first non-empty one and passes
 * it to FromLocale, which lowercases it, cuts out the language code and looks that up. Chinese is
 * settled before the table lookup because its name depends on the region or script, searched for
 * in the full lowercased locale.
 */
#include "engine/time/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

using Entry = std::pair<std::string_view, std::string_view>;

// ISO 639 codes to language names. Chinese is split by script below.
constexpr std::array<Entry, 45> Languages{{
    {"af", "Afrikaans"},     {"ar", "Arabic"},     {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},    {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},    {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},     {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},        {"iw", "Hebrew"},     {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"},    {"in", "Indonesian"}, {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},    {"lt", "Lithuanian"},    {"no", "Norwegian"},
    {"nb", "Norwegian"},     {"nn", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"sh", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},     {"es", "Spanish"},
    {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
}};

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values other than EOF, so each char goes through unsigned
    // char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Traditional script: Taiwan, Hong Kong, Macau, or said outright ("zh_Hant", "zh@hant").
bool IsTraditionalChinese(const std::string& locale) {
    // The marks are lowercase, so the caller must pass lowercased text: "zh_tw.utf-8" matches
    // "_tw".
    for (std::string_view mark : {"_tw", "_hk", "_mo", "hant"})
        if (locale.find(mark) != std::string::npos) return true;
    return false;
}

} // namespace

std::string SystemLanguage::Name(const Environment& env) {
    // The first non-empty variable decides alone: an unlisted language in LC_ALL yields "Unknown"
    // even if LANG names a listed one.
    for (std::string_view variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (auto locale = env.GetNonEmpty(variable)) return FromLocale(*locale);
    return "English";
}

std::string SystemLanguage::FromLocale(std::string_view locale) {
    std::string lower = Lower(locale);
    // Cuts at the first separator: "pt_BR.UTF-8" gives "pt" and "C.UTF-8" gives "c"; with no
    // separator, npos makes substr take the whole text.
    std::string code = lower.substr(0, lower.find_first_of("_.@-"));
    if (code.empty() || code == "c" || code == "posix") return "English";
    if (code == "zh") return IsTraditionalChinese(lower) ? "ChineseTraditional" : "ChineseSimplified";
    auto it =
        std::find_if(Languages.begin(), Languages.end(), [&](const Entry& e) { return e.first == code; });
    return it == Languages.end() ? "Unknown" : std::string(it->second);
}

} // namespace engine
