#pragma once
// The AudioDevice of a World: kept as the World's AudioDevice service and moved on once a frame, at the
// end of the frame, by the frame's real time. The program installs its device before it builds a
// scene; a World without one (a test, a tool) gets a silent device the first time something asks.
//
//   engine::WorldAudio::Install(world, std::make_shared<engine::AudioDevice>());
//   engine::AudioDevice& device = engine::WorldAudio::EnsureInstalled(world);
//
// Sources made against a device fall quiet when another device replaces it, so install only once.

#include "engine/audio/AudioDevice.h"

#include <memory>

namespace engine {

class World;

class WorldAudio {
public:
    // The EndOfFrame hook order of the device's update: after the read-back hooks of order 0.
    static constexpr int kHookOrder = 100;

    // Makes device the world's AudioDevice and moves it on each frame.
    static void Install(World& world, std::shared_ptr<AudioDevice> device);
    // The world's AudioDevice; a silent one, installed, when the world has none.
    static AudioDevice& EnsureInstalled(World& world);
};

} // namespace engine
