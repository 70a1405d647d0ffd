#pragma once
// AudioSourceComponent: an AudioSource on a scene object, playing through its World's AudioDevice.
// Made by GameObject::AddComponent, owned by its object; its source (and every sound it plays) goes
// with it. Set its clip, loop, volume and pitch on `source` right after adding it.
//
//   made          the source is made against the world's device (a silent one when the world has none)
//   OnEnable      plays the clip when playOnAwake is set (each time the component becomes active)
//   OnDisable     stops the clip and its one-shots
//
// An object with several sources keeps them in the order they were added (GetComponents<...>()).

#include "engine/audio/AudioSource.h"
#include "engine/audio/WorldAudio.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSourceComponent : public Component {
public:
    AudioSource source{WorldAudio::EnsureInstalled(world())};
    bool playOnAwake = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
