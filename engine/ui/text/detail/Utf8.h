#pragma once
// UTF-8 to code points for the text layer. What is not valid UTF-8 becomes U+FFFD, so any byte string
// can be laid out: one per stray or cut-off byte, one per complete sequence that is overlong, a surrogate
// or past U+10FFFF.

#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

struct DecodedText {
    std::u32string chars;
    // byteOffsets[i] is where chars[i] starts in the UTF-8 text; one extra entry holds the text's length.
    std::vector<int> byteOffsets;
};

DecodedText DecodeUtf8(std::string_view text);

} // namespace engine::detail
