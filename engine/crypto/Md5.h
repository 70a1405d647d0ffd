#pragma once
// MD5 digests over OpenSSL's libcrypto, as 32 lowercase hexadecimal digits. A checksum and key
// derivation aid, not a security primitive. Stateless; safe from any thread.

#include "engine/crypto/CryptoResult.h"

#include <string_view>

namespace engine::crypto {

// On success `bytes` holds the 32 hex digits of the digest of `data`.
CryptoResult Md5Hex(std::string_view data);

} // namespace engine::crypto
