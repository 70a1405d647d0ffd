#pragma once
// Base64 with the standard alphabet ("A-Z a-z 0-9 + /") and "=" padding. Stateless; safe from any thread.

#include "engine/crypto/CryptoResult.h"

#include <string>
#include <string_view>

namespace engine::crypto {

std::string Base64Encode(std::string_view bytes);
// Spaces, tabs and line breaks are skipped. Fails on any other character outside the alphabet, on a
// length that is not a multiple of four, and on "=" anywhere but the last one or two places.
CryptoResult Base64Decode(std::string_view text);

} // namespace engine::crypto
