/*
 * Checks how a curve turns a time into a value and how it keeps its keys. One table covers the
 * ready-made shapes, the wrap modes outside the keyed range and the odd inputs: an empty curve, a
 * single key, a time that is not a number and an endless one. The other tests cover hand-set
 * tangents and the order of keys.
 */
#include "engine/anim/AnimationCurve.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace engine {
namespace {

constexpr float kTolerance = 1e-5f;

// Works on a copy, so the plain line can be wrapped twice and still serve as the clamping case.
AnimationCurve Wrapped(AnimationCurve curve, CurveWrapMode pre, CurveWrapMode post) {
    curve.preWrapMode = pre;
    curve.postWrapMode = post;
    return curve;
}

struct CurveCase {
    std::string what;
    AnimationCurve curve;
    float time;
    float expected;
};

TEST(AnimationCurve, EvaluatesTheTableOfShapesAndWrapModes) {
    const AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20); // keyed from t = 1 to t = 3
    const AnimationCurve loop = Wrapped(line, CurveWrapMode::Loop, CurveWrapMode::Loop);
    const AnimationCurve pingPong = Wrapped(line, CurveWrapMode::PingPong, CurveWrapMode::PingPong);
    // With flat ends this is 3t^2 - 2t^3: at 0.25 it gives 0.1875 - 0.03125 = 0.15625.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve step{{0, 5, 0, AnimationCurve::kStepTangent}, {1, 9}};
    // The span is 2 and starts at 1. Looping 3.5 lands on 1.5, which reads 12.5, and looping 0.5
    // lands on 2.5, which reads 17.5. Ping-pong mirrors 3.5 at the end to 2.5 and 0.5 at the start
    // to 1.5, while 5.5 is a full period of 4 past 1.5.
    const CurveCase cases[] = {
        {"linear at its first key", line, 1, 10},
        {"linear a quarter in", line, 1.5f, 12.5f},
        {"linear at its last key", line, 3, 20},
        {"clamp before the first key", line, -4, 10},
        {"clamp after the last key", line, 100, 20},
        {"loop after the last key", loop, 3.5f, 12.5f},
        {"loop two spans on", loop, 5.5f, 12.5f},
        {"loop before the first key", loop, 0.5f, 17.5f},
        {"ping-pong on the way back", pingPong, 3.5f, 17.5f},
        {"ping-pong forward again", pingPong, 5.5f, 12.5f},
        {"ping-pong before the first key", pingPong, 0.5f, 12.5f},
        {"ease in-out at the middle", ease, 0.5f, 0.5f},
        {"ease in-out slow out of the start", ease, 0.25f, 0.15625f},
        {"ease in-out slow into the end", ease, 0.75f, 0.84375f},
        {"step holds the left key", step, 0.99f, 5},
        {"step takes the right key at its time", step, 1, 9},
        {"constant", AnimationCurve::Constant(0, 2, 7), 1.3f, 7},
        {"empty curve", AnimationCurve{}, 3, 0},
        {"one key everywhere", AnimationCurve{{2, 4}}, -9, 4},
        {"not a number reads the first key", line, NAN, 10},
        {"endless time with a loop reads the end", loop, INFINITY, 20},
    };
    for (const CurveCase& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, kTolerance) << c.what;
}

TEST(AnimationCurve, FollowsTheTangentsOfItsKeys) {
    // A key at 0 leaving with slope 4 toward a flat key at (1, 0): the cubic 4s - 8s^2 + 4s^3.
    const AnimationCurve bump{{0, 0, 0, 4}, {1, 0, 0, 0}};
    // The cubic gives 2 - 2 + 0.5 = 0.5 here.
    EXPECT_NEAR(bump.Evaluate(0.5f), 0.5f, kTolerance);
    EXPECT_NEAR(bump.Evaluate(0.25f), 4 * 0.25f - 8 * 0.0625f + 4 * 0.015625f, kTolerance);
    // Three keys: the segment is chosen by time, not by key order of insertion.
    const AnimationCurve zigzag{{2, 0}, {0, 0}, {1, 10, 0, 0}};
    EXPECT_NEAR(zigzag.Evaluate(1), 10, kTolerance);
    EXPECT_NEAR(zigzag.Evaluate(0.5f), 5, kTolerance);
    EXPECT_NEAR(zigzag.Evaluate(1.5f), 5, kTolerance);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndReplacesAKeyAtTheSameTime) {
    AnimationCurve curve;
    // AddKey returns the index at which the key ends up. The key at 0 goes in front of the one at
    // 2, the key at 1 goes between them, and the second key at 1 takes over index 1 without adding
    // to the length.
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(1, 15), 1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.keys()[1].value, 15);
    EXPECT_FLOAT_EQ(curve.startTime(), 0);
    EXPECT_FLOAT_EQ(curve.endTime(), 2);
}

} // namespace
} // namespace engine
