#pragma once
// A sound being synthesised: float samples in -1..1, interleaved by channel, at a fixed rate. A loop is
// circular: what is written past its end wraps to its start, and filters run around it, so the end flows
// into the start with no seam. A one-shot simply ends.
//
// A plain value made by a recipe, filled by the instruments, finished (Normalize, FadeOut or
// StartAtQuietPoint) and turned into 16-bit PCM for the WAV writer.

#include "tools/sound/Biquad.h"

#include <cstdint>
#include <vector>

namespace plimmo::tools {

class Track {
public:
    static constexpr int kSampleRate = 44100;
    enum class Kind { OneShot, Loop };

    Track(int channels, double seconds, Kind kind, int sampleRate = kSampleRate);

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    std::int64_t Frames() const { return frames_; }
    double Seconds() const { return static_cast<double>(frames_) / sampleRate_; }
    bool IsLoop() const { return kind_ == Kind::Loop; }

    // Mixes value into one channel at a frame. A loop wraps any frame into range; a one-shot drops
    // frames outside it.
    void Add(std::int64_t frame, int channel, float value);
    // Mixes value into every channel, placed by pan (-1 left .. 1 right, equal power) on stereo.
    void AddPanned(std::int64_t frame, float value, float pan);
    float Sample(std::int64_t frame, int channel) const;

    // Runs a filter over one channel; around the circle for a loop, so the filter's memory at the start
    // is what the end leaves behind.
    void Filter(int channel, Biquad filter);
    // Scales the whole track so that its loudest sample is peak (0..1). A silent track stays silent.
    void Normalize(float peak);
    // Ramps the last seconds down to silence, so a one-shot ends without a click.
    void FadeOut(double seconds);
    // Turns a loop so that it starts where every channel is near zero, searching the first seconds.
    // Still seamless: only the point where the circle is cut moves.
    void StartAtQuietPoint(double searchSeconds);

    // Rounded to 16 bits; anything beyond full scale is clamped.
    std::vector<std::int16_t> ToPcm16() const;

private:
    std::int64_t Wrap(std::int64_t frame) const;

    int channels_;
    int sampleRate_;
    Kind kind_;
    std::int64_t frames_;
    std::vector<float> samples_;
};

} // namespace plimmo::tools
