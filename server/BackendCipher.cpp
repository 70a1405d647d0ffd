/*
 * Turns text into Base64 of AES-ECB output and back, or passes it through unchanged when
 * encryption is off. Opening decodes, decrypts with the padding kept, then checks and strips that
 * padding here, so a failure at any step gives no value.
 */
#include "server/BackendCipher.h"

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/DeviceKey.h"

namespace plimmo::server {

namespace {

// The text without its PKCS#7 padding; none when the padding is not well formed.
std::optional<std::string> WithoutPadding(std::string bytes) {
    if (bytes.empty()) return std::nullopt;
    std::size_t count = static_cast<unsigned char>(bytes.back());
    // The size check also keeps the subtraction below from wrapping around.
    if (count == 0 || count > engine::crypto::kAesBlockBytes || count > bytes.size()) return std::nullopt;
    for (std::size_t i = bytes.size() - count; i < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) != count) return std::nullopt;
    // For "abc" in a 16-byte block the last 13 bytes each hold 13, and 16 - 13 leaves 3.
    bytes.resize(bytes.size() - count);
    return bytes;
}

} // namespace

bool BackendCipher::Valid() const {
    // The key length matters only when encryption is on.
    return !settings_.encrypted || settings_.headerKey.size() == engine::crypto::kAes128KeyBytes;
}

std::string BackendCipher::DeviceKey(std::string_view deviceId) {
    return engine::crypto::DeviceBodyKey(deviceId);
}

std::string BackendCipher::Seal(std::string_view text, std::string_view key) const {
    if (!settings_.encrypted) return std::string(text);
    engine::crypto::CryptoResult ciphered = engine::crypto::AesEcbEncrypt(text, key);
    // A failed encryption gives an empty string, with no other sign to the caller.
    return ciphered.Ok() ? engine::crypto::Base64Encode(ciphered.bytes) : std::string();
}

std::optional<std::string> BackendCipher::Open(std::string_view sealed, std::string_view key) const {
    if (!settings_.encrypted) return std::string(sealed);
    engine::crypto::CryptoResult bytes = engine::crypto::Base64Decode(sealed);
    if (bytes.Ok()) bytes = engine::crypto::AesEcbDecryptKeepPadding(bytes.bytes, key);
    if (!bytes.Ok()) return std::nullopt;
    return WithoutPadding(std::move(bytes.bytes));
}

} // namespace plimmo::server
