/*
 * Decodes UTF-8 into code points, splits them at line breaks, fixes each line by itself and
 * encodes the lines again in reverse order. Fix drives the whole path: Decode once for the text,
 * FixLine for each line, Encode for each output character. Shaping has to come before reordering,
 * because joining looks at neighbours in logical order. Nothing is kept between calls.
 */
#include "core/ArabicFixer.h"

#include "core/ArabicJoining.h"
#include "core/BidiLine.h"

#include <vector>

namespace plimmo {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the sequence a lead byte starts (0 for a byte that leads none), with the bits it carries.
int SequenceLength(unsigned char lead, char32_t& bits) {
    struct Lead {
        unsigned char mask, value;
        int length;
    };
    static constexpr Lead kLeads[] = {{0x80, 0x00, 1}, {0xE0, 0xC0, 2}, {0xF0, 0xE0, 3}, {0xF8, 0xF0, 4}};
    for (const Lead& l : kLeads)
        if ((lead & l.mask) == l.value) {
            // Clearing the mask bits leaves the payload: 0xE2 matches 0xE0 under mask 0xF0 and
            // carries 0x02.
            bits = lead & static_cast<unsigned char>(~l.mask);
            return l.length;
        }
    return 0;
}

bool IsValidScalar(char32_t c, int length) {
    // The smallest code point for each length from 1 to 4, so overlong forms fail: C0 80 decodes
    // to 0, which is below 0x80.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return c >= kSmallest[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const int length = SequenceLength(static_cast<unsigned char>(text[i]), c);
        int taken = 1;
        while (length > 1 && taken < length && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80)
            c = (c << 6) | (static_cast<unsigned char>(text[i + taken++]) & 0x3F);
        const bool whole = length > 0 && taken == length && IsValidScalar(c, length);
        out += whole ? c : kReplacement;
        // A failed sequence gives one U+FFFD and skips only the bytes consumed: E2 82 before 'A'
        // skips two and resumes at 'A'. taken starts at 1, so the loop advances even on a stray
        // byte.
        i += whole ? static_cast<std::size_t>(length) : static_cast<std::size_t>(taken);
    }
    return out;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u32string FixLine(std::u32string line, bool useHinduNumbers) {
    // Digits change before the letter check, so a line with no right-to-left letter gets them too.
    if (useHinduNumbers)
        for (char32_t& c : line)
            if (c >= '0' && c <= '9') c = 0x0660 + (c - '0');
    if (!BidiLine::HasRightToLeftLetter(line)) return line;
    return BidiLine::ToVisual(ArabicJoining::Shape(line));
}

} // namespace

std::string ArabicFixer::Fix(std::string_view text, bool useHinduNumbers) {
    const std::u32string chars = Decode(text);
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = chars.find(U'\n', start);
        std::u32string line = chars.substr(start, end == std::u32string::npos ? end : end - start);
        // A carriage return before the break belongs to the break, not to the text being reordered.
        if (!line.empty() && line.back() == U'\r') line.pop_back();
        lines.push_back(FixLine(std::move(line), useHinduNumbers));
        if (end == std::u32string::npos) break;
        // After a trailing break start equals the text's size, where substr still gives an empty
        // line, so no break is lost.
        start = end + 1;
    }
    std::string out;
    out.reserve(text.size() * 2);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line != lines.rbegin()) out += '\n';
        for (char32_t c : *line)
            Encode(c, out);
    }
    return out;
}

} // namespace plimmo
