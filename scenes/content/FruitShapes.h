#pragma once
// Mesh makers of the fruit shape bodies: a strawberry, a watermelon slice, a tomato, a cantaloupe
// slice, a pomegranate, an orange slice and a kiwi slice, puffy, about 1 unit across, centred on the
// origin, front towards -z, in their own vertex colours (the template colour stays white). Each call
// returns a new mesh.

#include "engine/render/Mesh.h"

#include <memory>

namespace plimmo {

class FruitShapes {
public:
    static std::shared_ptr<engine::Mesh> Strawberry();
    static std::shared_ptr<engine::Mesh> WaterMelon();
    static std::shared_ptr<engine::Mesh> Tomato();
    static std::shared_ptr<engine::Mesh> Canteloupe();
    static std::shared_ptr<engine::Mesh> Pomegreante();
    static std::shared_ptr<engine::Mesh> Orange();
    static std::shared_ptr<engine::Mesh> Kiwi();
};

} // namespace plimmo
