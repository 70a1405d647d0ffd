#pragma once
// SprinkleSystem: scatters sprinkle pieces over a clay slime's mesh; they ride on its vertices. A scene
// component on every clay template, owned by the slime instance.
//
// Here is what the slime controller sets and calls when it builds a clay slime from a record; the
// sprinkle component derives from this and does the scattering.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

namespace plimmo {

class SprinkleSystem : public engine::Component {
public:
    // One entry per sprinkle kind; an empty template is a kind without one.
    std::vector<engine::Template> SprinkleTemplates;
    std::vector<engine::Color> SprinkleColor_Arr;
    // Per kind: a random colour for each piece instead of the kind's colour.
    std::vector<bool> MultiCol_Arr;

    // Scatters the pieces of the kinds above.
    virtual void MakeSprinkle() = 0;
};

} // namespace plimmo
