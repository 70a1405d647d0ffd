#pragma once
// The stored form of the player profile: the profile's JSON (engine::json, fields in declared order),
// enciphered with AES-128-ECB (PKCS#7 padding) under the 16-character profile password, as Base64.
// All static; nothing to make or own. The password is the setting "profilePassword": pass it in, never
// log it.
//
// Reading deciphers without removing the padding, removes every control character (U+0000-U+001F,
// U+007F-U+009F), which takes the padding with it, and parses the rest. The JSON the serializer writes
// holds no raw control characters, so a stored profile reads back to exactly the text that was written.

#include "core/StoreKeys.h"
#include "economy/Profile.h"
#include "engine/json/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace plimmo {

class StoredProfile {
public:
    StoredProfile() = delete;

    // The key of the persistent key-value store that holds the stored form.
    static constexpr std::string_view Key = StoreKeys::PlayerProfile;

    // None when the password is not 16 bytes (one log line, without the password).
    static std::optional<std::string> Encode(const Profile& profile, std::string_view password);
    // The stored text read over `base` (keys the text lacks keep base's values; unknown keys are
    // ignored). None when it cannot be deciphered, is not a JSON object or holds a balance that is no
    // balance (see BalanceProblem); `problem` (out, optional) then says which. Only the cipher logs
    // (text that is not Base64), so the caller says what it does instead.
    static std::optional<Profile> Decode(std::string_view stored, std::string_view password,
                                         const Profile& base, std::string* problem = nullptr);
    // Why a stored "coins" value cannot be the balance, or none when it can: it must be a JSON integer
    // from 0 to the largest balance the profile holds. A negative, fractional or larger number, or any
    // other kind of value, is a damaged or foreign profile; reading it as the price list's balance or
    // as 0 would replace the player's coins at the next write.
    static std::optional<std::string> BalanceProblem(const engine::json::Value& coins);
    // `text` (UTF-8) without its control characters; other bytes, also malformed ones, stay.
    static std::string RemoveControlCharacters(std::string_view text);
};

} // namespace plimmo
