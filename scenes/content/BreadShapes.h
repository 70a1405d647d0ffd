#pragma once
// Mesh makers of the bread shape bodies: a bagel, a slice of bread, a croissant, a slice of toast and
// a waffle, puffy, about 1 unit across, centred on the origin, front towards -z, in their own vertex
// colours (the template colour stays white). Each call returns a new mesh.

#include "engine/render/Mesh.h"

#include <memory>

namespace plimmo {

class BreadShapes {
public:
    static std::shared_ptr<engine::Mesh> Bagel();
    static std::shared_ptr<engine::Mesh> Bread();
    static std::shared_ptr<engine::Mesh> Croissant();
    static std::shared_ptr<engine::Mesh> Toast();
    static std::shared_ptr<engine::Mesh> Waffle();
};

} // namespace plimmo
