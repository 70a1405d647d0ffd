/*
 * Keeps one reusable voice for the source's clip and a separate voice for each one-shot, and
 * passes the source's settings on to them. Setters store the value first and then push it to
 * whatever voices exist, so settings made before the first Play are not lost. The device drives
 * the rest: Advance moves the voices on and drops finished one-shots, and DeviceGone cuts the
 * link, after which the play calls do nothing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/detail/Voice.h"

#include <algorithm>

namespace engine {

AudioSource::AudioSource(AudioDevice& device) : device_(&device) {
    device_->Register(*this);
}

AudioSource::~AudioSource() {
    if (device_) device_->Unregister(*this);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the clip already held returns before the Stop below, so it does not interrupt
    // playback.
    if (clip == clip_) return;
    if (voice_) voice_->Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (voice_) voice_->SetLooping(loop_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.0f, kMaxPitch);
    ApplyPitch();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyGain();
}

void AudioSource::Play() {
    if (!device_ || !clip_) return;
    if (!voice_) voice_ = device_->NewVoice();
    if (!voice_) return;
    // A voice made just now has seen none of the earlier setter calls, so gain and pitch are
    // pushed before it starts.
    voice_->SetGain(Gain(1));
    voice_->SetPitch(pitch_);
    voice_->Start(clip_, loop_);
    for (auto& shot : oneShots_)
        shot.voice->Resume();
}

void AudioSource::Pause() {
    if (voice_) voice_->Pause();
    for (auto& shot : oneShots_)
        shot.voice->Pause();
}

void AudioSource::UnPause() {
    if (voice_) voice_->Resume();
    for (auto& shot : oneShots_)
        shot.voice->Resume();
}

void AudioSource::Stop() {
    if (voice_) voice_->Stop();
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    return voice_ && voice_->IsPlaying();
}

bool AudioSource::IsPaused() const {
    return voice_ && voice_->IsPaused();
}

float AudioSource::Time() const {
    return voice_ ? voice_->Time() : 0.0f;
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!device_ || !clip) return;
    auto voice = device_->NewVoice();
    if (!voice) return;
    volumeScale = std::max(volumeScale, 0.0f);
    voice->SetGain(Gain(volumeScale));
    voice->SetPitch(pitch_);
    if (!voice->Start(clip, false)) return;
    // The scale is kept with the voice so ApplyGain can work the gain out again: scale 0.5 at
    // volume 0.8 gives 0.4, and lowering the volume to 0.5 gives 0.25.
    oneShots_.push_back({std::move(voice), volumeScale});
}

int AudioSource::PlayingOneShots() const {
    return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                          [](const OneShot& s) { return s.voice->IsPlaying(); }));
}

void AudioSource::Advance(float dt) {
    if (voice_) voice_->Advance(dt);
    for (auto& shot : oneShots_)
        shot.voice->Advance(dt);
    // Paused one-shots also report not playing, so both states are checked; otherwise UnPause
    // would find them gone.
    std::erase_if(oneShots_, [](const OneShot& s) { return !s.voice->IsPlaying() && !s.voice->IsPaused(); });
}

void AudioSource::DeviceGone() {
    voice_.reset();
    oneShots_.clear();
    // With a null pointer the destructor skips Unregister and so never touches a destroyed device.
    device_ = nullptr;
}

float AudioSource::Gain(float volumeScale) const {
    return mute_ ? 0.0f : volume_ * volumeScale;
}

void AudioSource::ApplyGain() {
    if (voice_) voice_->SetGain(Gain(1));
    for (auto& shot : oneShots_)
        shot.voice->SetGain(Gain(shot.volumeScale));
}

void AudioSource::ApplyPitch() {
    if (voice_) voice_->SetPitch(pitch_);
    for (auto& shot : oneShots_)
        shot.voice->SetPitch(pitch_);
}

} // namespace engine
