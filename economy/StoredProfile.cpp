#include "economy/StoredProfile.h"

#include "core/VelkoraAES.h"
#include "engine/json/Json.h"

namespace plimmo {

namespace {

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
                                             const Profile& base) {
    if (password.size() != kPasswordBytes) return std::nullopt;
    std::optional<std::string> plain = VelkoraAES::AesDecrypt(stored, password);
    if (!plain) return std::nullopt;
    std::optional<engine::json::Value> value = engine::json::Parse(RemoveControlCharacters(*plain));
    if (!value || !value->is_object()) return std::nullopt;
    Profile profile = base;
    engine::json::FromJsonValue(*value, profile);
    return profile;
}

std::string StoredProfile::RemoveControlCharacters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsAsciiControl(static_cast<unsigned char>(text[i]))) continue;
        if (IsC1ControlAt(text, i)) {
            ++i;
            continue;
        }
        kept.push_back(text[i]);
    }
    return kept;
}

} // namespace plimmo
