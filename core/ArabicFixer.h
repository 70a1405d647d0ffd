#pragma once
// ArabicFixer: turns Arabic text into what a left-to-right text layer can draw as it stands: letters
// in their joined presentation forms (ArabicJoining), each line in display order (BidiLine), and the
// lines themselves last first.
//
// Why the lines come last first: labels that show fixed text stack their lines upwards (a negative line
// spacing puts the first line lowest), and a left-to-right layer that wraps a long fixed line breaks it
// into pieces from its left end, which is where the sentence ends. Stacking upwards shows both the
// given lines and the wrapped pieces in reading order, top to bottom.
//
// A line without Arabic or Hebrew letters keeps its order (only its digits may change), so "OK" or a
// clock "12:05" comes out as it went in. Line breaks come out as '\n' ("\r\n" too). Text that is not
// valid UTF-8 has each bad byte replaced by U+FFFD.
//
// All static, no state; main thread or any other.

#include <string>
#include <string_view>

namespace plimmo {

class ArabicFixer {
public:
    ArabicFixer() = delete;

    // The text ready to draw. useHinduNumbers: the digits 0-9 become the Arabic-Indic digits U+0660-U+0669.
    static std::string Fix(std::string_view text, bool useHinduNumbers = false);
};

} // namespace plimmo
