#include "engine/audio/WorldAudio.h"

#include "engine/scene/World.h"

namespace engine {

namespace {
// Marks a world whose frame already moves its device on, so a second Install adds no second hook.
struct AudioFrameHook {
    int id;
};
} // namespace

void WorldAudio::Install(World& world, std::shared_ptr<AudioDevice> device) {
    world.SetService<AudioDevice>(std::move(device));
    if (world.Service<AudioFrameHook>()) return;
    // The hook looks the device up each frame, so it never holds on to one that was replaced.
    const int id = world.AddFrameHook(
        FramePhase::EndOfFrame,
        [](World& w) {
            if (AudioDevice* device = w.Service<AudioDevice>()) device->Update(w.time().unscaledDeltaTime());
        },
        kHookOrder);
    world.SetService(std::make_shared<AudioFrameHook>(AudioFrameHook{id}));
}

AudioDevice& WorldAudio::EnsureInstalled(World& world) {
    if (AudioDevice* existing = world.Service<AudioDevice>()) return *existing;
    auto device = std::make_shared<AudioDevice>(AudioOutput::Silent);
    AudioDevice& made = *device;
    Install(world, std::move(device));
    return made;
}

} // namespace engine
