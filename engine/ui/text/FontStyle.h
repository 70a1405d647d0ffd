#pragma once
// The style a text asks of its font. FontLibrary picks the face of the family that has it, or makes it
// up from the regular face (emboldened outlines, slanted outlines) when the family has no such face.

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

inline bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}
inline bool IsItalic(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}

} // namespace engine
