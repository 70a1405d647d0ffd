#pragma once
// One sounding clip on an output: an OpenAL source, or a counter on the silent device. An AudioSource
// owns one voice for its clip and one per overlapping one-shot; the device makes them (NewVoice) and
// they must go before the device does. Internal to engine/audio.

#include "engine/audio/AudioClip.h"

namespace engine::detail {

class Voice {
public:
    virtual ~Voice() = default;

    // Plays the clip from its start. False (and one log line) when the output could not take it.
    virtual bool Start(const AudioClipPtr& clip, bool loop) = 0;
    virtual void Pause() = 0;
    // Goes on from where Pause held it; nothing when not paused.
    virtual void Resume() = 0;
    // Silences the voice and lets go of its clip.
    virtual void Stop() = 0;

    // Gain 0..1 after volume, one-shot scale and mute.
    virtual void SetGain(float gain) = 0;
    // Playback speed factor, 0..3.
    virtual void SetPitch(float pitch) = 0;
    virtual void SetLooping(bool loop) = 0;

    // Sounding now: false when paused, stopped or at the end of a clip that does not loop.
    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;
    // Seconds into the clip at pitch 1; 0 when stopped.
    virtual float Time() const = 0;

    // Moves the voice on by dt seconds of real time. Only the silent voice counts; a real output plays
    // on its own clock.
    virtual void Advance(float dt) = 0;
};

} // namespace engine::detail
