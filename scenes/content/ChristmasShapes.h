#pragma once
// Mesh makers of the Christmas shape bodies: a ginger man, a candy cane, a Christmas tree, a santa hat,
// a snowman and a Christmas sock, puffy, about 1 unit across, centred on the origin, front towards -z,
// in their own vertex colours (the template colour stays white). Each call returns a new mesh.

#include "engine/render/Mesh.h"

#include <memory>

namespace plimmo {

class ChristmasShapes {
public:
    static std::shared_ptr<engine::Mesh> GingerMan();
    static std::shared_ptr<engine::Mesh> CandyCane();
    static std::shared_ptr<engine::Mesh> ChristmasTree();
    static std::shared_ptr<engine::Mesh> SantasHat();
    static std::shared_ptr<engine::Mesh> SnowMan();
    static std::shared_ptr<engine::Mesh> ChristmasSock();
};

} // namespace plimmo
