/*
 * Plays music, one-shot effects and one looped effect through three audio sources on the same
 * object, and keeps the volumes and mute in the key-value store. Awake must run first, since it
 * finds the sources by their order on the object. Names become clips through wModel, and a change
 * of music goes through the CrossFade coroutine, which reads volume and mute afresh while it runs.
 * Calls that lack a source, model or store do nothing or fall back to defaults.
 */
#include "core/AudioAssistant.h"

#include "core/StoreKeys.h"
#include "core/WModel.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"

#include <algorithm>

namespace plimmo {

namespace {

constexpr std::string_view kMusicVolumeKey = StoreKeys::MusicVolume;
constexpr std::string_view kSfxVolumeKey = StoreKeys::SfxVolume;
constexpr std::string_view kMuteKey = StoreKeys::Mute;
// What WModel::music_volume_max starts at, for a scene that forgot to set `wModel`.
constexpr float kMusicVolumeMaxWithoutModel = 0.5f;

} // namespace

void AudioAssistant::Awake() {
    const auto sources = gameObject().GetComponents<engine::AudioSourceComponent>();
    if (sources.size() < 3)
        engine::Log::Error("AudioAssistant on \"" + gameObject().name() +
                           "\" needs three audio sources (music, effects, looped effects); it has " +
                           std::to_string(sources.size()));
    music = sources.size() > 0 ? sources[0] : nullptr;
    sfx = sources.size() > 1 ? sources[1] : nullptr;
    LoopedSfx = sources.size() > 2 ? sources[2] : nullptr;
    if (!store()) engine::Log::Error("AudioAssistant: no key-value store; volumes and mute are not kept");

    // Writes back what was read, so a first run stores the defaults under both keys.
    musicVolume(musicVolume());
    sfxVolume(sfxVolume());
    ChangeMusicVolume(musicVolume());
    ChangeSFXVolume(sfxVolume());
    mute = store() && store()->GetInt(kMuteKey, 0) == 1;
}

engine::Store* AudioAssistant::store() const {
    return world().Service<engine::Store>();
}

float AudioAssistant::MaxMusicVolume() const {
    return wModel ? wModel->music_volume_max : kMusicVolumeMaxWithoutModel;
}

float AudioAssistant::musicVolume() const {
    return store() ? store()->GetFloat(kMusicVolumeKey, kDefaultMusicVolume) : kDefaultMusicVolume;
}

void AudioAssistant::musicVolume(float v) {
    if (store()) store()->SetFloat(kMusicVolumeKey, v);
}

float AudioAssistant::sfxVolume() const {
    return store() ? store()->GetFloat(kSfxVolumeKey, kDefaultSfxVolume) : kDefaultSfxVolume;
}

void AudioAssistant::sfxVolume(float v) {
    if (store()) store()->SetFloat(kSfxVolumeKey, v);
}

void AudioAssistant::ChangeMusicVolume(float v) {
    musicVolume(v);
    // The stored value is a share of the model's maximum: 0.8 with no model gives 0.8 * 0.5 = 0.4
    // at the source.
    if (music) music->source.SetVolume(v * MaxMusicVolume());
}

void AudioAssistant::ChangeSFXVolume(float v) {
    sfxVolume(v);
    if (sfx) sfx->source.SetVolume(v);
    if (LoopedSfx) LoopedSfx->source.SetVolume(v);
}

void AudioAssistant::Shot(const std::string& name) {
    if (!sfx || !wModel) return;
    if (auto clip = wModel->GetSoundByName(name)) sfx->source.PlayOneShot(clip);
}

void AudioAssistant::PlayLooped(const std::string& name) {
    if (!LoopedSfx) return;
    engine::AudioSource& looped = LoopedSfx->source;
    if (name == CurrentLoop && looped.IsPlaying()) return;
    // An empty name keeps CurrentLoop and, like an unknown one, returns below without touching the
    // clip in the source.
    if (!name.empty()) CurrentLoop = name;
    auto clip = wModel && !name.empty() ? wModel->GetSoundByName(name) : nullptr;
    if (!clip) return;
    looped.SetClip(clip);
    looped.SetLoop(true);
    looped.Play();
}

float AudioAssistant::Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

void AudioAssistant::MultiplyLoopedPitch(float multiplier) {
    if (!LoopedSfx) return;
    engine::AudioSource& looped = LoopedSfx->source;
    // Maps 0..0.4 to 0.6..1 and caps it there: 0.2 gives 0.8, and 0.4 or more gives 1. Each call
    // then moves the pitch a fifth of the way, so from 1 towards 0.8 it goes to 0.96.
    const float target = std::min(Remap(multiplier, 0.0f, 0.4f, 0.6f, 1.0f), 1.0f);
    looped.SetPitch(looped.Pitch() + (target - looped.Pitch()) * 0.2f);
}

void AudioAssistant::StopLooped() {
    if (LoopedSfx) LoopedSfx->source.Pause();
    CurrentLoop = "";
}

engine::AudioClipPtr AudioAssistant::MusicClipNamed(const std::string& name) const {
    if (name.empty() || !wModel) return nullptr;
    const auto& clips = wModel->MusicClips;
    // Searches from the back, so the last of several clips with the same name wins; null entries
    // are skipped.
    auto it =
        std::find_if(clips.rbegin(), clips.rend(), [&](const auto& c) { return c && c->Name() == name; });
    if (it != clips.rend()) return *it;
    engine::Log::Warning("AudioAssistant: no music clip \"" + name + "\"; the music fades out");
    return nullptr;
}

void AudioAssistant::PlayMusic(const std::string& name) {
    if (name == currentTrack) return;
    // An empty name fades the music out but leaves currentTrack, which MuteButton needs to bring
    // the same track back.
    if (!name.empty()) currentTrack = name;
    StartCrossFade(MusicClipNamed(name));
}

void AudioAssistant::MuteButton() {
    mute = !mute;
    if (auto* s = store()) {
        s->SetInt(kMuteKey, mute ? 1 : 0);
        s->Save();
    }
    if (mute)
        PlayMusic("");
    else
        StartCrossFade(MusicClipNamed(currentTrack));
}

void AudioAssistant::StartCrossFade(engine::AudioClipPtr clip) {
    // Earlier fades are left running: they end on their own, and the last to end sets the volume.
    StartRoutine(CrossFade(std::move(clip)));
}

engine::Routine AudioAssistant::CrossFade(engine::AudioClipPtr clip) {
    if (!music) co_return;
    if (music->source.Clip()) {
        for (float t = kFadeOutSeconds; t > 0; t -= world().time().unscaledDeltaTime()) {
            // The routine resumes a frame later, when music may be gone, so it is checked after
            // each wait.
            if (!music) co_return;
            music->source.SetVolume(t * musicVolume() * MaxMusicVolume());
            co_await engine::NextFrame{};
        }
    }
    if (!music) co_return;
    engine::AudioSource& source = music->source;
    source.SetClip(clip);
    // Mute is read after the fade-out, so a press during the fade still counts and the new clip is
    // set but not started.
    if (!clip || mute) {
        source.Stop();
        co_return;
    }
    if (!source.IsPlaying()) source.Play();
    for (float t = 0; t < kFadeInSeconds; t += world().time().unscaledDeltaTime()) {
        if (!music) co_return;
        music->source.SetVolume(t * musicVolume() * MaxMusicVolume());
        co_await engine::NextFrame{};
    }
    // The last loop step falls short of kFadeInSeconds, so the full target volume is set once at
    // the end.
    if (music) music->source.SetVolume(musicVolume() * MaxMusicVolume());
}

} // namespace plimmo
