#pragma once
// BidiLine: the display order of one line of text whose base direction is right to left, for text
// layers that draw code points from left to right as they stand.
//
// It follows the Unicode bidirectional algorithm for a single paragraph at level 1 without explicit
// embeddings: runs of left-to-right text and numbers keep their own order ("2.5", "25%", "Plimmo 2"),
// the line as a whole is reversed, spaces and punctuation take the direction of what surrounds them,
// and brackets in right-to-left runs are mirrored. A mark stays after the letter it sits on. Only the
// character classes that app texts hold are told apart (Arabic and Hebrew letters, Arabic and European
// digits, number separators and terminators, spaces, marks); every other letter reads left to right.
//
// All static, no state.

#include <string>
#include <string_view>

namespace plimmo {

class BidiLine {
public:
    BidiLine() = delete;

    // True when the line holds an Arabic or Hebrew letter (presentation forms included).
    static bool HasRightToLeftLetter(std::u32string_view line);
    // The line in display order, read as a right-to-left paragraph. No line breaks inside.
    static std::u32string ToVisual(std::u32string_view line);
};

} // namespace plimmo
