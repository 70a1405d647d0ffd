#pragma once
// The OpenAL side of a device that opened: the ALC device and its current context, and a buffer per clip
// in use. Owned by AudioDevice; its voices (OpenAlVoice) hold a reference and must go first. Only one
// can be open in a process, since OpenAL keeps one current context. Internal to engine/audio.

#include "engine/audio/AudioClip.h"
#include "engine/audio/detail/Voice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::detail {

// Reads and clears OpenAL's error flag; on an error, logs "OpenAL could not <action>: <reason>".
bool AlOk(std::string_view action);

class OpenAlOutput {
public:
    // Opens OpenAL's default output, or its null output (mixes in real time, plays nothing) when
    // nullOutput is set. Null, with the reason in whyNot, when nothing opens.
    static std::unique_ptr<OpenAlOutput> Open(bool nullOutput, std::string& whyNot);
    // True while an output is open in this process; no second one opens then.
    static bool IsOpen();
    ~OpenAlOutput();
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    // A new OpenAL source; null (logged) when OpenAL has none left.
    std::unique_ptr<Voice> NewVoice();
    // The buffer holding the clip, uploaded on first use and kept while anyone holds the clip.
    // 0 (logged) when OpenAL refuses the upload.
    ALuint BufferFor(const AudioClipPtr& clip);
    // Deletes the buffers of clips nobody holds any more. No voice can still use one: a voice holds
    // the clip for as long as the buffer is attached to its source.
    void ReleaseUnusedBuffers();
    void SetListenerGain(float gain);

private:
    OpenAlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint id = 0;
    };

    ALCdevice* device_;
    ALCcontext* context_;
    // Keyed by address; the weak pointer tells a live clip from a new one at a reused address.
    std::unordered_map<const AudioClip*, Buffer> buffers_;
};

} // namespace engine::detail
