/*
 * Decodes UTF-8 in one forward pass: the lead byte gives the length, the bytes after it are
 * checked, and only a complete sequence is assembled. Each turn of the loop adds one offset and
 * one character, so both arrays stay in step.
 */
#include "engine/ui/text/detail/Utf8.h"

namespace engine::detail {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 could start only overlong forms, so they fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point of a complete sequence, or kReplacement when it is overlong, a surrogate or too large.
char32_t Assemble(std::string_view text, std::size_t at, int length) {
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // Indexed by length: E0 80 80 gives 0, below 0x800, so it is overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    char32_t cp = static_cast<unsigned char>(text[at]) & kLeadMask[length];
    for (int i = 1; i < length; ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}
} // namespace

DecodedText DecodeUtf8(std::string_view text) {
    DecodedText decoded;
    decoded.chars.reserve(text.size());
    decoded.byteOffsets.reserve(text.size() + 1);
    std::size_t at = 0;
    while (at < text.size()) {
        decoded.byteOffsets.push_back(static_cast<int>(at));
        int length = SequenceLength(static_cast<unsigned char>(text[at]));
        // Tested first, so the loop below reads no byte past the end.
        bool complete = length > 0 && at + length <= text.size();
        for (int i = 1; complete && i < length; ++i)
            complete = IsContinuation(static_cast<unsigned char>(text[at + i]));
        if (!complete) {
            decoded.chars.push_back(kReplacement);
            // Steps one byte only, so the byte that broke the sequence is read again: E2 41 gives
            // U+FFFD, then 'A'.
            ++at;
            continue;
        }
        decoded.chars.push_back(Assemble(text, at, length));
        at += length;
    }
    decoded.byteOffsets.push_back(static_cast<int>(text.size()));
    return decoded;
}

} // namespace engine::detail
