#pragma once
// The app's string cipher and hash helpers, over engine/crypto. All static; nothing to make or own.
// Text is UTF-8 throughout. Keys are always arguments: the fixed keys are settings, and no key or
// enciphered content is ever written to the log.
//
// "None" is std::nullopt: AesEncrypt and AesDecrypt give it for an empty input, and also when they
// cannot do their work (a key that is not 16 bytes, text that is not Base64), with one log line then.

#include <optional>
#include <string>
#include <string_view>

namespace plimmo {

class VelkoraAES {
public:
    VelkoraAES() = delete;

    // Base64 of the AES-128-ECB (PKCS#7 padded) encipherment of `str` under the 16 bytes of `key`.
    static std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key);
    // The AES-128-ECB decipherment of the Base64 text `str`; the padding bytes stay at the end.
    static std::optional<std::string> AesDecrypt(std::string_view str, std::string_view key);
    // 32 lowercase hexadecimal digits.
    static std::string Md5Sum(std::string_view s);
    static std::string Base64Encode(std::string_view plainText);
    // The last four characters in reverse order ("slider" -> "redi"); a shorter text reversed whole.
    static std::string lastlettersR(std::string_view idstring);
    // The per-device body key: the first 16 hex digits of the MD5 of the device id with its
    // characters in reverse order. The backend derives the same key from the id each request
    // carries. Made anew at every use; never store it.
    static std::string GenerateKey(std::string_view deviceId);
};

} // namespace plimmo
