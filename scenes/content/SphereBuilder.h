#pragma once
// SphereBuilder: painted round meshes - balls, planets, clay blobs, bubbles. The surface starts as an
// evenly divided sphere (a cube's faces pushed out to the sphere at equal angles, welded, so it is
// closed and has no poles), may be reshaped point by point, and is painted per vertex. Front faces wind as
// engine::Mesh expects; normals smooth, uvs planar (x, y mapped from [-radius, radius] to 0..1). Stateless;
// each call returns a new mesh.

#include "engine/render/Mesh.h"
#include "scenes/content/SurfacePaint.h"

#include <functional>
#include <memory>

namespace plimmo {

class SphereBuilder {
public:
    // segments: rows of quads along each edge of the cube (at least 1); the mesh has
    // 12 x segments^2 triangles. `reshape`, when given, moves each point of the sphere (in its final
    // units) before it is painted: squash a blob, raise lumps.
    static std::shared_ptr<engine::Mesh>
    Build(float radius, int segments, const SurfacePaint& paint,
          const std::function<engine::Vector3(engine::Vector3)>& reshape = {});
};

} // namespace plimmo
