#pragma once
// The row colours of the catalogue categories, by category name ("Slimy", "Desserts", ...), alpha 1.
// Any other name gets a random colour (hue 0 to 1, saturation 1, value 0.5 to 1), a new one on every
// call.

#include "engine/base/Math.h"

#include <optional>
#include <string_view>

namespace engine {
class Random;
}

namespace plimmo {

class CategoryColors {
public:
    // The colour of a known category name; none for any other.
    static std::optional<engine::Color> Known(std::string_view name);
    static engine::Color Of(std::string_view name, engine::Random& random);
};

} // namespace plimmo
