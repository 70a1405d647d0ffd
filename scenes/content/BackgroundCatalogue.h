#pragma once
// BackgroundCatalogue: the background textures shown behind shape slimes, by name, in the order the
// scene lists them. A slime record's `Background` is one of these names; the textures are generated
// into the resource folder kFolder ("Backgrounds/marble"). The first is the fallback for a name that
// matches none, so it is a quiet one. Fixed data, alive for the whole process.

#include <span>
#include <string_view>

namespace plimmo {

class BackgroundCatalogue {
public:
    static constexpr std::string_view kFolder = "Backgrounds";

    static std::span<const std::string_view> Names();
};

} // namespace plimmo
