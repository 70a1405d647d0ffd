/*
 * Turns parameter sets into samples, frame by frame, and adds them to a Track the caller owns. An
 * instrument for a single event converts its start and length from seconds to frames, then
 * computes each value from t, the time since that event began. Attack and Decay supply the
 * envelopes of several instruments, while others take theirs as functions. The noise instruments
 * also advance the caller's Noise, so changing the order or length of such calls changes every
 * later draw from it.
 */
#include "tools/sound/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plimmo::tools {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

std::int64_t FrameAt(const Track& track, double seconds) {
    return std::llround(seconds * track.SampleRate());
}

// Never less than one frame, however short the event.
std::int64_t FrameCount(const Track& track, double seconds) {
    return std::max<std::int64_t>(1, std::llround(seconds * track.SampleRate()));
}

} // namespace

// An attack of zero or less means full level from the first frame, and keeps the division away
// from zero.
double Attack(double t, double attack) {
    return attack <= 0 ? 1.0 : std::min(1.0, t / attack);
}

double Decay(double t, double decay) {
    return std::exp(-t / decay);
}

// Twelve notes double the frequency: 57 gives 220 Hz and 81 gives 880 Hz. Fractions of a note work
// too.
double NoteFrequency(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12);
}

void AddBubble(Track& track, double at, const Bubble& bubble) {
    const double dt = 1.0 / track.SampleRate();
    // Six time constants bring the ring below -50 dB.
    const std::int64_t start = FrameAt(track, at), count = FrameCount(track, 6 * bubble.decay);
    // The phase is summed step by step because the pitch moves; sin(kTwoPi * f(t) * t) would rise
    // twice as fast as asked. With the defaults the bubble lasts 6 * 0.03 = 0.18 s and climbs from
    // 400 Hz to about 400 * (1 + 10 * 0.18) = 1120 Hz.
    double phase = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = i * dt;
        const double envelope = Attack(t, 0.002) * Decay(t, bubble.decay);
        track.AddPanned(start + i, static_cast<float>(bubble.amplitude * envelope * std::sin(phase)),
                        bubble.pan);
        phase += kTwoPi * bubble.frequency * (1 + bubble.rise * t) * dt;
    }
}

void AddBell(Track& track, double at, const Bell& bell) {
    struct Partial {
        double ratio, level;
    };
    static constexpr Partial kPartials[] = {{1.0, 1.0}, {2.76, 0.45}, {5.40, 0.22}, {8.93, 0.1}};
    const double dt = 1.0 / track.SampleRate();
    // The lowest partial rings longest, so its length covers the others.
    const std::int64_t start = FrameAt(track, at), count = FrameCount(track, 6 * bell.decay);
    for (const auto& partial : kPartials) {
        const double frequency = bell.frequency * partial.ratio;
        // A partial at or above half the sample rate would fold back as a false lower tone. At
        // 44100 Hz, a 2637 Hz bell loses its 8.93 partial, which would lie near 23548 Hz.
        if (frequency >= track.SampleRate() / 2.0) continue;
        // With a decay of 0.4 s, the 2.76 partial falls to 1/e in about 0.2 s and the 5.40 partial
        // in about 0.12 s.
        const double decay = bell.decay / std::pow(partial.ratio, 0.7);
        for (std::int64_t i = 0; i < count; ++i) {
            const double t = i * dt;
            const double value =
                partial.level * Attack(t, 0.0015) * Decay(t, decay) * std::sin(kTwoPi * frequency * t);
            track.AddPanned(start + i, static_cast<float>(bell.amplitude * value), bell.pan);
        }
    }
}

void AddSweep(Track& track, double at, const Sweep& sweep) {
    const double dt = 1.0 / track.SampleRate();
    const std::int64_t start = FrameAt(track, at), count = FrameCount(track, sweep.duration);
    double phase = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = i * dt;
        double value = std::sin(phase);
        // Entry 0 is harmonic 2, hence h + 2. Multiplying the shared phase keeps the harmonics in
        // tune while the frequency moves.
        for (std::size_t h = 0; h < sweep.harmonics.size(); ++h)
            value += sweep.harmonics[h] * std::sin(static_cast<double>(h + 2) * phase);
        track.AddPanned(start + i, static_cast<float>(sweep.amplitude * sweep.envelope(t) * value),
                        sweep.pan);
        phase += kTwoPi * sweep.frequency(t) * dt;
    }
}

