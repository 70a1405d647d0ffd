#pragma once
// SheetBuilder: the mesh of a full-screen slime, a flat grid in the xy plane centred on the origin,
// facing -z (the camera), uv (0, 0) at its bottom-left and (1, 1) at its top-right, painted per vertex.
// The soft sheet under it has its own particle grid; the mesh follows it by skinning, so its
// resolution is only what the look needs. Stateless; each call returns a new mesh.

#include "engine/render/Mesh.h"
#include "scenes/content/SurfacePaint.h"

#include <memory>

namespace plimmo {

class SheetBuilder {
public:
    // columns x rows quads (each at least 1), two triangles each.
    static std::shared_ptr<engine::Mesh> Build(engine::Vector2 size, int columns, int rows,
                                               const SurfacePaint& paint);
};

} // namespace plimmo
