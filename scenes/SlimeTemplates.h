#pragma once
// The shape templates of the main scene, made from the shape table: each builds the slime of its row -
// a soft body or a full-screen sheet with its grab driver, or a clay mesh - with the row's mesh and
// material and a CategoryIdentifier. Registered under "Shapes/<name>".

#include "core/ShapeTemplate.h"

#include <vector>

namespace engine {
class World;
struct BoundsBox;
} // namespace engine

namespace plimmo {

// Registers every template and returns them in the table's order, with their categories. A template's
// texture is read from the world's resource folders when a slime of it is built, and released once no
// shown slime uses it. Every soft slime stays inside `walls`.
std::vector<ShapeTemplate> RegisterSlimeTemplates(engine::World& world, const engine::BoundsBox& walls);

} // namespace plimmo
