/*
 * Checks the random generator from its raw 32-bit output up to the ranges, points and colours
 * drawn from it. The generators here have fixed seeds, so a failing draw fails again on the next
 * run. Bounds are asserted inside the loops, where the first bad draw ends the test, and what the
 * draws reach or how they spread is checked once the loop is over.
 */
#include "engine/time/Random.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace engine {
namespace {

TEST(Random, MatchesThePublishedPcg32Sequence) {
    // The reference generator's demo output for seed 42 on stream 54.
    Random random(42, 54);
    const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (std::uint32_t value : expected)
        EXPECT_EQ(random.NextUInt(), value);
}

TEST(Random, TheSameSeedGivesTheSameDrawsAndReseedingStartsAgain) {
    // Mixes the kinds of draw, so the comparison also covers how much of the sequence each kind
    // uses up: one extra number taken would shift all that follow.
    auto draws = [](Random& r) {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(r.Range(0, 1000)));
            out.push_back(r.Range(-5.0f, 5.0f));
            out.push_back(r.InsideUnitSphere().z);
        }
        return out;
    };
    Random a(1234), b(1234), c(1235);
    auto first = draws(a);
    EXPECT_EQ(first, draws(b));
    EXPECT_NE(first, draws(c));
    a.Seed(1234);
    EXPECT_EQ(first, draws(a));
}

TEST(Random, IntegerRangesExcludeTheirMaximumAndReachEveryOtherValue) {
    Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = random.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    for (int i = 0; i < 1000; ++i) {
        // This span is 4294967295, more than an int holds, so the width has to be worked out
        // without a signed subtraction.
        int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(Random, FloatRangesStayWithinBothEnds) {
    Random random(4);
    // Each starts at the opposite end, so the first draw replaces both.
    float low = 1, high = 0;
    for (int i = 0; i < 5000; ++i) {
        float v = random.Range(0.25f, 0.75f);
        ASSERT_GE(v, 0.25f);
        ASSERT_LE(v, 0.75f);
        float u = random.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        low = std::min(low, u);
        high = std::max(high, u);
    }
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
}

TEST(Random, ARangeWhoseMaximumIsNotAboveItsMinimumGivesTheMinimum) {
    Random random(5);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 3), 5);
    EXPECT_EQ(random.Range(-1, -4), -1);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.Range(2.5f, 1.0f), 2.5f);
}

TEST(Random, PointsFallInsideTheUnitBallAndDisc) {
    Random random(6);
    int positiveX = 0;
    for (int i = 0; i < 2000; ++i) {
        Vector3 p = random.InsideUnitSphere();
        ASSERT_LE(glm::dot(p, p), 1.0f);
        Vector2 q = random.InsideUnitCircle();
        ASSERT_LE(glm::dot(q, q), 1.0f);
        if (p.x > 0) ++positiveX;
    }
    // About 1000 of the 2000 are expected; the standard deviation is near 22, so a margin of 200
    // catches a lopsided ball and not chance.
    EXPECT_GT(positiveX, 800);
    EXPECT_LT(positiveX, 1200);
}

TEST(Random, ColoursComeFromTheHueSaturationAndValueRanges) {
    // Hue is a full turn, so 0 and 1 are both red and a third is green; with no saturation the hue
    // of 0.7 has no effect.
    const std::pair<Color, Color> conversions[] = {
        {Random::HSVToRGB(0, 1, 1), Color(1, 0, 0)},
        {Random::HSVToRGB(1, 1, 1), Color(1, 0, 0)},
        {Random::HSVToRGB(1.0f / 3, 1, 1), Color(0, 1, 0)},
        {Random::HSVToRGB(0.5f, 1, 0.5f), Color(0, 0.5f, 0.5f)},
        {Random::HSVToRGB(0.7f, 0, 0.25f), Color(0.25f, 0.25f, 0.25f)},
    };
    for (const auto& [got, want] : conversions) {
        EXPECT_NEAR(got.r, want.r, 1e-5f);
        EXPECT_NEAR(got.g, want.g, 1e-5f);
        EXPECT_NEAR(got.b, want.b, 1e-5f);
        EXPECT_EQ(got.a, 1.0f);
    }
    Random random(8);
    for (int i = 0; i < 200; ++i) {
        // Zero saturation: a grey whose level is the drawn value.
        Color grey = random.ColorHSV(0, 1, 0, 0, 0.4f, 0.6f);
        ASSERT_EQ(grey.r, grey.g);
        ASSERT_EQ(grey.g, grey.b);
        ASSERT_GE(grey.r, 0.4f);
        ASSERT_LE(grey.r, 0.6f);
    }
}

} // namespace
} // namespace engine
