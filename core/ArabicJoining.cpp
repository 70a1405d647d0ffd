#include "core/ArabicJoining.h"

#include <algorithm>
#include <array>
#include <optional>

namespace plimmo {

namespace {

// How a character joins its neighbours. Right: only to the letter before it (alef, dal, reh, waw...);
// Dual: to both; Causing: joins both but has no forms of its own (tatweel); Transparent: a mark, skipped
// when looking for neighbours; None: breaks any join.
enum class Joining { None, Right, Dual, Causing, Transparent };

enum class Form { Isolated = 0, Final = 1, Initial = 2, Medial = 3 };

struct Letter {
    char32_t code;
    Joining joining;
    // The isolated form; final, initial and medial follow it in that order in both presentation blocks.
    char32_t isolated;
};

// Sorted by code, for the binary search in FindLetter.
constexpr std::array kLetters{
    Letter{0x0621, Joining::None, 0xFE80},  Letter{0x0622, Joining::Right, 0xFE81},
    Letter{0x0623, Joining::Right, 0xFE83}, Letter{0x0624, Joining::Right, 0xFE85},
    Letter{0x0625, Joining::Right, 0xFE87}, Letter{0x0626, Joining::Dual, 0xFE89},
    Letter{0x0627, Joining::Right, 0xFE8D}, Letter{0x0628, Joining::Dual, 0xFE8F},
    Letter{0x0629, Joining::Right, 0xFE93}, Letter{0x062A, Joining::Dual, 0xFE95},
    Letter{0x062B, Joining::Dual, 0xFE99},  Letter{0x062C, Joining::Dual, 0xFE9D},
    Letter{0x062D, Joining::Dual, 0xFEA1},  Letter{0x062E, Joining::Dual, 0xFEA5},
    Letter{0x062F, Joining::Right, 0xFEA9}, Letter{0x0630, Joining::Right, 0xFEAB},
    Letter{0x0631, Joining::Right, 0xFEAD}, Letter{0x0632, Joining::Right, 0xFEAF},
    Letter{0x0633, Joining::Dual, 0xFEB1},  Letter{0x0634, Joining::Dual, 0xFEB5},
    Letter{0x0635, Joining::Dual, 0xFEB9},  Letter{0x0636, Joining::Dual, 0xFEBD},
    Letter{0x0637, Joining::Dual, 0xFEC1},  Letter{0x0638, Joining::Dual, 0xFEC5},
    Letter{0x0639, Joining::Dual, 0xFEC9},  Letter{0x063A, Joining::Dual, 0xFECD},
    Letter{0x0640, Joining::Causing, 0},    Letter{0x0641, Joining::Dual, 0xFED1},
    Letter{0x0642, Joining::Dual, 0xFED5},  Letter{0x0643, Joining::Dual, 0xFED9},
    Letter{0x0644, Joining::Dual, 0xFEDD},  Letter{0x0645, Joining::Dual, 0xFEE1},
    Letter{0x0646, Joining::Dual, 0xFEE5},  Letter{0x0647, Joining::Dual, 0xFEE9},
    Letter{0x0648, Joining::Right, 0xFEED}, Letter{0x0649, Joining::Right, 0xFEEF},
    Letter{0x064A, Joining::Dual, 0xFEF1},  Letter{0x0671, Joining::Right, 0xFB50},
    Letter{0x067E, Joining::Dual, 0xFB56},  Letter{0x0686, Joining::Dual, 0xFB7A},
    Letter{0x0698, Joining::Right, 0xFB8A}, Letter{0x06A9, Joining::Dual, 0xFB8E},
    Letter{0x06AF, Joining::Dual, 0xFB92},  Letter{0x06CC, Joining::Dual, 0xFBFC},
};

constexpr char32_t kLam = 0x0644;
constexpr char32_t kZeroWidthJoiner = 0x200D;

// Lam followed by one of these alefs: the isolated ligature; the final one follows it.
std::optional<char32_t> LamAlefLigature(char32_t alef) {
    switch (alef) {
    case 0x0622:
        return 0xFEF5;
    case 0x0623:
        return 0xFEF7;
    case 0x0625:
        return 0xFEF9;
    case 0x0627:
        return 0xFEFB;
    default:
        return std::nullopt;
    }
}

const Letter* FindLetter(char32_t c) {
    auto it = std::lower_bound(kLetters.begin(), kLetters.end(), c,
                               [](const Letter& l, char32_t code) { return l.code < code; });
    return it != kLetters.end() && it->code == c ? &*it : nullptr;
}

bool IsMark(char32_t c) {
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || (c >= 0x06E7 && c <= 0x06E8) ||
           (c >= 0x06EA && c <= 0x06ED);
}

Joining JoiningOf(char32_t c) {
    if (IsMark(c)) return Joining::Transparent;
    if (c == kZeroWidthJoiner) return Joining::Causing;
    const Letter* letter = FindLetter(c);
    return letter ? letter->joining : Joining::None;
}

bool JoinsForward(Joining j) {
    return j == Joining::Dual || j == Joining::Causing;
}
bool JoinsBackward(Joining j) {
    return j == Joining::Dual || j == Joining::Right || j == Joining::Causing;
}

// The neighbouring character that is not a mark, looking from i in steps of `step`; npos when none.
std::size_t Neighbour(std::u32string_view text, std::size_t i, int step) {
    for (std::size_t k = i + step; k < text.size(); k += step)
        if (JoiningOf(text[k]) != Joining::Transparent) return k;
    return std::u32string_view::npos;
}

char32_t FormOf(const Letter& letter, bool joinedBefore, bool joinedAfter) {
    if (letter.isolated == 0) return letter.code;
    Form form = Form::Isolated;
    if (letter.joining == Joining::Right) {
        form = joinedBefore ? Form::Final : Form::Isolated;
    } else if (letter.joining == Joining::Dual) {
        if (joinedBefore && joinedAfter)
            form = Form::Medial;
        else if (joinedBefore)
            form = Form::Final;
        else if (joinedAfter)
            form = Form::Initial;
    }
    return letter.isolated + static_cast<char32_t>(form);
}

} // namespace

std::u32string ArabicJoining::Shape(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Letter* letter = FindLetter(text[i]);
        if (!letter) {
            out += text[i];
            continue;
        }
        const std::size_t before = Neighbour(text, i, -1);
        const std::size_t after = Neighbour(text, i, +1);
        const bool joinedBefore =
            before != std::u32string_view::npos && JoinsForward(JoiningOf(text[before]));
        if (text[i] == kLam && after != std::u32string_view::npos)
            if (auto ligature = LamAlefLigature(text[after])) {
                // The ligature joins only backwards, like the alef it ends in; the lam's marks follow it.
                out += *ligature + (joinedBefore ? 1 : 0);
                out.append(text.substr(i + 1, after - i - 1));
                i = after;
                continue;
            }
        const bool joinedAfter = JoinsForward(letter->joining) && after != std::u32string_view::npos &&
                                 JoinsBackward(JoiningOf(text[after]));
        out += FormOf(*letter, joinedBefore, joinedAfter);
    }
    return out;
}

} // namespace plimmo
