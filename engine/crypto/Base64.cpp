/*
 * Converts between bytes and Base64 by regrouping bits: three bytes are 24 bits, which make four
 * symbols of 6 bits each. Encoding reads the alphabet directly, and decoding uses a reverse table
 * built from it at compile time, so the two cannot disagree.
 */
#include "engine/crypto/Base64.h"

#include <array>
#include <cstdint>

namespace engine::crypto {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kNotInAlphabet = -1;

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    table.fill(kNotInAlphabet);
    // The character code is the index and the position in the alphabet the value: "A" gives 0 and
    // "/" gives 63.
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

bool IsSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need 8 symbols.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" packs into 24 bits and comes out as "TWFu".
        std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16 |
                          static_cast<unsigned char>(bytes[i + 1]) << 8 |
                          static_cast<unsigned char>(bytes[i + 2]);
        out.push_back(kAlphabet[n >> 18]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back(kAlphabet[n & 63]);
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The absent bytes count as zero bits: "M" becomes "TQ==" and "Ma" becomes "TWE=".
        std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out.push_back(kAlphabet[n >> 18]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

CryptoResult Base64Decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text)
        if (!IsSkipped(c)) symbols.push_back(c);
    if (symbols.size() % 4 != 0) return CryptoResult::Failure("Base64 text length is not a multiple of four");

    std::size_t padding = 0;
    // At most two signs are taken as padding; a third stays among the symbols and fails the table
    // lookup.
    while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=')
        ++padding;

    std::string out;
    out.reserve(symbols.size() / 4 * 3);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (std::size_t i = 0; i < symbols.size() - padding; ++i) {
        std::int8_t value = kDecode[static_cast<unsigned char>(symbols[i])];
        if (value == kNotInAlphabet)
            return CryptoResult::Failure("Base64 text holds a character outside its alphabet");
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        bitCount += 6;
        // A byte is taken as soon as 8 bits wait. Older bits shift out of the top of the unsigned
        // value, and the mask drops the rest. For "TQ==", 12 bits give one byte and the last 4 are
        // dropped.
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(static_cast<char>((bits >> bitCount) & 0xFF));
        }
    }
    return CryptoResult::Success(std::move(out));
}

} // namespace engine::crypto
