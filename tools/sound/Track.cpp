/*
 * Mixes, filters and finishes sound in one interleaved float buffer, where a sample sits at frame
 * * channels + channel. Mixing adds without a limit, so values may pass full scale until
 * Normalize, or the clamp in ToPcm16, settles the level. Being a loop decides what happens to
 * frames outside the range and what state a filter starts in. FadeOut belongs after Filter, whose
 * memory could lift the last frame off zero again.
 */
#include "tools/sound/Track.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace plimmo::tools {

Track::Track(int channels, double seconds, Kind kind, int sampleRate)
    : channels_(channels), sampleRate_(sampleRate), kind_(kind),
      frames_(static_cast<std::int64_t>(std::llround(seconds * sampleRate))),
      samples_(static_cast<std::size_t>(frames_ * channels), 0.0f) {
    assert(channels == 1 || channels == 2);
    assert(frames_ > 0);
}

std::int64_t Track::Wrap(std::int64_t frame) const {
    // In C++ the remainder of a negative frame is zero or negative, hence the second step: with
    // 100 frames, -1 stays -1, then becomes 99.
    return ((frame % frames_) + frames_) % frames_;
}

void Track::Add(std::int64_t frame, int channel, float value) {
    if (IsLoop())
        frame = Wrap(frame);
    else if (frame < 0 || frame >= frames_)
        return;
    samples_[static_cast<std::size_t>(frame * channels_ + channel)] += value;
}

void Track::AddPanned(std::int64_t frame, float value, float pan) {
    if (channels_ == 1) {
        Add(frame, 0, value);
        return;
    }
    // Pan -1..1 becomes an angle of 0..90 degrees. At pan 0 both gains are 0.707 * 1.414 = 1; hard
    // left gives 1.414 and 0.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4;
    // Equal power, scaled so that the centre keeps the level of a mono track.
    Add(frame, 0, static_cast<float>(value * std::cos(angle) * std::numbers::sqrt2));
    Add(frame, 1, static_cast<float>(value * std::sin(angle) * std::numbers::sqrt2));
}

float Track::Sample(std::int64_t frame, int channel) const {
    return samples_[static_cast<std::size_t>(frame * channels_ + channel)];
}

// The filter is a copy, so its memory carries from the first lap into the second, while the
// caller's own stays as it was.
void Track::Filter(int channel, Biquad filter) {
    if (IsLoop()) {
        // A first lap fills the filter's memory with the loop's own end.
        for (std::int64_t f = 0; f < frames_; ++f)
            filter.Process(Sample(f, channel));
    }
    for (std::int64_t f = 0; f < frames_; ++f) {
        float& s = samples_[static_cast<std::size_t>(f * channels_ + channel)];
        s = filter.Process(s);
    }
}

void Track::Normalize(float peak) {
    float loudest = 0;
    for (float s : samples_)
        loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0) return;
    const float gain = peak / loudest;
    for (float& s : samples_)
        s *= gain;
}

void Track::FadeOut(double seconds) {
    // A fade longer than the clip is cut to the whole clip.
    const std::int64_t length = std::min<std::int64_t>(frames_, std::llround(seconds * sampleRate_));
    for (std::int64_t i = 0; i < length; ++i) {
        const std::int64_t frame = frames_ - 1 - i;
        // Reaches exactly 0 at the last frame; a raised cosine bends in without a corner.
        const double gain = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / length);
        for (int c = 0; c < channels_; ++c)
            samples_[static_cast<std::size_t>(frame * channels_ + c)] *= gain;
    }
}

void Track::StartAtQuietPoint(double searchSeconds) {
    assert(IsLoop());
    // At least one frame is searched, so best always names a real frame.
    const std::int64_t search =
        std::clamp<std::int64_t>(std::llround(searchSeconds * sampleRate_), 1, frames_);
    std::int64_t best = 0;
    float bestLevel = INFINITY;
    for (std::int64_t k = 0; k < search; ++k) {
        // The new first frame is k, the new last one k - 1: both must be quiet.
        float level = 0;
        for (int c = 0; c < channels_; ++c)
            level = std::max({level, std::abs(Sample(k, c)), std::abs(Sample(Wrap(k - 1), c))});
        // Strictly less, so the earliest of equally quiet frames wins.
        if (level < bestLevel) {
            bestLevel = level;
            best = k;
        }
    }
    // Rotates by whole frames, which keeps each channel in its place.
    std::rotate(samples_.begin(), samples_.begin() + best * channels_, samples_.end());
}

std::vector<std::int16_t> Track::ToPcm16() const {
    std::vector<std::int16_t> pcm(samples_.size());
    // Full scale maps to 32767 and -32767, so -32768 never occurs.
    for (std::size_t i = 0; i < samples_.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples_[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

} // namespace plimmo::tools
