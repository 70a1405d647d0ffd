#pragma once
// The sound output of the process. The program makes one at start-up, before any AudioSource, keeps it
// until quit and calls Update once a frame. Sources are made against it and register themselves; a
// source that outlives its device falls quiet and keeps its settings.
//
// Which output opens: the wanted AudioOutput, by default the one PLIMMO_AUDIO names ("device" or unset:
// the system's sound output through OpenAL; "null": OpenAL Soft's null output, the real path with no
// sound card; "silent": no OpenAL at all). When OpenAL opens nothing, the device runs silent and says so
// in one log line. A silent device keeps the whole API and its timing: a playing source counts its
// clip down at its pitch as Update hands it time, so tests and machines without sound behave alike.
//
// Only one device may use OpenAL at a time; a second one made while the first lives runs silent.
// Single-threaded: make, use and destroy it on the main thread.

#include "engine/audio/AudioClip.h"
#include "engine/base/Environment.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
class OpenAlOutput;
class Voice;
} // namespace detail

class AudioSource;

enum class AudioOutput {
    Device, // the system's sound output
    Null,   // OpenAL Soft's null output: mixes in real time, plays nothing
    Silent, // no output: sources only keep time
};

class AudioDevice {
public:
    // The value of PLIMMO_AUDIO: "device", "null", "silent"; unset or empty means "device".
    static constexpr const char* kOutputVariable = "PLIMMO_AUDIO";

    explicit AudioDevice(AudioOutput wanted = OutputFromEnvironment(Environment::Process()));
    // Every source still registered falls quiet.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The output in use: Silent when the wanted one did not open.
    AudioOutput Output() const { return output_; }
    bool IsSilent() const { return output_ == AudioOutput::Silent; }

    // Once a frame, with the frame's real (unscaled) time in seconds: silent sources count down, and
    // one-shots that ended let go of their voices on every output.
    void Update(float dt);

    // Scales every source, 0..1 (clamped); 1 at start.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_; }

    // "device", "null" or "silent" (as written); nothing for any other text.
    static std::optional<AudioOutput> ParseOutput(std::string_view text);
    // The output PLIMMO_AUDIO asks for; an unknown value logs one line and gives Device.
    static AudioOutput OutputFromEnvironment(const Environment& env = Environment::Process());

private:
    friend class AudioSource;
    // A voice for a source: null (logged) when the output has none left.
    std::unique_ptr<detail::Voice> NewVoice();
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);

    AudioOutput output_ = AudioOutput::Silent;
    std::unique_ptr<detail::OpenAlOutput> openAl_;
    std::vector<AudioSource*> sources_;
    float masterVolume_ = 1;
};

} // namespace engine
