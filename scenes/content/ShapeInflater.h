#pragma once
// ShapeInflater: turns a flat Outline into a puffy slab, the mesh of a shape body. The outline is
// centred on the origin and scaled so that the larger of its width and height is `size`; its inside
// is covered by a grid (fine enough for the triangle budget) clipped to the edge, and lifted into a
// front (towards -z, where the camera is) and a back half that meet on the silhouette. Near the edge
// the surface curls round like a pillow; the middle is a gentle dome.
//
// The result is a closed mesh, welded along the rim, front faces wound as engine::Mesh expects, with
// smooth normals, planar uvs (the outline's box mapped to 0..1) and vertex colours from the paint.
// Stateless; each call returns a new mesh.

#include "engine/render/Mesh.h"
#include "scenes/content/Outline.h"
#include "scenes/content/SurfacePaint.h"

#include <functional>
#include <memory>

namespace plimmo {

struct InflateOptions {
    float size = 1.0f;
    // Full thickness of the puffed middle, as a share of `size`.
    float thickness = 0.36f;
    // How far in from the edge the rim has curled up to full height, as a share of `size`; 0 means half
    // the thickness, which gives a round rim.
    float rimWidth = 0.0f;
    // Triangles of both halves together; the grid is chosen to stay a little below it.
    int triangleBudget = 2800;
    // Optional extra height (a share of the half thickness, negative dents) at a point of the outline
    // (in the units it was drawn in): the pockets of a waffle. It fades out towards the rim.
    std::function<float(engine::Vector2)> relief;
};

class ShapeInflater {
public:
    // An empty mesh, with an error line, when the outline covers nothing within 1 unit of the origin
    // (outlines are drawn about 1 unit across).
    static std::shared_ptr<engine::Mesh> Inflate(const Outline& outline, const InflateOptions& options,
                                                 const SurfacePaint& paint);
};

} // namespace plimmo
