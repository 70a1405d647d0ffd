#pragma once
// The slime view of the main scene: the camera and light, the parent the shown slime is built under,
// the background plane behind shape slimes, the bubble area and template, the two fingers with their
// handles, effects and trail, the background textures and the shape templates. Fills the scene
// model's references to all of them.

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace plimmo {

class AudioAssistant;
class RModel;
class WModel;

void BuildSlimeView(engine::World& world, engine::GameObject& parent, WModel& scene, RModel& data,
                    AudioAssistant& audio);

} // namespace plimmo
