/*
 * Builds clips through chained ClipBuilder calls and samples the resulting curves, then checks how
 * an AnimationClip maps elapsed time into its length. The order of calls matters: Span and Ease
 * apply to the channels added after them, and Build ends the chain with the clip. Most checks pick
 * a track by object path and property name and evaluate its curve at times whose values follow
 * from the end points. The last test works on bare clips without tracks, since wrapping depends on
 * length and mode alone.
 */
#include "engine/anim/ClipBuilder.h"

#include <gtest/gtest.h>
#include <string>

namespace engine {
namespace {

constexpr float kTolerance = 1e-5f;

// Searches the tracks in order and returns the first match, or null if the clip has none. The
// pointer leads into the clip's own track list, so it must not be used after the clip is gone.
const AnimationTrack* FindTrack(const AnimationClip& clip, const std::string& path,
                                const std::string& property) {
    for (const AnimationTrack& t : clip.tracks())
        if (t.path == path && t.property == property) return &t;
    return nullptr;
}

TEST(ClipBuilder, APopUpCloseScalesThePanelAndFadesThePopUpOverTheClip) {
    const AnimationClip clip =
        ClipBuilder("PopUpClose", 0.2f).Scale("Panel", 1.0f, 0.8f).Float("", "alpha", 1.0f, 0.0f).Build();
    EXPECT_EQ(clip.name(), "PopUpClose");
    EXPECT_FLOAT_EQ(clip.length(), 0.2f);
    // Scale makes one track for each of the three axes and Float adds a single one, which gives
    // four.
    ASSERT_EQ(clip.tracks().size(), 4u);
    for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"}) {
        const AnimationTrack* scale = FindTrack(clip, "Panel", axis);
        ASSERT_NE(scale, nullptr) << axis;
        EXPECT_NEAR(scale->curve.Evaluate(0), 1.0f, kTolerance);
        // Halfway through the 0.2 s, the way from 1 to 0.8 has reached 0.9. Alpha is read below at
        // a quarter of the way, 0.05 s, where 1 has fallen to 0.75.
        EXPECT_NEAR(scale->curve.Evaluate(0.1f), 0.9f, kTolerance);
        EXPECT_NEAR(scale->curve.Evaluate(0.2f), 0.8f, kTolerance);
    }
    const AnimationTrack* alpha = FindTrack(clip, "", "alpha");
    ASSERT_NE(alpha, nullptr);
    EXPECT_NEAR(alpha->curve.Evaluate(0.05f), 0.75f, kTolerance);
}

TEST(ClipBuilder, SpansOnOneChannelChainIntoOneCurve) {
    // In over the first 0.5 s, held, out over the last 0.5 s.
    const AnimationClip clip = ClipBuilder("Toast", 2)
                                   .Span(0, 0.5f)
                                   .Float("", "alpha", 0, 1)
                                   .Span(1.5f, 2)
                                   .Float("", "alpha", 1, 0)
                                   .Build();
    // The second Float names the same path and property, so its keys must join the existing track
    // instead of starting another. Between the spans, at 1.0 s, the curve runs from the key at 0.5
    // s to the one at 1.5 s, both 1, and has to stay flat.
    ASSERT_EQ(clip.tracks().size(), 1u);
    const AnimationCurve& alpha = clip.tracks()[0].curve;
    EXPECT_NEAR(alpha.Evaluate(0.25f), 0.5f, kTolerance);
    EXPECT_NEAR(alpha.Evaluate(1.0f), 1.0f, kTolerance);
    EXPECT_NEAR(alpha.Evaluate(1.75f), 0.5f, kTolerance);
    EXPECT_NEAR(alpha.Evaluate(2.0f), 0.0f, kTolerance);
}

TEST(ClipBuilder, BackToBackLinearSpansMeetWithoutOvershoot) {
    // 0 -> 10 then 10 -> 0: the shared key keeps the arrival slope on one side and the departure on the
    // other.
    const AnimationClip clip =
        ClipBuilder("Bounce", 2).Span(0, 1).Float("", "v", 0, 10).Span(1, 2).Float("", "v", 10, 0).Build();
    // The slope is +10 before the key at 1 s and -10 after it. The samples at 0.9 and 1.1 lie
    // close to that key, where one smoothed slope for both sides would bend the curve away from 9.
    const AnimationCurve& v = clip.tracks()[0].curve;
    EXPECT_NEAR(v.Evaluate(0.5f), 5, kTolerance);
    EXPECT_NEAR(v.Evaluate(0.9f), 9, kTolerance);
    EXPECT_NEAR(v.Evaluate(1.1f), 9, kTolerance);
    EXPECT_NEAR(v.Evaluate(1.5f), 5, kTolerance);
}

TEST(ClipBuilder, EasesShapeTheSpan) {
    const AnimationClip clip = ClipBuilder("Shapes", 1)
                                   .Ease(ClipEase::InOut)
                                   .Float("", "eased", 0, 1)
                                   .Ease(ClipEase::Step)
                                   .Float("", "stepped", 0, 1)
                                   .Build();
    // An ease holds until the next Ease call, so the two channels get different shapes over the
    // same second. InOut starts slower than a straight line and crosses it at the middle; Step
    // keeps the start value until the span's very end.
    const AnimationCurve& eased = FindTrack(clip, "", "eased")->curve;
    const AnimationCurve& stepped = FindTrack(clip, "", "stepped")->curve;
    EXPECT_LT(eased.Evaluate(0.25f), 0.25f);
    EXPECT_NEAR(eased.Evaluate(0.5f), 0.5f, kTolerance);
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 0);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1), 1);
}

