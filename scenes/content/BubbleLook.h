#pragma once
// BubbleLook: how the rising bubbles of the liquid slimes look and where they appear. A bubble is a
// small glassy sphere; it spawns somewhere between the two bound corners (behind the liquid sheet, so
// it seems to come up through it) and rises towards the camera until it pops. Values in world units
// of the slime view (SlimeView). Stateless; the makers return new objects.

#include "engine/base/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace plimmo {

class BubbleLook {
public:
    // World diameter of a bubble: the template's scale on the 1-unit mesh.
    static constexpr float kDiameter = 0.4f;

    // A sphere 1 unit across, coarse (bubbles are small on screen).
    static std::shared_ptr<engine::Mesh> MakeMesh();
    // Clear, with a bright rim and a tight highlight.
    static std::shared_ptr<engine::Material> MakeMaterial();
    // The corners of the area where bubbles appear: top-left and bottom-right, both at the spawn depth
    // just behind the sheet.
    static engine::Vector3 BoundTL();
    static engine::Vector3 BoundBr();
};

} // namespace plimmo
