#pragma once
// A decoded sound held in memory as interleaved 16-bit PCM frames, with the name the app looks it up
// by: the file name without its extension ("Click" for "Sfx/Click.wav").
//
// Clips are immutable and shared. Load, LoadFolder and FromSamples hand out AudioClipPtr; sources keep
// one while they play the clip, the device keeps its copy on the sound card while a holder lives, and
// the clip is freed when the last holder lets go. A clip is never made any other way.
//
//   auto sfx = engine::AudioClip::LoadFolder("Sfx");   // every clip of resources/Sfx and generated Sfx
//   auto click = engine::AudioClip::Load("resources/Sfx/Click.wav");   // null when unreadable

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;
class Resources;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // Longest clip accepted, in seconds: a header claiming more is treated as broken.
    static constexpr double kMaxLength = 600.0;

    // Reads a whole WAV, OGG or FLAC file. A missing or unreadable file, a file with no frames, more
    // than two channels or more than kMaxLength seconds logs one line and gives null.
    static AudioClipPtr Load(const std::filesystem::path& file);

    // A clip from interleaved frames (left, right, left, ... for stereo). Null and one log line when
    // channels is not 1 or 2, the rate is not positive or the samples do not fill whole frames.
    static AudioClipPtr FromSamples(std::string name, int channels, int sampleRate,
                                    std::vector<std::int16_t> samples);

    // Every clip of a resource folder ("Sfx", "Music") over the default resource roots (Resources::
    // DefaultRoots: the shipped resources/, then the folder the build generates). Ordered by name; a
    // shipped clip hides a generated one of the same name. Files other than .wav, .ogg and .flac are
    // passed over; a broken sound file logs one line and is left out.
    static std::vector<AudioClipPtr> LoadFolder(std::string_view folder);
    // The same over the given resources.
    static std::vector<AudioClipPtr> LoadFolder(const Resources& resources, std::string_view folder);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    // Frames per second, usually 44100.
    int SampleRate() const { return sampleRate_; }
    // One frame holds a sample per channel.
    std::int64_t Frames() const { return static_cast<std::int64_t>(samples_.size()) / channels_; }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(static_cast<double>(Frames()) / sampleRate_); }
    // Interleaved samples, Frames() * Channels() of them.
    std::span<const std::int16_t> Samples() const { return samples_; }

private:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);

    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<std::int16_t> samples_;
};

} // namespace engine
