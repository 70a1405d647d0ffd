#include "core/StringExtensions.h"

#include <clocale>
#include <cwctype>
#include <locale.h>
#include <stdexcept>

namespace plimmo {

namespace {

// Decodes the UTF-8 character at the start of `text`; its length goes to `length` (0 when invalid).
char32_t DecodeFirst(std::string_view text, std::size_t& length) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    std::size_t size = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    length = 0;
    if (size == 0 || size > text.size()) return 0;
    char32_t code = size == 1 ? lead : lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    length = size;
    return code;
}

std::string Encode(char32_t code) {
    std::string out;
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return out;
}

// Upper case by the Unicode tables of the C.UTF-8 locale, whatever locale the process runs in, so
// the result is the same on every machine. ASCII only when that locale is missing.
char32_t ToUpper(char32_t code) {
    static locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (unicode) return static_cast<char32_t>(towupper_l(static_cast<wint_t>(code), unicode));
    return code >= U'a' && code <= U'z' ? code - 32 : code;
}

} // namespace

std::string StringExtensions::FirstCharToUpper(std::string_view input) {
    if (input.empty()) throw std::invalid_argument("input cannot be empty");
    std::size_t length = 0;
    char32_t first = DecodeFirst(input, length);
    if (length == 0) return std::string(input); // not UTF-8: nothing to upper-case safely
    return Encode(ToUpper(first)).append(input.substr(length));
}

} // namespace plimmo
