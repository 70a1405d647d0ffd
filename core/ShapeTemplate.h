#pragma once
// A shape template of the scene model: the template that builds the slime, and the category text its
// CategoryIdentifier carries, kept beside it so the shape groups can be made without building every
// slime. The scene content fills both from one table.

#include "engine/scene/Template.h"

#include <string>

namespace plimmo {

struct ShapeTemplate {
    engine::Template prefab;
    std::string Category;

    std::string name() const { return std::string(prefab.shortName()); }
    explicit operator bool() const { return !prefab.empty(); }
};

} // namespace plimmo
