#pragma once
// The slime view of the main scene: the camera and light, the parent the shown slime is built under,
// the background plane behind shape slimes, the bubble area and template, the two fingers with their
// handles, effects and trail, the background textures and the shape templates. Fills the scene
// model's references to all of them.

#include "engine/render/Bounds.h"

namespace engine {
class CameraComponent;
class GameObject;
class World;
} // namespace engine

namespace plimmo {

class AudioAssistant;
class RModel;
class WModel;

void BuildSlimeView(engine::World& world, engine::GameObject& parent, WModel& scene, RModel& data,
                    AudioAssistant& audio);

// The box a shown slime must stay in: across and up, the frame the camera shows of the slime's plane
// (z = 0) at the camera's current screen size; in depth, from SlimeView::kNearLimit to kFarLimit.
engine::Bounds SlimeViewBounds(engine::CameraComponent& camera);

} // namespace plimmo
