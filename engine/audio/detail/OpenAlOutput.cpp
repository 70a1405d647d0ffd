/*
 * Opens the process's one OpenAL device and context, makes voices on it, and caches one uploaded
 * buffer per clip. Open sets the process-wide flag only once both device and context exist, and
 * the destructor clears it last. The cache holds clips weakly, so it never keeps one alive;
 * buffers of dead clips go when their address is reused, in ReleaseUnusedBuffers, or with the
 * output.
 */
#include "engine/audio/detail/OpenAlOutput.h"

#include "engine/audio/detail/OpenAlVoice.h"
#include "engine/audio/detail/QuietAlsa.h"
#include "engine/base/Log.h"

#include <cassert>
#include <cstdlib>

namespace engine::detail {

namespace {
// OpenAL has one current context per process, so one output at a time.
bool g_outputOpen = false;
} // namespace

bool AlOk(std::string_view action) {
    // Reading the flag also clears it, so an error left by an earlier unchecked call would be
    // reported under this action's name.
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR) return true;
    const ALchar* reason = alGetString(error);
    Log::Error("OpenAL could not " + std::string(action) + ": " + (reason ? reason : "unknown error"));
    return false;
}

bool OpenAlOutput::IsOpen() {
    return g_outputOpen;
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open(bool nullOutput, std::string& whyNot) {
    assert(!g_outputOpen);
    // OpenAL Soft reads both once, when it first starts; a user's own choice of log level stands.
    if (nullOutput) setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("ALSOFT_LOGLEVEL", "0", 0);

    ALCdevice* device = nullptr;
    {
        // The scope ends right after the probe, so ALSA's printer is back before the result is
        // handled.
        QuietAlsa quiet;
        device = alcOpenDevice(nullptr);
    }
    if (!device) {
        whyNot = nullOutput ? "OpenAL's null output did not open" : "OpenAL found no output";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        // Undone in reverse order: a context has to go before the device it was made on.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        whyNot = "OpenAL could not make a context";
        return nullptr;
    }
    g_outputOpen = true;
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(device, context));
}

OpenAlOutput::~OpenAlOutput() {
    // Deleting buffers needs a current context, so this comes before the context is released. The
    // context is then made non-current before it is destroyed, and the device closes last.
    for (auto& [address, buffer] : buffers_)
        alDeleteBuffers(1, &buffer.id);
    AlOk("delete the clip buffers");
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
    g_outputOpen = false;
}

std::unique_ptr<Voice> OpenAlOutput::NewVoice() {
    ALuint source = 0;
    alGenSources(1, &source);
    if (!AlOk("make a source")) return nullptr;
    return std::make_unique<OpenAlVoice>(*this, source);
}

ALuint OpenAlOutput::BufferFor(const AudioClipPtr& clip) {
    assert(clip);
    auto found = buffers_.find(clip.get());
    if (found != buffers_.end()) {
        if (!found->second.clip.expired()) return found->second.id;
        // A clip that died left its buffer; the clip at its address now is another one.
        alDeleteBuffers(1, &found->second.id);
        AlOk("delete a clip buffer");
        buffers_.erase(found);
    }
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (!AlOk("make a buffer for \"" + clip->Name() + "\"")) return 0;
    const auto samples = clip->Samples();
    // OpenAL copies the samples during this call, so the buffer does not depend on the clip's
    // memory afterwards.
    alBufferData(id, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), clip->SampleRate());
    if (!AlOk("upload \"" + clip->Name() + "\"")) {
        alDeleteBuffers(1, &id);
        // Clears any error the delete raised, so that the next AlOk does not blame an unrelated
        // action for it.
        alGetError();
        return 0;
    }
    // Cached only after a successful upload, so a clip that failed is tried again on its next use.
    buffers_[clip.get()] = Buffer{clip, id};
    return id;
}

void OpenAlOutput::ReleaseUnusedBuffers() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (!it->second.clip.expired()) {
            ++it;
            continue;
        }
        alDeleteBuffers(1, &it->second.id);
        AlOk("delete a clip buffer");
        // Erasing returns the next entry, which is why the loop header does not advance the
        // iterator itself.
        it = buffers_.erase(it);
    }
}

void OpenAlOutput::SetListenerGain(float gain) {
    alListenerf(AL_GAIN, gain);
    AlOk("set the master volume");
}

} // namespace engine::detail
