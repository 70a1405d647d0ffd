#pragma once
// Small helpers that append quads in the vertex order the renderer expects (bottom-left, top-left,
// top-right, bottom-right).

#include "engine/render/DrawData.h"

#include <vector>

namespace engine::detail {

// An axis-aligned quad from min to max with uvs from uvMin to uvMax.
inline void AddQuad(std::vector<QuadVertex>& quads, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                    Color32 color) {
    quads.push_back({{min.x, min.y}, {uvMin.x, uvMin.y}, color});
    quads.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, color});
    quads.push_back({{max.x, max.y}, {uvMax.x, uvMax.y}, color});
    quads.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, color});
}

// Any four points (a convex quad, or a triangle with one point repeated), uvs given per point.
inline void AddPolygon(std::vector<QuadVertex>& quads, const Vector2 (&points)[4], const Vector2 (&uvs)[4],
                       Color32 color) {
    for (int i = 0; i < 4; ++i)
        quads.push_back({points[i], uvs[i], color});
}

} // namespace engine::detail
