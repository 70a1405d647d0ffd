#include "engine/audio/detail/SilentVoice.h"

#include <cmath>

namespace engine::detail {

bool SilentVoice::Start(const AudioClipPtr& clip, bool loop) {
    clip_ = clip;
    loop_ = loop;
    time_ = 0;
    state_ = clip_ ? State::Playing : State::Stopped;
    return clip_ != nullptr;
}

void SilentVoice::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void SilentVoice::Resume() {
    if (state_ == State::Paused) state_ = State::Playing;
}

void SilentVoice::Stop() {
    clip_.reset();
    state_ = State::Stopped;
    time_ = 0;
}

void SilentVoice::Advance(float dt) {
    if (state_ != State::Playing || dt <= 0) return;
    const double length = clip_->Length();
    time_ += static_cast<double>(dt) * pitch_;
    if (time_ < length) return;
    if (loop_ && length > 0) {
        time_ = std::fmod(time_, length);
        return;
    }
    // A real source at the end of its clip keeps the clip but reads as stopped at time 0.
    state_ = State::Stopped;
    time_ = 0;
}

} // namespace engine::detail
