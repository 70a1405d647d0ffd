#pragma once
// A voice on an OpenAL source. Made by OpenAlOutput::NewVoice; deleting it deletes the source. It holds
// the clip while the clip's buffer is attached, so the output never deletes a buffer in use.

#include "engine/audio/detail/OpenAlOutput.h"
#include "engine/audio/detail/Voice.h"

namespace engine::detail {

class OpenAlVoice final : public Voice {
public:
    OpenAlVoice(OpenAlOutput& output, ALuint source) : output_(output), source_(source) {}
    ~OpenAlVoice() override;
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;

    bool Start(const AudioClipPtr& clip, bool loop) override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void SetGain(float gain) override;
    void SetPitch(float pitch) override;
    void SetLooping(bool loop) override;
    bool IsPlaying() const override { return State() == AL_PLAYING; }
    bool IsPaused() const override { return State() == AL_PAUSED; }
    float Time() const override;
    void Advance(float) override {}

private:
    ALint State() const;

    OpenAlOutput& output_;
    ALuint source_;
    AudioClipPtr clip_;
};

} // namespace engine::detail
