/*
 * Wraps the engine's crypto calls so that callers get plain strings or none in place of a
 * CryptoResult, with failures logged here. Enciphering goes cipher first, then Base64, and
 * deciphering runs the same two steps backwards. No state is kept between calls.
 */
#include "core/VelkoraAES.h"

#include "engine/base/Log.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/DeviceKey.h"
#include "engine/crypto/Md5.h"

#include <algorithm>
#include <vector>

namespace plimmo {

namespace {

// The UTF-8 characters of a text, each as its own byte sequence.
std::vector<std::string_view> Characters(std::string_view text) {
    // The loop runs one step past the last byte so the final character is pushed too. For the
    // bytes 61 C3 A9, C3 at i = 1 closes "a", A9 at i = 2 is a continuation byte, and i = 3 (the
    // end) closes the two-byte character. The views point into the argument, which must outlive
    // them.
    std::vector<std::string_view> characters;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        bool continuation = i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continuation) {
            characters.push_back(text.substr(start, i - start));
            start = i;
        }
    }
    return characters;
}

std::string Joined(std::vector<std::string_view>::const_reverse_iterator first,
                   std::vector<std::string_view>::const_reverse_iterator last) {
    std::string text;
    for (; first != last; ++first)
        text.append(*first);
    return text;
}

} // namespace

std::optional<std::string> VelkoraAES::AesEncrypt(std::string_view str, std::string_view key) {
    if (str.empty()) return std::nullopt;
    engine::crypto::CryptoResult ciphered = engine::crypto::AesEcbEncrypt(str, key);
    if (!ciphered.Ok()) {
        engine::Log::Error("VelkoraAES: cannot encipher (" + ciphered.error + ")");
        return std::nullopt;
    }
    return engine::crypto::Base64Encode(ciphered.bytes);
}

std::optional<std::string> VelkoraAES::AesDecrypt(std::string_view str, std::string_view key) {
    if (str.empty()) return std::nullopt;
    engine::crypto::CryptoResult bytes = engine::crypto::Base64Decode(str);
    // A Base64 failure skips the cipher and reaches the same log line with its own error text. A
    // 5-byte text comes back as 16 bytes, the last 11 of them padding of value 11, so the caller
    // has to strip them.
    if (bytes.Ok()) bytes = engine::crypto::AesEcbDecryptKeepPadding(bytes.bytes, key);
    if (!bytes.Ok()) {
        engine::Log::Warning("VelkoraAES: cannot decipher (" + bytes.error + ")");
        return std::nullopt;
    }
    return std::move(bytes.bytes);
}

std::string VelkoraAES::Md5Sum(std::string_view s) {
    engine::crypto::CryptoResult digest = engine::crypto::Md5Hex(s);
    if (!digest.Ok()) {
        engine::Log::Error("VelkoraAES: " + digest.error);
        return {};
    }
    return std::move(digest.bytes);
}

std::string VelkoraAES::Base64Encode(std::string_view plainText) {
    return engine::crypto::Base64Encode(plainText);
}

std::string VelkoraAES::lastlettersR(std::string_view idstring) {
    // Cutting by characters and not by bytes keeps multi-byte sequences whole when the order is
    // reversed.
    std::vector<std::string_view> characters = Characters(idstring);
    std::size_t count = std::min<std::size_t>(4, characters.size());
    return Joined(characters.crbegin(), characters.crbegin() + static_cast<std::ptrdiff_t>(count));
}

std::string VelkoraAES::GenerateKey(std::string_view deviceId) {
    // One derivation for the app and the backend.
    return engine::crypto::DeviceBodyKey(deviceId);
}

} // namespace plimmo
