/*
 * Decodes sound files into 16-bit clips held in memory, or wraps samples the caller already has.
 * Load and FromSamples check their input before they call the private constructor, and report
 * refusal with a log line and null. LoadFolder runs Load over a resource listing and keeps what
 * succeeds.
 */
#include "engine/audio/AudioClip.h"

#include "engine/base/Environment.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

#include <sndfile.h>

namespace engine {

namespace {

std::string Describe(const std::filesystem::path& file) {
    return "sound file \"" + file.string() + "\"";
}

// Closes the libsndfile handle on every path out of Load.
struct SndFileCloser {
    // unique_ptr skips the deleter when it holds null, so a failed open closes nothing.
    void operator()(SNDFILE* file) const { sf_close(file); }
};

} // namespace

// Checks nothing itself. Frames() divides by the channel count and Length() by the rate, so
// callers must have made sure that both are positive.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {}

AudioClipPtr AudioClip::Load(const std::filesystem::path& file) {
    // libsndfile expects the format field to be zero when opening for reading, hence the braces.
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> handle(sf_open(file.c_str(), SFM_READ, &info));
    if (!handle) {
        // There is no handle to ask after a failed open; null asks libsndfile for the error of
        // that last attempt.
        Log::Error("cannot read " + Describe(file) + ": " + sf_strerror(nullptr));
        return nullptr;
    }
    if (info.channels < 1 || info.channels > 2) {
        Log::Error(Describe(file) + " has " + std::to_string(info.channels) +
                   " channels; only mono and stereo play");
        return nullptr;
    }
    // The rate is tested before it divides. At 44100 Hz the limit is 26,460,000 frames. The test
    // stands ahead of the allocation because the size comes from the file's header.
    if (info.samplerate <= 0 || info.frames <= 0 ||
        static_cast<double>(info.frames) / info.samplerate > kMaxLength) {
        Log::Error(Describe(file) + " has no usable frames (" + std::to_string(info.frames) + " at " +
                   std::to_string(info.samplerate) + " Hz)");
        return nullptr;
    }
    std::vector<std::int16_t> samples(static_cast<std::size_t>(info.frames) * info.channels);
    const sf_count_t read = sf_readf_short(handle.get(), samples.data(), info.frames);
    // A short read would leave the rest of the buffer at zero, so it is refused instead of playing
    // as silence.
    if (read != info.frames) {
        Log::Error(Describe(file) + " is cut short: " + std::to_string(read) + " of " +
                   std::to_string(info.frames) + " frames read");
        return nullptr;
    }
    // make_shared cannot reach the private constructor, hence the plain new.
    return AudioClipPtr(
        new AudioClip(file.stem().string(), info.channels, info.samplerate, std::move(samples)));
}

AudioClipPtr AudioClip::FromSamples(std::string name, int channels, int sampleRate,
                                    std::vector<std::int16_t> samples) {
    // The channel test comes first, so the remainder never divides by zero. Five stereo samples
    // are refused; an empty vector passes and gives a clip of length 0.
    if (channels < 1 || channels > 2 || sampleRate <= 0 || samples.size() % channels != 0) {
        Log::Error("clip \"" + name + "\" refused: " + std::to_string(samples.size()) + " samples, " +
                   std::to_string(channels) + " channels at " + std::to_string(sampleRate) + " Hz");
        return nullptr;
    }
    return AudioClipPtr(new AudioClip(std::move(name), channels, sampleRate, std::move(samples)));
}

std::vector<AudioClipPtr> AudioClip::LoadFolder(std::string_view folder) {
    return LoadFolder(Resources(Resources::DefaultRoots(Environment::Process())), folder);
}

std::vector<AudioClipPtr> AudioClip::LoadFolder(const Resources& resources, std::string_view folder) {
    std::vector<AudioClipPtr> clips;
    // Keeps the listing's order. Refused files leave no null entry, so the result may be shorter
    // than the listing, or empty.
    for (const auto& file : resources.ListFolder(folder, {".wav", ".ogg", ".flac"}))
        if (auto clip = Load(file.path)) clips.push_back(std::move(clip));
    return clips;
}

} // namespace engine
