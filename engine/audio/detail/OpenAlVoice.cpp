/*
 * Turns voice calls into operations on one OpenAL source, and reads the playing state back from
 * OpenAL rather than tracking it. The clip is held from a successful Start until Stop or
 * destruction, which keeps the output from deleting the attached buffer.
 */
#include "engine/audio/detail/OpenAlVoice.h"

#include <algorithm>

namespace engine::detail {

namespace {
// OpenAL refuses a pitch of 0; this is slow enough to read as held.
constexpr float kLowestPitch = 0.001f;
} // namespace

OpenAlVoice::~OpenAlVoice() {
    // Deleting a source stops it and detaches its buffer.
    alDeleteSources(1, &source_);
    AlOk("delete a source");
}

bool OpenAlVoice::Start(const AudioClipPtr& clipToPlay, bool loop) {
    // A copy: Stop lets go of clip_, which the caller may have handed in.
    const AudioClipPtr clip = clipToPlay;
    // OpenAL rejects a buffer change on a playing or paused source, so the source is stopped
    // first.
    Stop();
    if (!clip) return false;
    const ALuint buffer = output_.BufferFor(clip);
    if (buffer == 0) return false;
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source_);
    if (!AlOk("play \"" + clip->Name() + "\"")) {
        // The clip is not held after a failure, so its buffer must not stay attached.
        alSourcei(source_, AL_BUFFER, 0);
        alGetError();
        return false;
    }
    clip_ = clip;
    return true;
}

void OpenAlVoice::Pause() {
    if (State() != AL_PLAYING) return;
    alSourcePause(source_);
    AlOk("pause a source");
}

void OpenAlVoice::Resume() {
    // Playing a source that already plays would restart it from the beginning, so only a paused
    // one goes on.
    if (State() != AL_PAUSED) return;
    alSourcePlay(source_);
    AlOk("resume a source");
}

void OpenAlVoice::Stop() {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    AlOk("stop a source");
    clip_.reset();
}

void OpenAlVoice::SetGain(float gain) {
    alSourcef(source_, AL_GAIN, gain);
    AlOk("set a source's volume");
}

void OpenAlVoice::SetPitch(float pitch) {
    // Pitch 0 becomes 0.001, at which ten real seconds move the clip on by 0.01 seconds.
    alSourcef(source_, AL_PITCH, std::max(pitch, kLowestPitch));
    AlOk("set a source's pitch");
}

void OpenAlVoice::SetLooping(bool loop) {
    alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    AlOk("set a source's looping");
}

float OpenAlVoice::Time() const {
    const ALint state = State();
    if (state != AL_PLAYING && state != AL_PAUSED) return 0;
    ALfloat seconds = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return AlOk("read a source's time") ? seconds : 0;
}

ALint OpenAlVoice::State() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return AlOk("read a source's state") ? state : AL_STOPPED;
}

} // namespace engine::detail
