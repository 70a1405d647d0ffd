/*
 * Reads the starting profile from a text resource and parses it, giving none when either step
 * fails.
 */
#include "economy/DefaultProfile.h"

#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"

#include <string>

namespace plimmo {

std::optional<Profile> DefaultProfile::Load(const engine::Resources& resources, std::string_view path) {
    std::optional<engine::TextAsset> asset = resources.LoadText(path);
    if (!asset) {
        engine::Log::Error("DefaultProfile: no resource \"" + std::string(path) +
                           "\"; every slime and item reads as free and the balance as 0");
        return std::nullopt;
    }
    // Parsing fills a local profile, so a failed parse never hands a half-filled one to the
    // caller.
    Profile profile;
    if (!engine::json::FromJson(asset->text, profile, {.what = "the default profile"})) return std::nullopt;
    return profile;
}

} // namespace plimmo
