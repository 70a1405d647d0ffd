#pragma once
// Mesh makers of the dessert shape bodies: a popsicle, a donut with icing, a cake, a cookie with chips,
// a cupcake, a slice of pie and an ice cream cone, puffy, about 1 unit across, centred on the origin,
// front towards -z, in their own vertex colours (the template colour stays white). Each call returns
// a new mesh.

#include "engine/render/Mesh.h"

#include <memory>

namespace plimmo {

class DessertShapes {
public:
    static std::shared_ptr<engine::Mesh> Popsicle();
    static std::shared_ptr<engine::Mesh> Donut();
    static std::shared_ptr<engine::Mesh> Cake();
    static std::shared_ptr<engine::Mesh> Cookie();
    static std::shared_ptr<engine::Mesh> CupCake();
    static std::shared_ptr<engine::Mesh> Pie();
    static std::shared_ptr<engine::Mesh> IceCream();
};

} // namespace plimmo
