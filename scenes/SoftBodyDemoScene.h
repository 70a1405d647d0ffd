#pragma once
// The soft-body package's living example, `plimmo --scene softbody-demo` (not one of the app's scenes):
// a springy sheet in the upper half of a portrait screen and a shape body with sprinkles in the lower
// half, under two fingers (the mouse is finger 0, the right button finger 1), each with a trail and the
// sixteen finger effects. Pull the sheet and it springs back; pull the body and it keeps its new shape.
//
// Both slimes have a MultiFingerDistance with the two finger handles. A handle holds particles of one
// actor, so each finger binds itself, when it touches down, to the slime under the touch.
// The camera at (0, 0, -10) looks along +z and shows 10 units from the bottom of the screen to its top.

#include "engine/base/Math.h"

namespace engine {
class World;
}

namespace plimmo {

inline constexpr int kSoftBodyDemoSceneIndex = 101;
inline constexpr const char* kSoftBodyDemoSceneName = "softbody-demo";

// Object names.
inline constexpr const char* kSoftBodyDemoSheet = "Springy Sheet";
inline constexpr const char* kSoftBodyDemoBody = "Shape Body";
inline constexpr const char* kSoftBodyDemoFingers[2] = {"Finger 0", "Finger 1"};

// Where the slimes are centred, in the plane z = 0.
inline constexpr engine::Vector2 kSoftBodyDemoSheetCentre{0.0f, 2.4f};
inline constexpr engine::Vector2 kSoftBodyDemoBodyCentre{0.0f, -2.5f};
// Their colours before lighting.
inline constexpr engine::Color kSoftBodyDemoSheetColour{0.95f, 0.35f, 0.6f, 1.0f};
inline constexpr engine::Color kSoftBodyDemoBodyColour{0.2f, 0.8f, 0.75f, 1.0f};

void BuildSoftBodyDemoScene(engine::World& world);

} // namespace plimmo
