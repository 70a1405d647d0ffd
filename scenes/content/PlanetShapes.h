#pragma once
// Mesh makers of the planets: Earth, Jupiter, Uranus, the Moon, Neptune, Venus and Mars, spheres 1 unit
// across centred on the origin, with their seas, bands, spots and craters as vertex colours (the
// template colour stays white). Each call returns a new mesh.

#include "engine/render/Mesh.h"

#include <memory>

namespace plimmo {

class PlanetShapes {
public:
    static std::shared_ptr<engine::Mesh> Earth();
    static std::shared_ptr<engine::Mesh> Jupiter();
    static std::shared_ptr<engine::Mesh> Uranus();
    static std::shared_ptr<engine::Mesh> Moon();
    static std::shared_ptr<engine::Mesh> Neptune();
    static std::shared_ptr<engine::Mesh> Venus();
    static std::shared_ptr<engine::Mesh> Mars();
};

} // namespace plimmo
