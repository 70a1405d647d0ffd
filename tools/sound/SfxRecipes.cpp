#include "tools/sound/SfxRecipes.h"

#include "tools/sound/Instruments.h"

#include <cmath>
#include <numbers>

namespace plimmo::tools {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

Track OneShot(double seconds) {
    return Track(1, seconds, Track::Kind::OneShot);
}
Track Loop(double seconds) {
    return Track(1, seconds, Track::Kind::Loop);
}

// Ends a one-shot: no sample beyond peak, a short fade into silence.
Track FinishOneShot(Track track, float peak, double fade) {
    track.Normalize(peak);
    track.FadeOut(fade);
    return track;
}

// Ends a loop: cut where the circle is quiet, so the first and last samples are near zero.
Track FinishLoop(Track track, float peak) {
    track.Normalize(peak);
    track.StartAtQuietPoint(0.1);
    return track;
}

// A loudness that swells and ebbs with whole cycles per loop, so it joins up at the loop's end.
std::function<double(double)> Swell(double loopSeconds, double depth, int cycles, double phase = 0) {
    return
        [=](double t) { return 1 - depth * 0.5 * (1 + std::sin(kTwoPi * cycles * t / loopSeconds + phase)); };
}

// Bubbles scattered over [begin, end): frequencies log-uniform in [low, high], ringing longer the lower
// they are (a bigger bubble rings longer), each rising by a random amount.
void ScatterBubbles(Track& track, Noise& noise, int count, double begin, double end, double low, double high,
                    double ringCycles, float loudest) {
    for (int i = 0; i < count; ++i) {
        const double at = noise.Uniform(begin, end);
        const double frequency = low * std::pow(high / low, noise.Unit());
        AddBubble(track, at,
                  {.frequency = frequency,
                   .rise = noise.Uniform(6, 22),
                   .decay = ringCycles / frequency,
                   .amplitude = static_cast<float>(noise.Uniform(0.3, 1.0) * loudest)});
    }
}

// One pouring loop: a noise bed of the given colour, and bubbles in the given range.
Track Pour(std::uint64_t seed, const Biquad& bed, float bedLevel, int bubbles, double low, double high,
           double ringCycles, float bubbleLevel) {
    constexpr double kSeconds = 3.0;
    Noise noise(seed);
    Track track = Loop(kSeconds);
    AddNoiseBed(track, bed, Swell(kSeconds, 0.4, 3), bedLevel, noise);
    ScatterBubbles(track, noise, bubbles, 0, kSeconds, low, high, ringCycles, bubbleLevel);
    return FinishLoop(std::move(track), 0.6f);
}

} // namespace

Track MakeClick() {
    Noise noise(0xC11C);
    Track track = OneShot(0.04);
    AddSweep(track, 0,
             {.duration = 0.04,
              .frequency = [](double t) { return 1900 - 6000 * t; },
              .envelope = [](double t) { return Attack(t, 0.0004) * Decay(t, 0.004); },
              .amplitude = 0.6f});
    AddNoiseBurst(track, 0,
                  {.duration = 0.02,
                   .fromFrequency = 3200,
                   .toFrequency = 2400,
                   .q = 1.2,
                   .envelope = [](double t) { return Attack(t, 0.0003) * Decay(t, 0.0015); },
                   .amplitude = 0.8f},
                  noise);
    return FinishOneShot(std::move(track), 0.45f, 0.006);
}

Track MakeLiquidOff() {
    Track track = OneShot(0.2);
    AddBubble(track, 0, {.frequency = 380, .rise = 12, .decay = 0.045});
    AddBubble(track, 0.05, {.frequency = 700, .rise = 10, .decay = 0.025, .amplitude = 0.4f});
    return FinishOneShot(std::move(track), 0.7f, 0.03);
}

Track MakeBoing() {
    Track track = OneShot(0.8);
    AddSweep(track, 0,
             {.duration = 0.8,
              .frequency =
                  [](double t) {
                      const double wobble = 0.45 * Decay(t, 0.22) * std::sin(kTwoPi * 11 * t);
                      return 210 * (1 + wobble) * (1 + 0.15 * Decay(t, 0.1));
                  },
              .envelope = [](double t) { return Attack(t, 0.002) * Decay(t, 0.28); },
              .harmonics = {0.35, 0.15}});
    return FinishOneShot(std::move(track), 0.75f, 0.05);
}

Track MakeBB() {
    constexpr double kSeconds = 2.4;
    Noise noise(0xBB);
    Track track = Loop(kSeconds);
    AddNoiseBed(track, Biquad::LowPass(Track::kSampleRate, 260, 0.7), Swell(kSeconds, 0.5, 2), 0.12f, noise);
    // A gurgle comes in clusters: a few bubbles close together, then a short breath.
    for (double cluster = 0; cluster < kSeconds; cluster += noise.Uniform(0.12, 0.26)) {
        const int count = 1 + static_cast<int>(noise.Uniform(0, 4));
        ScatterBubbles(track, noise, count, cluster, cluster + 0.05, 140, 520, 12, 1.0f);
    }
    return FinishLoop(std::move(track), 0.7f);
}

