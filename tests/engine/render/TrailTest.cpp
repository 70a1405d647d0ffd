/*
 * Moves a trail along X in fixed sixtieth-second steps and checks which points it keeps and what
 * strip it builds from them. Points are dropped by distance and removed by age, and both happen in
 * Update, so a test controls them through the positions it passes and the number of frames it
 * runs.
 */
#include "engine/render/Trail.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// Moves the point along +X by `step` units a frame for `frames` frames.
void Sweep(Trail& trail, int frames, float step, float startX = 0) {
    // The first update is at startX itself, so ten frames of 0.05 cover 0.45 units, not 0.5.
    for (int i = 0; i < frames; ++i)
        trail.Update(kStep, {startX + i * step, 0, 0});
}

TEST(Trail, DropsAPointEachTimeThePointHasMovedFarEnough) {
    Trail trail;
    trail.minVertexDistance = 0.1f;
    Sweep(trail, 10, 0.05f); // 0.45 units: points at 0, 0.1, 0.2, 0.3, 0.4
    EXPECT_EQ(trail.pointCount(), 5);
}

TEST(Trail, PointsVanishAfterTheirTime) {
    Trail trail;
    trail.time = 0.5f;
    Sweep(trail, 30, 0.2f); // half a second of points
    int before = trail.pointCount();
    trail.SetEmitting(false);
    // Points go on ageing while emission is off. Fifteen frames are 0.25 s, half the lifetime, so
    // only the older points go; twenty more make 35 frames, about 0.58 s, which outlasts the
    // newest.
    for (int i = 0; i < 15; ++i)
        trail.Update(kStep, {0, 0, 0});
    EXPECT_LT(trail.pointCount(), before);
    EXPECT_GT(trail.pointCount(), 0);
    for (int i = 0; i < 20; ++i)
        trail.Update(kStep, {0, 0, 0});
    EXPECT_EQ(trail.pointCount(), 0);
}

TEST(Trail, OffDropsNothingAndTurningOnAgainStartsAFreshTrail) {
    Trail trail;
    Sweep(trail, 10, 0.2f);
    trail.SetEmitting(false);
    int before = trail.pointCount();
    Sweep(trail, 10, 0.2f, 5.0f);
    EXPECT_EQ(trail.pointCount(), before);
    trail.SetEmitting(true);
    // The first update after switching on discards the old points; otherwise the strip would
    // stretch across the gap to x = 20.
    trail.Update(kStep, {20, 0, 0});
    std::vector<StripPoint> strip;
    trail.BuildStrip(strip);
    ASSERT_EQ(trail.pointCount(), 1);
    EXPECT_EQ(strip.front().position, Vector3(20, 0, 0));
}

TEST(Trail, StripRunsFromTheHeadToTheTailWithNarrowingWidth) {
    Trail trail;
    trail.time = 1.0f;
    trail.startWidth = 2.0f;
    trail.endWidth = 0.0f;
    Sweep(trail, 30, 0.2f);
    trail.Update(kStep, {5.85f, 0, 0}); // the head, between dropped points
    std::vector<StripPoint> strip;
    trail.BuildStrip(strip);
    ASSERT_GE(strip.size(), 3u);
    EXPECT_EQ(strip.front().position, Vector3(5.85f, 0, 0));
    EXPECT_FLOAT_EQ(strip.front().width, 2.0f);
    for (size_t i = 1; i < strip.size(); ++i) {
        EXPECT_LT(strip[i].position.x, strip[i - 1].position.x);
        EXPECT_LE(strip[i].width, strip[i - 1].width);
    }
    // The tail point was dropped in the first of 31 updates, so it is 30 frames or 0.5 s old. Half
    // of its one-second life has passed, which puts the width halfway from 2 to 0, at 1.
    EXPECT_NEAR(strip.back().width, 2.0f * (1.0f - 30 * kStep), 1e-3f);
}

TEST(Trail, ClearRemovesEverything) {
    Trail trail;
    Sweep(trail, 10, 0.2f);
    trail.Clear();
    std::vector<StripPoint> strip;
    trail.BuildStrip(strip);
    EXPECT_TRUE(strip.empty());
}

} // namespace
} // namespace engine
