#include "engine/crypto/DeviceKey.h"

#include "engine/crypto/Md5.h"

namespace engine::crypto {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The text with its characters (not its bytes) in reverse order, so a multi-byte character stays whole.
std::string CharactersReversed(std::string_view text) {
    std::string reversed;
    reversed.reserve(text.size());
    std::size_t end = text.size();
    while (end > 0) {
        std::size_t start = end - 1;
        while (start > 0 && IsContinuationByte(text[start]))
            --start;
        reversed.append(text.substr(start, end - start));
        end = start;
    }
    return reversed;
}

} // namespace

std::string DeviceBodyKey(std::string_view deviceId) {
    CryptoResult digest = Md5Hex(CharactersReversed(deviceId));
    if (!digest.Ok()) return {};
    return digest.bytes.substr(0, 16);
}

} // namespace engine::crypto
