/*
 * Opens the sound output, or falls back to silence, and drives the registered sources. A source
 * gets its voice from NewVoice, and Update passes the frame time on to the sources. The presence
 * of openAl_ decides between real and silent voices, so sources need not ask which output is in
 * use.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/detail/OpenAlOutput.h"
#include "engine/audio/detail/SilentVoice.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace engine {

AudioDevice::AudioDevice(AudioOutput wanted) {
    // output_ starts as Silent and is set only after a successful open, so each early return
    // leaves a working silent device.
    if (wanted == AudioOutput::Silent) return;
    if (detail::OpenAlOutput::IsOpen()) {
        Log::Warning("a second audio device runs silent: another one holds the sound output");
        return;
    }
    std::string whyNot;
    openAl_ = detail::OpenAlOutput::Open(wanted == AudioOutput::Null, whyNot);
    if (!openAl_) {
        Log::Warning("no sound device: running silent (" + whyNot +
                     "); install and start a sound server such as pipewire-pulse or pulseaudio, or set " +
                     kOutputVariable + "=silent to run without sound");
        return;
    }
    output_ = wanted;
}

// The destructor body runs before the members are destroyed, so openAl_ is still there. DeviceGone
// must not unregister its source, since erasing from sources_ would break the loop.
AudioDevice::~AudioDevice() {
    // Sources let go of their voices while the output they belong to still exists.
    for (AudioSource* source : sources_)
        source->DeviceGone();
}

void AudioDevice::Update(float dt) {
    for (AudioSource* source : sources_)
        source->Advance(std::max(dt, 0.0f));
    // Runs after the sources have advanced, so that sounds they let go of this frame can already
    // count as unused.
    if (openAl_) openAl_->ReleaseUnusedBuffers();
}

void AudioDevice::SetMasterVolume(float volume) {
    // Kept on a silent device too, so MasterVolume() reads back the clamped value: 1.5 gives 1.
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (openAl_) openAl_->SetListenerGain(masterVolume_);
}

std::optional<AudioOutput> AudioDevice::ParseOutput(std::string_view text) {
    // Matching is exact, so "Null" with a capital is not recognised.
    if (text == "device") return AudioOutput::Device;
    if (text == "null") return AudioOutput::Null;
    if (text == "silent") return AudioOutput::Silent;
    return std::nullopt;
}

AudioOutput AudioDevice::OutputFromEnvironment(const Environment& env) {
    const auto value = env.GetNonEmpty(kOutputVariable);
    if (!value) return AudioOutput::Device;
    if (auto output = ParseOutput(*value)) return *output;
    Log::Warning(std::string(kOutputVariable) + "=\"" + *value +
                 "\" is not an audio output; use device, null or silent. Using device");
    return AudioOutput::Device;
}

std::unique_ptr<detail::Voice> AudioDevice::NewVoice() {
    if (openAl_) return openAl_->NewVoice();
    return std::make_unique<detail::SilentVoice>();
}

// The list does not own its sources. A source must unregister before it is destroyed while the
// device lives, or Update would call a dead object.
void AudioDevice::Register(AudioSource& source) {
    sources_.push_back(&source);
}

void AudioDevice::Unregister(AudioSource& source) {
    auto found = std::find(sources_.begin(), sources_.end(), &source);
    assert(found != sources_.end());
    // Repeats the asserted condition because builds with NDEBUG drop the assert, and erasing end()
    // is undefined.
    if (found != sources_.end()) sources_.erase(found);
}

} // namespace engine
