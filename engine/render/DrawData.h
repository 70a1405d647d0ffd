#pragma once
// The plain data a renderer draws besides meshes: camera-facing billboards (particles), camera-facing
// strips (trails), 2D quad vertices in pixels (sprites and UI) and the scene's light.

#include "engine/base/Math.h"
#include "engine/render/Color32.h"

namespace engine {

// A square facing the camera, centred on `position`.
struct Billboard {
    Vector3 position{0.0f};
    float size = 1.0f;     // world units, edge length
    float rotation = 0.0f; // degrees, counter-clockwise on screen
    Color color = Color::White();
};

// One point of a strip facing the camera; the strip runs through the points in order.
struct StripPoint {
    Vector3 position{0.0f};
    float width = 1.0f; // world units
    Color color = Color::White();
};

// A vertex of a 2D quad: pixels of the frame, origin bottom-left. Quads are four vertices each, in the
// order bottom-left, top-left, top-right, bottom-right.
struct QuadVertex {
    Vector2 position{0.0f};
    Vector2 uv{0.0f};
    Color32 color{255, 255, 255, 255};
};

// One directional light and an ambient term for the lit shader.
struct SceneLighting {
    Vector3 direction = glm::normalize(Vector3(0.4f, -0.6f, 0.7f)); // the way the light travels
    Color color = Color::White();
    Color ambient = Color(0.35f, 0.35f, 0.38f, 1.0f);
};

} // namespace engine
