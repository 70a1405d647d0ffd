/*
 * Hashes the bytes in one libcrypto call and spells the digest as 32 lowercase hexadecimal digits.
 */
#include "engine/crypto/Md5.h"

#include <openssl/evp.h>
#include <string>

namespace engine::crypto {

CryptoResult Md5Hex(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The buffer fits libcrypto's largest digest; the length check holds the result to 16 bytes.
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr) != 1 || length != 16)
        return CryptoResult::Failure("MD5 is not available from libcrypto");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so byte 10 gives "0a".
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0F]);
    }
    return CryptoResult::Success(std::move(hex));
}

} // namespace engine::crypto