Track MakePourGlue() {
    // Thick: a dull low rush and a few big slow glops.
    return Pour(0x6100, Biquad::LowPass(Track::kSampleRate, 350, 0.7), 0.5f, 14, 110, 260, 20, 1.0f);
}

Track MakePourBorax() {
    return Pour(0xB0AA, Biquad::BandPass(Track::kSampleRate, 1100, 0.9), 0.5f, 50, 400, 1000, 9, 0.5f);
}

Track MakePourWater() {
    // Thin: a bright hiss and many tiny quick bubbles.
    return Pour(0x4A7E, Biquad::BandPass(Track::kSampleRate, 2500, 0.8), 0.5f, 90, 900, 2400, 6, 0.3f);
}

Track MakeLiquiMain() {
    constexpr double kSeconds = 3.2;
    constexpr int kSquelches = 8;
    Noise noise(0x11C1);
    Track track = Loop(kSeconds);
    AddNoiseBed(track, Biquad::LowPass(Track::kSampleRate, 500, 0.7), Swell(kSeconds, 0.6, 2), 0.35f, noise);
    for (int i = 0; i < kSquelches; ++i) {
        const double at = (i + noise.Uniform(0.0, 0.6)) * kSeconds / kSquelches;
        AddNoiseBurst(track, at,
                      {.duration = 0.2,
                       .fromFrequency = noise.Uniform(1200, 1700),
                       .toFrequency = noise.Uniform(250, 380),
                       .q = 3,
                       .envelope = [](double t) { return Attack(t, 0.01) * Decay(t, 0.06); },
                       .amplitude = static_cast<float>(noise.Uniform(1.5, 2.5))},
                      noise);
        AddBubble(track, at + noise.Uniform(0.03, 0.1),
                  {.frequency = noise.Uniform(250, 450), .rise = 8, .decay = 0.03, .amplitude = 0.35f});
    }
    return FinishLoop(std::move(track), 0.7f);
}

Track MakeSprinklesSound() {
    // The C major pentatonic two octaves up: any few of them ring together sweetly.
    static constexpr double kNotes[] = {2093.0, 2349.3, 2637.0, 3136.0, 3520.0, 4186.0};
    Noise noise(0x5711);
    Track track = OneShot(1.4);
    for (int i = 0; i < 14; ++i) {
        const double at = 0.9 * std::pow(i / 14.0, 1.4) + noise.Uniform(0, 0.03);
        const double note = kNotes[static_cast<int>(noise.Uniform(0, 6))];
        AddBell(track, at,
                {.frequency = note,
                 .decay = noise.Uniform(0.25, 0.45),
                 .amplitude = static_cast<float>(noise.Uniform(0.3, 0.6))});
    }
    return FinishOneShot(std::move(track), 0.6f, 0.1);
}

Track MakeCollect() {
    Track track = OneShot(0.55);
    // B5 then E6, bright with a few odd harmonics.
    const auto note = [&](double at, double frequency, double duration, double decay) {
        AddSweep(track, at,
                 {.duration = duration,
                  .frequency = [=](double) { return frequency; },
                  .envelope = [=](double t) { return Attack(t, 0.002) * Decay(t, decay); },
                  .harmonics = {0, 0.25, 0, 0.08},
                  .amplitude = 0.6f});
    };
    note(0, 987.77, 0.075, 0.06);
    note(0.075, 1318.5, 0.47, 0.12);
    AddBell(track, 0.075, {.frequency = 2637, .decay = 0.2, .amplitude = 0.2f});
    return FinishOneShot(std::move(track), 0.65f, 0.05);
}

Track MakePlukh() {
    Noise noise(0x9106);
    Track track = OneShot(0.25);
    AddBubble(track, 0, {.frequency = 160, .rise = 40, .decay = 0.035});
    AddNoiseBurst(track, 0,
                  {.duration = 0.08,
                   .fromFrequency = 1200,
                   .toFrequency = 600,
                   .q = 1.5,
                   .envelope = [](double t) { return Attack(t, 0.001) * Decay(t, 0.012); },
                   .amplitude = 1.2f},
                  noise);
    AddSweep(track, 0,
             {.duration = 0.2,
              .frequency = [](double) { return 90.0; },
              .envelope = [](double t) { return Attack(t, 0.002) * Decay(t, 0.03); },
              .amplitude = 0.4f});
    return FinishOneShot(std::move(track), 0.75f, 0.03);
}

Track MakePruchases() {
    Track track = OneShot(1.3);
    // C6 E6 G6 C7 rising, then a shimmer above.
    static constexpr double kArpeggio[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 4; ++i)
        AddBell(track, 0.09 * i, {.frequency = kArpeggio[i], .decay = 0.6, .amplitude = 0.5f});
    AddBell(track, 0.36, {.frequency = 2637, .decay = 0.35, .amplitude = 0.2f});
    AddBell(track, 0.45, {.frequency = 3136, .decay = 0.3, .amplitude = 0.15f});
    return FinishOneShot(std::move(track), 0.65f, 0.15);
}

} // namespace plimmo::tools
