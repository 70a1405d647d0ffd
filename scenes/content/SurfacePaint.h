#pragma once
// How the shape makers colour their meshes: a SurfacePaint gives the vertex colour of each point of a
// finished mesh, and the helpers in `paint` are the few tools the painters share (hex colours, blends,
// soft edges, seamless noise). Plain functions without state; the noise is fixed, so a maker gives the
// same colours on every run.

#include "engine/base/Math.h"

#include <functional>

namespace plimmo {

// A vertex being painted. position: in the finished mesh (x to the right, y up, negative z the side
// facing the camera). outlinePoint and edgeDistance are in the units the outline was drawn in: where
// the point lies in the flat outline, and how far in from its edge (0 on the rim). Spheres and sheets
// give their position's x, y and 0.
struct SurfacePoint {
    engine::Vector3 position{0.0f};
    engine::Vector2 outlinePoint{0.0f};
    float edgeDistance = 0.0f;

    bool front() const { return position.z < 0.0f; }
};

using SurfacePaint = std::function<engine::Color(const SurfacePoint&)>;

namespace paint {

// 0xRRGGBB, opaque.
engine::Color Rgb(unsigned hex);
engine::Color Mix(const engine::Color& a, const engine::Color& b, float t);
// 0 below edge0, 1 above edge1, smooth between (edge1 < edge0 runs the other way).
float SmoothStep(float edge0, float edge1, float x);
// 1 inside a soft-edged band: distance below `halfWidth`, fading to 0 over `soft` beyond it.
float Band(float distance, float halfWidth, float soft);
// 1 inside a disc of `radius` around `centre`, its edge soft over `soft` (a painted spot).
float Disc(engine::Vector2 p, engine::Vector2 centre, float radius, float soft = 0.02f);
// Smooth value noise in [0, 1], period 256 along every axis.
float Noise(engine::Vector3 p);
// Four octaves of Noise, in [0, 1].
float Fbm(engine::Vector3 p);
// A fixed pseudo-random number in [0, 1) for an integer.
float Hash(int n);
// The same colour for every point.
SurfacePaint Plain(const engine::Color& color);

} // namespace paint
} // namespace plimmo
