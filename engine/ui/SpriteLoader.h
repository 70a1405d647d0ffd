#pragma once
// Sprites by resource path: "Sprites/Panel" is Sprites/Panel.png under the resource roots (the shipped
// resources/, then the art the build generates), with its 9-slice border read from Sprites/Panel.json
// beside it ({"border":[left, bottom, right, top]} in texture pixels) when that file exists.
// The sprite covers the whole picture, pivot in the middle, 100 pixels per unit, named after the file.
// Stateless; each Load reads the files again, so callers keep the sprites they use.

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

#include <memory>
#include <string_view>

namespace engine {

class SpriteLoader {
public:
    // nullptr, with one log line, when the picture is missing or cannot be read; a border file that
    // cannot be read is reported in one line and the sprite comes without a border.
    static std::shared_ptr<Sprite> Load(const Resources& resources, std::string_view path);
    // A sprite of a plain white texture (size x size), for when art is missing.
    static std::shared_ptr<Sprite> White(int size = 4);
};

} // namespace engine
