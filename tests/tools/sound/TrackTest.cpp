/*
 * Exercises Track on short signals whose results can be worked out by hand: writing past the ends,
 * panning, filtering, turning a loop, fading, normalizing and converting to 16 bits. Loops and
 * one-shots differ in what happens at their ends, so the tests pick the kind on purpose.
 */
#include "tools/sound/Track.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace plimmo::tools {
namespace {

// One frame lasts a millisecond, so 0.1 s is 100 frames and positions can be read straight from
// the times.
constexpr int kRate = 1000;

TEST(Track, ALoopWrapsWhatIsWrittenPastEitherEnd) {
    Track loop(1, 0.1, Track::Kind::Loop, kRate);
    // With 100 frames, 103 wraps to 3 and -1 wraps to 99.
    loop.Add(103, 0, 0.5f);
    loop.Add(-1, 0, 0.25f);
    EXPECT_EQ(loop.Sample(3, 0), 0.5f);
    EXPECT_EQ(loop.Sample(99, 0), 0.25f);
}

TEST(Track, AOneShotDropsWhatFallsOutsideIt) {
    Track shot(1, 0.1, Track::Kind::OneShot, kRate);
    shot.Add(103, 0, 0.5f);
    shot.Add(-1, 0, 0.5f);
    // Every frame is checked, because a wrapped write would turn up at frame 3 or 99.
    for (std::int64_t f = 0; f < shot.Frames(); ++f)
        EXPECT_EQ(shot.Sample(f, 0), 0.0f);
}

TEST(Track, PanningSendsAllToOneSideAndKeepsTheCentreAtMonoLevel) {
    struct Case {
        float pan, left, right;
    };
    // The squares of left and right add up to 2 in each case (2 + 0, 0 + 2, 1 + 1), so the power
    // stays equal while the sound moves.
    for (const Case c : {Case{-1, std::numbers::sqrt2_v<float>, 0}, Case{1, 0, std::numbers::sqrt2_v<float>},
                         Case{0, 1, 1}}) {
        SCOPED_TRACE(c.pan);
        Track stereo(2, 0.01, Track::Kind::OneShot, kRate);
        stereo.AddPanned(0, 1.0f, c.pan);
        EXPECT_NEAR(stereo.Sample(0, 0), c.left, 1e-6f);
        EXPECT_NEAR(stereo.Sample(0, 1), c.right, 1e-6f);
    }
}

// A loop of whole cosine cycles: as a loop it has no start, so filtered it must have no seam either.
TEST(Track, FilteringALoopLeavesNoSeamWhereItWrapsAround) {
    // One second holds five whole cycles of 200 frames, so the unfiltered loop already joins
    // smoothly and a seam could only come from the filter, for instance by starting from a state
    // of rest.
    Track loop(1, 1.0, Track::Kind::Loop, kRate);
    for (std::int64_t f = 0; f < loop.Frames(); ++f)
        loop.Add(f, 0, static_cast<float>(std::cos(2 * std::numbers::pi * 5 * f / kRate)));
    loop.Filter(0, Biquad::LowPass(kRate, 20, 0.7));
    float largestStep = 0;
    for (std::int64_t f = 1; f < loop.Frames(); ++f)
        largestStep = std::max(largestStep, std::abs(loop.Sample(f, 0) - loop.Sample(f - 1, 0)));
    // The step from the last frame to the first must look like any step inside the loop; the one
    // percent is slack for rounding.
    const float wrapStep = std::abs(loop.Sample(0, 0) - loop.Sample(loop.Frames() - 1, 0));
    EXPECT_LE(wrapStep, largestStep * 1.01f);
    EXPECT_GT(largestStep, 0.01f) << "the tone must pass the filter for this to mean anything";
}

TEST(Track, StartingAtAQuietPointTurnsTheLoopWithoutChangingIt) {
    Track loop(1, 0.1, Track::Kind::Loop, kRate);
    for (std::int64_t f = 0; f < loop.Frames(); ++f)
        loop.Add(f, 0, 0.5f);
    // Add sums onto the 0.5 already there: frame 39 becomes 0.01 and frame 40 becomes 0. After the
    // turn, 40 comes first and 39 last, while the length stays 100.
    loop.Add(39, 0, -0.49f);
    loop.Add(40, 0, -0.5f);
    loop.StartAtQuietPoint(0.05);
    EXPECT_NEAR(loop.Sample(0, 0), 0.0f, 1e-6f);
    EXPECT_NEAR(loop.Sample(loop.Frames() - 1, 0), 0.01f, 1e-6f);
    EXPECT_EQ(loop.Sample(1, 0), 0.5f);
    EXPECT_EQ(loop.Frames(), 100);
}

TEST(Track, FadingOutEndsInSilenceAndLeavesTheRestAlone) {
    Track shot(1, 1.0, Track::Kind::OneShot, kRate);
    for (std::int64_t f = 0; f < shot.Frames(); ++f)
        shot.Add(f, 0, 0.8f);
    shot.FadeOut(0.1);
    EXPECT_EQ(shot.Sample(shot.Frames() - 1, 0), 0.0f);
    // The fade covers frames 900 to 999, so 899 is the last one that must keep its level.
    EXPECT_EQ(shot.Sample(shot.Frames() - 101, 0), 0.8f);
    for (std::int64_t f = shot.Frames() - 100; f < shot.Frames(); ++f)
        EXPECT_LE(shot.Sample(f, 0), shot.Sample(f - 1, 0)) << "the fade never comes back up";
}

TEST(Track, NormalizingSetsTheLoudestSampleAndKeepsSilenceSilent) {
    Track shot(1, 0.01, Track::Kind::OneShot, kRate);
    shot.Add(2, 0, -0.2f);
    shot.Add(3, 0, 0.1f);
    // The largest magnitude is 0.2, on the negative side, so the gain is 0.8 / 0.2 = 4 and 0.1
    // becomes 0.4.
    shot.Normalize(0.8f);
    EXPECT_FLOAT_EQ(shot.Sample(2, 0), -0.8f);
    EXPECT_FLOAT_EQ(shot.Sample(3, 0), 0.4f);
    Track silent(1, 0.01, Track::Kind::OneShot, kRate);
    // Silence has a peak of 0, which must not be divided by.
    silent.Normalize(0.8f);
    EXPECT_EQ(silent.Sample(0, 0), 0.0f);
}

TEST(Track, SixteenBitSamplesAreRoundedAndClampedAtFullScale) {
    struct Case {
        float value;
        std::int16_t pcm;
    };
    // Full scale is 32767 both ways, so -1 gives -32767 and not -32768. 0.5 is 16383.5 and rounds
    // to 16384; -0.25 is -8191.75 and rounds to -8192, where truncation would give -8191.
    const Case cases[] = {{0.0f, 0},       {1.0f, 32767}, {1.7f, 32767},  {-1.0f, -32767},
                          {-3.0f, -32767}, {0.5f, 16384}, {-0.25f, -8192}};
    Track shot(1, std::size(cases) / double(kRate), Track::Kind::OneShot, kRate);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        shot.Add(static_cast<std::int64_t>(i), 0, cases[i].value);
    const auto pcm = shot.ToPcm16();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(pcm[i], cases[i].pcm) << cases[i].value;
}

} // namespace
} // namespace plimmo::tools
