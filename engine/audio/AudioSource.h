#pragma once
// A place sounds come from: one clip that plays, loops, pauses and stops, plus any number of one-shots
// that overlap it and each other. Volume, pitch and mute apply to all of them.
//
// A plain object owned by whoever plays sounds (a component, the app). Made against the AudioDevice,
// with which it registers by address (so it neither copies nor moves) and which moves it on in
// AudioDevice::Update. It may outlive the device: it then plays nothing and keeps its settings.
// Destroying it silences everything it plays.
//
//   engine::AudioSource music(device);
//   music.SetClip(theme);        // another clip stops what played
//   music.SetLoop(true);
//   music.Play();                // from the start of the clip
//   sfx.PlayOneShot(click, 0.5f);  // on top of whatever sfx plays

#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

namespace engine {

class AudioDevice;

namespace detail {
class Voice;
} // namespace detail

class AudioSource {
public:
    static constexpr float kMaxPitch = 3.0f;

    explicit AudioSource(AudioDevice& device);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Setting a different clip (or none) stops the clip that played; the same clip changes nothing.
    // One-shots go on.
    void SetClip(AudioClipPtr clip);
    const AudioClipPtr& Clip() const { return clip_; }
    // Takes effect at once, also on a clip that plays.
    void SetLoop(bool loop);
    bool Loop() const { return loop_; }
    // 0..1, clamped; 1 at start.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Playback speed and pitch together: 1 as recorded, 0.6 lower and slower, 2 an octave up and twice
    // as fast. Clamped to 0..kMaxPitch; 1 at start.
    void SetPitch(float pitch);
    float Pitch() const { return pitch_; }
    // Silences the source without changing its volume; the clip plays on, unheard.
    void SetMute(bool mute);
    bool Mute() const { return mute_; }

    // Plays the clip from its start, whatever it was doing; lets paused one-shots go on. No clip: nothing.
    void Play();
    // Holds the clip and the one-shots where they are.
    void Pause();
    // Lets go on what Pause held.
    void UnPause();
    // Silences the clip and every one-shot.
    void Stop();
    // The clip (not a one-shot) is sounding: false while paused, stopped, or after the end of a clip
    // that does not loop.
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the clip, at the clip's own speed; 0 when stopped.
    float Time() const;

    // Plays a clip once on top of everything this source plays, at Volume() times volumeScale (at least
    // 0). It leaves Clip(), IsPlaying() and Time() alone. Null clip: nothing.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    // One-shots sounding now.
    int PlayingOneShots() const;

private:
    friend class AudioDevice;

    struct OneShot {
        std::unique_ptr<detail::Voice> voice;
        float volumeScale;
    };

    // From AudioDevice::Update: moves the voices on and lets go of one-shots that ended.
    void Advance(float dt);
    // From the device's destructor: drops every voice while the output still exists.
    void DeviceGone();
    float Gain(float volumeScale) const;
    void ApplyGain();
    void ApplyPitch();

    AudioDevice* device_;
    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    // Made on the first Play and kept, so that a looped sound restarts without a new voice.
    std::unique_ptr<detail::Voice> voice_;
    std::vector<OneShot> oneShots_;
};

} // namespace engine
