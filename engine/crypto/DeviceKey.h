#pragma once
// The per-device body key of the backend protocol: the first 16 hexadecimal digits of the MD5 of the
// device identifier with its UTF-8 characters in reverse order. The app enciphers its request bodies
// with it and the backend derives the same key from the identifier each request carries, so both
// sides call this one function. Never store the key or write it to a log.
//
// Empty only when libcrypto offers no MD5. Stateless; safe from any thread.

#include <string>
#include <string_view>

namespace engine::crypto {

std::string DeviceBodyKey(std::string_view deviceId);

} // namespace engine::crypto
