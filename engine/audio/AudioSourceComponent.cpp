/*
 * Ties a source's playback to the component's enabling and disabling.
 */
#include "engine/audio/AudioSourceComponent.h"

namespace engine {

void AudioSourceComponent::OnEnable() {
    if (playOnAwake) source.Play();
}

void AudioSourceComponent::OnDisable() {
    source.Stop();
}

} // namespace engine
