#pragma once
// AES-128 in ECB mode over OpenSSL's libcrypto: bytes in, bytes out. Stateless functions; each call
// makes and frees its own cipher context. Safe to call from any thread.
//
// Encryption pads with PKCS#7 (a whole extra block when the input fills its last block, so 16 bytes
// become 32). Decryption removes no padding: the caller gets every deciphered byte, the padding
// bytes (values 1 to 16) included, and decides what to strip.

#include "engine/crypto/CryptoResult.h"

#include <cstddef>
#include <string_view>

namespace engine::crypto {

inline constexpr std::size_t kAesBlockBytes = 16;
inline constexpr std::size_t kAes128KeyBytes = 16;

// Fails when the key is not exactly 16 bytes.
CryptoResult AesEcbEncrypt(std::string_view plain, std::string_view key);
// Fails when the key is not exactly 16 bytes or the input is not a whole number of blocks.
CryptoResult AesEcbDecryptKeepPadding(std::string_view cipher, std::string_view key);

} // namespace engine::crypto
