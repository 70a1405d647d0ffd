#pragma once
// The voice of the silent device: plays nothing, but keeps the timing of a real one. Time runs at the
// voice's pitch while it plays; a clip that does not loop stops at its end, a looped one wraps.

#include "engine/audio/detail/Voice.h"

namespace engine::detail {

class SilentVoice final : public Voice {
public:
    bool Start(const AudioClipPtr& clip, bool loop) override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void SetGain(float) override {}
    void SetPitch(float pitch) override { pitch_ = pitch; }
    void SetLooping(bool loop) override { loop_ = loop; }
    bool IsPlaying() const override { return state_ == State::Playing; }
    bool IsPaused() const override { return state_ == State::Paused; }
    float Time() const override { return static_cast<float>(time_); }
    void Advance(float dt) override;

private:
    enum class State { Stopped, Playing, Paused };

    AudioClipPtr clip_;
    State state_ = State::Stopped;
    bool loop_ = false;
    float pitch_ = 1;
    // Double, so that a looped clip of a few seconds keeps its phase over hours of frames.
    double time_ = 0;
};

} // namespace engine::detail
