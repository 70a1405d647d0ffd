/*
 * Turns a logical line into display order in passes over one vector of clusters. Code points are
 * classed and marks folded into their base; weak types and then neutrals are rewritten until only
 * L, R, EN and AN remain; these give level 1 or 2, and the levels give the order. The passes must
 * run in that sequence, since each reads the types the one before it left. Nothing is kept between
 * calls.
 */
#include "core/BidiLine.h"

#include <algorithm>
#include <vector>

namespace plimmo {

namespace {

// Bidi classes, as the Unicode bidirectional algorithm names them; WS and ON are the neutrals.
enum class Type { L, R, AL, EN, AN, ES, ET, CS, NSM, WS, ON };

bool In(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

bool IsMark(char32_t c) {
    return In(c, 0x0300, 0x036F) || In(c, 0x0591, 0x05BD) || c == 0x05BF || In(c, 0x05C1, 0x05C2) ||
           In(c, 0x05C4, 0x05C5) || c == 0x05C7 || In(c, 0x0610, 0x061A) || In(c, 0x064B, 0x065F) ||
           c == 0x0670 || In(c, 0x06D6, 0x06DC) || In(c, 0x06DF, 0x06E4) || In(c, 0x06E7, 0x06E8) ||
           In(c, 0x06EA, 0x06ED) || c == 0x200C || c == 0x200D;
}

// `known` tells a real answer from the ON returned for everything else. U+06F0 to U+06F9 count as
// European digits, U+0660 to U+0669 as Arabic ones.
Type NumberishType(char32_t c, bool& known) {
    known = true;
    if (In(c, '0', '9') || In(c, 0x06F0, 0x06F9)) return Type::EN;
    if (In(c, 0x0660, 0x0669) || c == 0x066B || c == 0x066C) return Type::AN;
    if (c == '+' || c == '-') return Type::ES;
    if (c == '#' || c == '$' || c == '%' || In(c, 0x00A2, 0x00A5) || c == 0x00B0 || c == 0x066A ||
        In(c, 0x2030, 0x2034) || In(c, 0x20A0, 0x20CF))
        return Type::ET;
    if (c == ',' || c == '.' || c == ':' || c == '/' || c == 0x00A0 || c == 0x060C) return Type::CS;
    known = false;
    return Type::ON;
}

// Numbers and marks are tested first because many lie inside the letter ranges below: U+0661 must
// come out as AN, not AL.
Type TypeOf(char32_t c) {
    bool known = false;
    const Type numberish = NumberishType(c, known);
    if (known) return numberish;
    if (IsMark(c)) return Type::NSM;
    if (c == ' ' || c == '\t' || In(c, 0x2000, 0x200A) || c == 0x3000) return Type::WS;
    if (In(c, 0x0590, 0x05FF) || In(c, 0xFB1D, 0xFB4F)) return Type::R;
    if (In(c, 0x0600, 0x06FF) || In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) || In(c, 0xFB50, 0xFDFF) ||
        In(c, 0xFE70, 0xFEFE))
        return Type::AL;
    if (c < 0x80) return In(c, 'A', 'Z') || In(c, 'a', 'z') ? Type::L : Type::ON;
    if (In(c, 0x00A1, 0x00BF)) return c == 0x00AA || c == 0x00B5 || c == 0x00BA ? Type::L : Type::ON;
    if (c == 0x00D7 || c == 0x00F7 || In(c, 0x2010, 0x205E) || In(c, 0x2190, 0x2BFF)) return Type::ON;
    return Type::L;
}

char32_t Mirrored(char32_t c) {
    switch (c) {
    case '(':
        return ')';
    case ')':
        return '(';
    case '[':
        return ']';
    case ']':
        return '[';
    case '{':
        return '}';
    case '}':
        return '{';
    case '<':
        return '>';
    case '>':
        return '<';
    case 0x00AB:
        return 0x00BB;
    case 0x00BB:
        return 0x00AB;
    case 0x2039:
        return 0x203A;
    case 0x203A:
        return 0x2039;
    default:
        return c;
    }
}

// A base character with the marks that follow it: the unit that is typed, resolved and moved.
struct Cluster {
    // Half-open range of indices into the line: the base at `begin`, then its marks.
    std::size_t begin, end;
    Type type;
    int level = 1;
};

std::vector<Cluster> MakeClusters(std::u32string_view line) {
    std::vector<Cluster> clusters;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Type t = TypeOf(line[i]);
        if (t == Type::NSM && !clusters.empty()) {
            clusters.back().end = i + 1;
            continue;
        }
        // A mark with nothing before it takes the direction of the line's start (right to left).
        const Type resolved = t == Type::NSM ? Type::R : t;
        clusters.push_back({i, i + 1, resolved});
    }
    return clusters;
}

// Weak types: numbers after Arabic letters, separators inside numbers, terminators beside them.
void ResolveWeak(std::vector<Cluster>& c) {
    Type lastStrong = Type::R;
    // Needs AL still apart from R, so AL is folded into R only afterwards. In "12-5" after an
    // Arabic letter the digits turn AN, the hyphen stays unjoined and the line shows 5-12; after a
    // Hebrew letter they stay EN and it shows 12-5.
    for (auto& x : c) {
        if (x.type == Type::L || x.type == Type::R || x.type == Type::AL)
            lastStrong = x.type;
        else if (x.type == Type::EN && lastStrong == Type::AL)
            x.type = Type::AN;
    }
    for (auto& x : c)
        if (x.type == Type::AL) x.type = Type::R;
    // A separator joins only between two numbers, so the first and last clusters are skipped.
    // Adding to `i` instead of subtracting from the size keeps an empty line from wrapping round.
    for (std::size_t i = 1; i + 1 < c.size(); ++i) {
        const Type before = c[i - 1].type, after = c[i + 1].type;
        if (c[i].type == Type::ES && before == Type::EN && after == Type::EN) c[i].type = Type::EN;
        if (c[i].type == Type::CS && before == after && (before == Type::EN || before == Type::AN))
            c[i].type = before;
    }
    for (std::size_t i = 0; i < c.size();) {
        std::size_t end = i;
        while (end < c.size() && c[end].type == Type::ET)
            ++end;
        if (end > i) {
            // The run is decided as a whole: after a Hebrew letter the % of 25% turns EN, while
            // one standing alone becomes neutral.
            const bool besideNumber =
                (i > 0 && c[i - 1].type == Type::EN) || (end < c.size() && c[end].type == Type::EN);
            for (std::size_t k = i; k < end; ++k)
                c[k].type = besideNumber ? Type::EN : Type::ON;
            i = end;
        } else {
            ++i;
        }
    }
    // A number after left-to-right text joins it. In "Plimmo 2" the 2 becomes L, so the space lies
    // between two L; left as EN, it would turn the space R and show "2 Plimmo".
    lastStrong = Type::R;
    for (auto& x : c) {
        if (x.type == Type::ES || x.type == Type::CS) x.type = Type::ON;
        if (x.type == Type::L || x.type == Type::R)
            lastStrong = x.type;
        else if (x.type == Type::EN && lastStrong == Type::L)
            x.type = Type::L;
    }
}

// Beside a neutral, numbers count as right to left.
Type AsStrong(Type t) {
    return t == Type::L ? Type::L : Type::R;
}

bool IsNeutral(Type t) {
    return t == Type::WS || t == Type::ON;
}

// Neutrals between two stretches of one direction take it; any other takes the line's (right to left).
void ResolveNeutrals(std::vector<Cluster>& c) {
    for (std::size_t i = 0; i < c.size();) {
        if (!IsNeutral(c[i].type)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < c.size() && IsNeutral(c[end].type))
            ++end;
        const Type before = i > 0 ? AsStrong(c[i - 1].type) : Type::R;
        const Type after = end < c.size() ? AsStrong(c[end].type) : Type::R;
        const Type resolved = before == after ? before : Type::R;
        for (std::size_t k = i; k < end; ++k)
            c[k].type = resolved;
        i = end;
    }
}

// Right to left at the line's level 1, everything else one above. Spaces at the end of the line need no
// rule of their own: with the line's end counting as right to left they resolve to it anyway.
void AssignLevels(std::vector<Cluster>& c) {
    for (auto& x : c)
        x.level = x.type == Type::R ? 1 : 2;
}

// Reversing each level 2 run and then the whole line leaves those runs in reading order. For two
// Hebrew letters and then 2.5, the order 0 1 2 3 4 becomes 0 1 4 3 2, then 2 3 4 1 0.
std::vector<std::size_t> DisplayOrder(const std::vector<Cluster>& c) {
    std::vector<std::size_t> order(c.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    for (std::size_t i = 0; i < order.size();) {
        std::size_t end = i;
        while (end < order.size() && c[end].level >= 2)
            ++end;
        std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                     order.begin() + static_cast<std::ptrdiff_t>(end));
        // At a level 1 cluster the run is empty and `end` equals `i`; without the single step the
        // loop would not end.
        i = end > i ? end : i + 1;
    }
    std::reverse(order.begin(), order.end());
    return order;
}

} // namespace

bool BidiLine::HasRightToLeftLetter(std::u32string_view line) {
    return std::any_of(line.begin(), line.end(), [](char32_t ch) {
        const Type t = TypeOf(ch);
        return t == Type::R || t == Type::AL;
    });
}

// The result has as many code points as the line, as the clusters cover it without gaps and
// mirroring swaps one for one.
std::u32string BidiLine::ToVisual(std::u32string_view line) {
    std::vector<Cluster> clusters = MakeClusters(line);
    ResolveWeak(clusters);
    ResolveNeutrals(clusters);
    AssignLevels(clusters);
    std::u32string out;
    out.reserve(line.size());
    for (std::size_t index : DisplayOrder(clusters)) {
        const Cluster& x = clusters[index];
        const bool rightToLeft = x.level % 2 == 1;
        // Only the base is mirrored; its marks follow in stored order, even in right-to-left runs.
        out += rightToLeft ? Mirrored(line[x.begin]) : line[x.begin];
        out.append(line.substr(x.begin + 1, x.end - x.begin - 1));
    }
    return out;
}

} // namespace plimmo
