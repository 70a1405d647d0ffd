/*
 * Turns a Profile into enciphered JSON and back. Decode lays the stored fields over a copy of the
 * base only after deciphering, parsing and the balance check have passed, so a failure at those
 * steps yields a reason and never a half-read profile.
 */
#include "economy/StoredProfile.h"

#include "core/VelkoraAES.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace plimmo {

namespace {

// Counted in bytes, not characters: 16 characters of which one is a two-byte "é" make 17 and are
// refused.
constexpr size_t kPasswordBytes = 16;

bool IsAsciiControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// U+0080-U+009F are written as C2 80 .. C2 9F in UTF-8.
bool IsC1ControlAt(std::string_view text, size_t i) {
    return i + 1 < text.size() && static_cast<unsigned char>(text[i]) == 0xC2 &&
           static_cast<unsigned char>(text[i + 1]) >= 0x80 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

} // namespace

std::optional<std::string> StoredProfile::Encode(const Profile& profile, std::string_view password) {
    if (password.size() != kPasswordBytes) return std::nullopt;
    return VelkoraAES::AesEncrypt(engine::json::ToJson(profile), password);
}

std::optional<Profile> StoredProfile::Decode(std::string_view stored, std::string_view password,
                                             const Profile& base, std::string* problem) {
    // The reason is written only on failure, and only if the caller passed a string.
    auto fail = [problem](std::string why) -> std::optional<Profile> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    if (password.size() != kPasswordBytes) return fail("the password is not 16 bytes");
    std::optional<std::string> plain = VelkoraAES::AesDecrypt(stored, password);
    if (!plain) return fail("it does not decipher");
    // Stripping comes first because JSON forbids raw control characters inside strings. Escaped
    // ones, such as a backslash followed by n, are printable text and survive.
    std::optional<engine::json::Value> value = engine::json::Parse(RemoveControlCharacters(*plain));
    if (!value || !value->is_object()) return fail("it deciphers to no JSON object");
    // Checked on the JSON value, since converting to int first could hide an overflow. A missing
    // balance passes and keeps the base's.
    if (auto coins = value->find("coins"); coins != value->end())
        if (std::optional<std::string> why = BalanceProblem(*coins)) return fail(*why);
    Profile profile = base;
    engine::json::FromJsonValue(*value, profile);
    return profile;
}

// No value means the balance is acceptable. With a 32-bit int, 2147483647 passes, while
// 2147483648, -5 and 500.0 are each refused.
std::optional<std::string> StoredProfile::BalanceProblem(const engine::json::Value& coins) {
    using Balance = decltype(Profile::coins);
    constexpr auto kLargest = std::numeric_limits<Balance>::max();
    if (!coins.is_number())
        return std::string("its balance is a JSON ") + coins.type_name() + ", not a number";
    // The parser keeps every integer from -2^63 to 2^64 - 1 exactly; anything beyond, and any
    // fraction or exponent, arrives as a floating-point number, which is never a balance the app wrote.
    const bool inRange = coins.is_number_unsigned()
                             ? coins.get<std::uint64_t>() <= static_cast<std::uint64_t>(kLargest)
                             : coins.is_number_integer() && coins.get<std::int64_t>() >= 0 &&
                                   coins.get<std::int64_t>() <= kLargest;
    if (inRange) return std::nullopt;
    return "its balance " + coins.dump() + " is not a whole number from 0 to " + std::to_string(kLargest);
}

std::string StoredProfile::RemoveControlCharacters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Without the cast, a signed char would make bytes from 0x80 up negative and drop them as
        // controls.
        if (IsAsciiControl(static_cast<unsigned char>(text[i]))) continue;
        // Bytes 80 to 9F also occur inside other characters, so only the pair after C2 is dropped,
        // both bytes together. C2 A0 is kept.
        if (IsC1ControlAt(text, i)) {
            ++i;
            continue;
        }
        kept.push_back(text[i]);
    }
    return kept;
}

} // namespace plimmo
