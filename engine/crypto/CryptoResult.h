#pragma once
// What the engine's cipher, hash and Base64 functions return: the bytes on success, or the reason
// they failed. A plain value, copied freely.

#include <string>

namespace engine::crypto {

struct CryptoResult {
    std::string bytes; // raw bytes in a string: not text unless the caller knows it is
    std::string error; // empty on success

    bool Ok() const { return error.empty(); }
    static CryptoResult Success(std::string bytes) { return {std::move(bytes), {}}; }
    static CryptoResult Failure(std::string reason) { return {{}, std::move(reason)}; }
};

} // namespace engine::crypto
