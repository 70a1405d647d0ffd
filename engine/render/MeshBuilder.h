#pragma once
// Ready-made meshes for scenes, tools and tests, with normals, uvs and bounds, front faces clockwise
// as a camera looking at their outside sees them. Each call returns a new mesh.

#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class MeshBuilder {
public:
    // An axis-aligned cube centred on the origin, four vertices per face (flat normals).
    static std::shared_ptr<Mesh> Cube(float size = 1.0f);
    // A UV sphere centred on the origin: `slices` around the Y axis (>= 3), `stacks` from pole to pole
    // (>= 2). Smooth normals pointing outwards.
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int slices = 32, int stacks = 16);
    // A width x height rectangle in the XY plane centred on the origin, facing -Z (towards a camera at
    // negative z looking along +Z), uv (0, 0) at its bottom-left.
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
};

} // namespace engine
