#pragma once
// The cipher of the backend protocol, for both ends of it: AES-128-ECB with PKCS#7 padding under a
// 16-character key, carried as Base64 text. The header key enciphers the "deviceid" header and the
// registration body; the per-device key (DeviceKey) every other body and every reply. With the
// switch off, everything travels as plain JSON text.
//
// Opening is strict: text that is not Base64, not whole blocks, or whose padding is not PKCS#7 gives
// none, so a damaged or forged body is refused rather than read in part. Stateless past its settings;
// safe from any thread. Nothing here logs.

#include <optional>
#include <string>
#include <string_view>

namespace plimmo::server {

struct CipherSettings {
    std::string headerKey;
    bool encrypted = true;
};

class BackendCipher {
public:
    explicit BackendCipher(CipherSettings settings) : settings_(std::move(settings)) {}

    bool Encrypted() const { return settings_.encrypted; }
    const std::string& HeaderKey() const { return settings_.headerKey; }
    // Usable when off, or when the header key is 16 bytes.
    bool Valid() const;

    static std::string DeviceKey(std::string_view deviceId);

    std::string Seal(std::string_view text, std::string_view key) const;
    std::optional<std::string> Open(std::string_view sealed, std::string_view key) const;

private:
    CipherSettings settings_;
};

} // namespace plimmo::server
