#pragma once
// The build's price list: the profile a new player starts with (balance, one CostElement per catalogue
// slime, one CostItem per emoji, avatar, finger effect and message), shipped as the resource
// "DefaultProfile" (resources/DefaultProfile.json, the profile's JSON in clear). All static.
//
// The main scene loads it and sets it as PriceManager::playerProfile before the service wakes.

#include "economy/Profile.h"

#include <optional>
#include <string_view>

namespace engine {
class Resources;
}

namespace plimmo {

class DefaultProfile {
public:
    DefaultProfile() = delete;

    static constexpr std::string_view ResourcePath = "DefaultProfile";

    // None (one log line) when the resource is missing or is not a profile's JSON object.
    static std::optional<Profile> Load(const engine::Resources& resources,
                                       std::string_view path = ResourcePath);
};

} // namespace plimmo