TEST(ClipBuilder, ColoursAndVectorsGetOneTrackPerChannel) {
    const AnimationClip clip = ClipBuilder("Tint", 1)
                                   .Color("Icon", "color", Color(1, 1, 1, 1), Color(1, 0, 0, 0.5f), 1)
                                   .Vector2("", "anchoredPosition", {0, 0}, {100, -50})
                                   .Rotation("Spinner", {0, 0, 0}, {0, 0, 360})
                                   .Build();
    const AnimationTrack* green = FindTrack(clip, "Icon", "color.g");
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->componentIndex, 1);
    EXPECT_NEAR(green->curve.Evaluate(0.5f), 0.5f, kTolerance);
    EXPECT_NEAR(FindTrack(clip, "Icon", "color.a")->curve.Evaluate(1), 0.5f, kTolerance);
    EXPECT_NEAR(FindTrack(clip, "", "anchoredPosition.y")->curve.Evaluate(1), -50, kTolerance);
    // Euler angles are interpolated as plain degrees: a quarter of 360 is 90. Blending rotations
    // instead would see the same orientation at both ends and not turn at all.
    EXPECT_NEAR(FindTrack(clip, "Spinner", "localEulerAngles.z")->curve.Evaluate(0.25f), 90, kTolerance);
    EXPECT_EQ(clip.tracks().size(), 4u + 2u + 3u);
}

TEST(ClipBuilder, EventsAreKeptInTimeOrderAndInsideTheClip) {
    const AnimationClip clip = ClipBuilder("Events", 1)
                                   .Event(0.5f, "middle", nullptr)
                                   .Event(5, "late", nullptr)
                                   .Event(0.5f, "middle again", nullptr)
                                   .Event(0, "start", nullptr)
                                   .Build();
    // The event at 5 s is moved to the clip's end at 1 s, not dropped. The two at 0.5 s keep the
    // order they were added in, so sorting by time has to be stable.
    ASSERT_EQ(clip.events().size(), 4u);
    EXPECT_EQ(clip.events()[0].name, "start");
    EXPECT_EQ(clip.events()[1].name, "middle");
    EXPECT_EQ(clip.events()[2].name, "middle again");
    EXPECT_EQ(clip.events()[3].name, "late");
    EXPECT_FLOAT_EQ(clip.events()[3].time, 1);
}

// An elapsed time and the clip time it should give, for a clip 2 s long.
struct WrapCase {
    ClipWrapMode mode;
    double elapsed;
    float expected;
};

TEST(AnimationClip, WrapsTheElapsedTimeByItsMode) {
    const WrapCase cases[] = {
        {ClipWrapMode::Once, 0.5, 0.5f},         {ClipWrapMode::Once, 3.0, 2.0f},
        {ClipWrapMode::ClampForever, 9.0, 2.0f}, {ClipWrapMode::Loop, 2.5, 0.5f},
        {ClipWrapMode::Loop, 6.25, 0.25f},       {ClipWrapMode::PingPong, 2.5, 1.5f},
        {ClipWrapMode::PingPong, 4.5, 0.5f},     {ClipWrapMode::Once, -1.0, 0.0f},
    };
    // Loop takes off whole laps: 6.25 - 3 * 2 = 0.25. PingPong repeats every 4 s and runs
    // backwards in the second half, so 2.5 gives 4 - 2.5 = 1.5 and 4.5 gives 0.5. Once stays
    // within 0 and 2 on both sides.
    for (const WrapCase& c : cases) {
        const AnimationClip clip("c", 2, c.mode);
        EXPECT_NEAR(clip.WrapTime(c.elapsed), c.expected, kTolerance)
            << "mode " << static_cast<int>(c.mode) << " at " << c.elapsed;
    }
    // A clip of length 0 has no lap to take a remainder by, so looping it must give 0 and not a
    // NaN.
    EXPECT_FLOAT_EQ(AnimationClip("empty", 0, ClipWrapMode::Loop).WrapTime(3), 0);
}

} // namespace
} // namespace engine