void AddNoiseBurst(Track& track, double at, const NoiseBurst& burst, Noise& noise) {
    const double dt = 1.0 / track.SampleRate();
    const std::int64_t start = FrameAt(track, at), count = FrameCount(track, burst.duration);
    Biquad filter = Biquad::BandPass(track.SampleRate(), burst.fromFrequency, burst.q);
    for (std::int64_t i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / count;
        // Glide on a log scale, so the sweep sounds even; retune every 32 frames, often enough to be smooth.
        if (i % 32 == 0) {
            // Both frequencies must be above zero for the ratio and its power to work. From 1200
            // to 300 Hz, halfway gives 1200 * 0.25^0.5 = 600 Hz, not 750.
            const double frequency =
                burst.fromFrequency * std::pow(burst.toFrequency / burst.fromFrequency, progress);
            // Retune keeps the filter's memory; assigning a new filter would restart it from
            // silence every 32 frames and be heard as clicks.
            filter.Retune(Biquad::BandPass(track.SampleRate(), frequency, burst.q));
        }
        const double value = filter.Process(noise.Sample()) * burst.envelope(i * dt);
        track.AddPanned(start + i, static_cast<float>(burst.amplitude * value), burst.pan);
    }
}

void AddPadNote(Track& track, double at, const PadNote& note) {
    static constexpr double kHarmonicLevels[] = {1.0, 0.3, 0.12, 0.05};
    const double dt = 1.0 / track.SampleRate();
    const double length = note.duration + note.release;
    const std::int64_t start = FrameAt(track, at), count = FrameCount(track, length);
    for (int voice = 0; voice < 2; ++voice) {
        const double cents = voice == 0 ? -note.detuneCents : note.detuneCents;
        // Four cents either way turn 220 Hz into about 219.5 and 220.5 Hz, so the voices beat
        // slowly, about once a second.
        const double frequency = note.frequency * std::pow(2.0, cents / 1200);
        const float pan = voice == 0 ? -note.width : note.width;
        for (std::int64_t i = 0; i < count; ++i) {
            const double t = i * dt;
            // Half a cosine from 1 down to 0 over the release. It multiplies the rise, so a note
            // held for less than its attack still has no jump in level.
            const double fall =
                t < note.duration
                    ? 1.0
                    : 0.5 + 0.5 * std::cos(std::numbers::pi * (t - note.duration) / note.release);
            double value = 0;
            for (int h = 0; h < 4; ++h)
                value += kHarmonicLevels[h] * std::sin(kTwoPi * frequency * (h + 1) * t);
            // A raised-cosine attack starts without a corner.
            const double rise =
                t < note.attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / note.attack) : 1.0;
            track.AddPanned(start + i, static_cast<float>(0.5 * note.amplitude * rise * fall * value), pan);
        }
    }
}

void AddPluck(Track& track, double at, const Pluck& pluck) {
    const double dt = 1.0 / track.SampleRate();
    const std::int64_t start = FrameAt(track, at), count = FrameCount(track, 6 * pluck.decay);
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = i * dt;
        // The index dies four times as fast as the loudness. With the defaults, after 0.125 s it
        // has dropped from 1.5 to 0.55 while the decay envelope is still at 0.78.
        const double index = pluck.brightness * Decay(t, pluck.decay * 0.25);
        // Modulating at twice the note's frequency adds only odd harmonics, so the pluck stays in
        // tune.
        const double modulator = index * std::sin(kTwoPi * 2 * pluck.frequency * t);
        const double value =
            Attack(t, 0.004) * Decay(t, pluck.decay) * std::sin(kTwoPi * pluck.frequency * t + modulator);
        track.AddPanned(start + i, static_cast<float>(pluck.amplitude * value), pluck.pan);
    }
}

void AddNoiseBed(Track& track, const Biquad& filter, const std::function<double(double t)>& loudness,
                 float amplitude, Noise& noise) {
    // The noise gets a track of its own, matching the target's shape, because Filter works on a
    // whole channel and would also colour events already mixed into the target.
    Track bed(track.Channels(), track.Seconds(), track.IsLoop() ? Track::Kind::Loop : Track::Kind::OneShot,
              track.SampleRate());
    // Each channel draws its own samples, so the channels differ. The nesting of these loops fixes
    // which draw lands where, and so the result for a given seed.
    for (std::int64_t f = 0; f < bed.Frames(); ++f)
        for (int c = 0; c < bed.Channels(); ++c)
            bed.Add(f, c, noise.Sample());
    for (int c = 0; c < bed.Channels(); ++c)
        bed.Filter(c, filter);
    const double dt = 1.0 / track.SampleRate();
    // Loudness is applied after the filter, so its swells do not pass through the filter's memory.
    for (std::int64_t f = 0; f < bed.Frames(); ++f)
        for (int c = 0; c < bed.Channels(); ++c)
            track.Add(f, c, static_cast<float>(amplitude * loudness(f * dt)) * bed.Sample(f, c));
}

} // namespace plimmo::tools
