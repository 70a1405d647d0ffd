#pragma once
// Vertices the renderer streams every frame: billboards expanded into camera-facing quads and strips
// into camera-facing triangle strips. Plain CPU code, so it is tested without a GPU.

#include "engine/render/Camera.h"
#include "engine/render/Color32.h"
#include "engine/render/DrawData.h"

#include <span>
#include <vector>

namespace engine::detail {

// Attribute locations match the vertex shader: 0 position, 2 uv, 3 colour (normalised bytes).
struct StreamVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
};

// Four vertices per billboard (bottom-left, top-left, top-right, bottom-right as the camera sees it),
// spanning `size` along the camera's right and up, turned by the billboard's rotation.
void AppendBillboards(std::span<const Billboard> billboards, const Camera& camera,
                      std::vector<StreamVertex>& out);
// Two vertices per point (one on each side, `width` apart, across the strip and the view direction),
// in triangle-strip order; uv.x runs 0..1 along the strip, uv.y is 0 and 1 on the two sides.
void AppendStrip(std::span<const StripPoint> points, const Camera& camera, std::vector<StreamVertex>& out);

} // namespace engine::detail
