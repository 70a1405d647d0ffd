#pragma once
// AudioAssistant: the app's sounds, through the first three audio sources on its own object:
//   music       the music track, with a short cross-fade when the track changes
//   sfx         one-shot effects (clicks, pop-ups, coins), overlapping each other
//   LoopedSfx   one looped effect at a time whose pitch follows the fingers (squelch, pouring)
// Clips are looked up by name in the scene model (`wModel`). The volumes and the music mute live in
// the world's key-value store ("Music Volume", "SFX Volume", "Mute"); the music plays at its stored
// volume times WModel::music_volume_max.
//
// The app root holds it as PlimmoApp::AudioManager; the scene adds it after its three
// engine::AudioSourceComponent (with playOnAwake off) and sets `wModel`.
//   Awake   takes the three sources, stores both volumes (so defaults become stored values), applies
//           them and reads the mute. Fewer than three sources: one log line, and what is missing stays
//           silent.
// The cross-fades are routines of this component, so they stop when its object goes inactive.

#include "core/PlimmoElement.h"
#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class AudioSourceComponent;
class Store;
} // namespace engine

namespace plimmo {

class WModel;

class AudioAssistant : public PlimmoElement {
public:
    static constexpr float kDefaultMusicVolume = 0.5f;
    static constexpr float kDefaultSfxVolume = 0.4f;
    // Seconds of the fade-out before a new track and the fade-in after it (real time).
    static constexpr float kFadeOutSeconds = 0.1f;
    static constexpr float kFadeInSeconds = 0.3f;

    engine::Ref<WModel> wModel;
    engine::Ref<engine::AudioSourceComponent> music, sfx, LoopedSfx;
    bool mute = false;        // the music is muted
    std::string currentTrack; // name of the music clip asked for last
    std::string CurrentLoop;  // name of the looped effect playing, "" when none

    // 0..1, read from and written to the store on every access (written without a flush).
    float musicVolume() const;
    void musicVolume(float v);
    float sfxVolume() const;
    void sfxVolume(float v);

    void ChangeMusicVolume(float v);
    void ChangeSFXVolume(float v);

    // Plays the clip once on the effects source, over whatever plays; no clip of that name: nothing.
    void Shot(const std::string& name);
    // Loops the clip on the looped source from its start, unless it is the loop already playing.
    void PlayLooped(const std::string& name);
    // Moves the looped source's pitch a fifth of the way towards 0.6 + multiplier (at most 1). Typical
    // multipliers 0..0.4; called every frame while fingers move.
    void MultiplyLoopedPitch(float multiplier);
    void StopLooped();
    // Cross-fades to the last music clip of that name; "" or an unknown name fades the music out.
    // The track asked for already: nothing.
    void PlayMusic(const std::string& name);
    // Flips the music mute, stores it and flushes; unmuting starts the current track again.
    void MuteButton();

    static float Remap(float value, float from1, float to1, float from2, float to2);

protected:
    void Awake() override;

private:
    engine::Routine CrossFade(engine::AudioClipPtr clip);
    void StartCrossFade(engine::AudioClipPtr clip);
    engine::AudioClipPtr MusicClipNamed(const std::string& name) const;
    engine::Store* store() const;
    float MaxMusicVolume() const;
};

} // namespace plimmo
