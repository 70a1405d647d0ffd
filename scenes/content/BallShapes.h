#pragma once
// Mesh makers of the sports balls: volleyball, baseball, football (the black-and-white one),
// tennis ball and basketball, spheres 1 unit across centred on the origin with their panels and seams
// as vertex colours (the template colour stays white). Each call returns a new mesh.

#include "engine/render/Mesh.h"

#include <memory>

namespace plimmo {

class BallShapes {
public:
    static std::shared_ptr<engine::Mesh> VolleyBall();
    static std::shared_ptr<engine::Mesh> BaseBall();
    static std::shared_ptr<engine::Mesh> FootBall();
    static std::shared_ptr<engine::Mesh> TennisBall();
    static std::shared_ptr<engine::Mesh> BasketBall();
};

} // namespace plimmo
