#pragma once
// Mesh makers of the basic shape bodies: puffy heart, circle, star, square, triangle, diamond and
// hexagon, about 1 unit across, centred on the origin, front towards -z. Painted white: the template's
// colour (or the player's) tints them. Each call returns a new mesh.

#include "engine/render/Mesh.h"

#include <memory>

namespace plimmo {

class BasicShapes {
public:
    static std::shared_ptr<engine::Mesh> Heart();
    static std::shared_ptr<engine::Mesh> Circle();
    static std::shared_ptr<engine::Mesh> Star();
    static std::shared_ptr<engine::Mesh> Square();
    static std::shared_ptr<engine::Mesh> Triangle();
    static std::shared_ptr<engine::Mesh> Diamond();
    static std::shared_ptr<engine::Mesh> Hexagon();
};

} // namespace plimmo
