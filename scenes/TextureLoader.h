#pragma once
// Textures by resource path ("Backgrounds/marble" is Backgrounds/marble.png under the resource roots),
// named after the file. Null, with one log line, when the picture is missing or unreadable.

#include <memory>
#include <string_view>

namespace engine {
class Resources;
class Texture2D;
} // namespace engine

namespace plimmo {

std::shared_ptr<engine::Texture2D> LoadTexture(const engine::Resources& resources, std::string_view path);

} // namespace plimmo
