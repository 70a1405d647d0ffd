/*
 * Feeds measured frame times into a clock and checks the scaled and real deltas, their running
 * totals and the frame count. A separate test covers a negative scale.
 */
#include "engine/scene/Time.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct FrameCase {
    const char* what;
    float timeScale;
    float fixedFrameTime;
    float measured;
    float deltaTime;
    float unscaledDeltaTime;
};

// GoogleTest finds this by argument lookup and prints the case by name instead of as raw bytes.
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.what;
}

class TimeFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(TimeFrame, ScalesCapsAndKeepsRealTimeRunning) {
    const FrameCase& c = GetParam();
    Time time;
    time.SetTimeScale(c.timeScale);
    time.SetFixedFrameTime(c.fixedFrameTime);
    time.BeginFrame(c.measured);
    // Two equal frames tell totals from deltas: the deltas cover the last frame only, the totals
    // both.
    time.BeginFrame(c.measured);
    EXPECT_FLOAT_EQ(time.deltaTime(), c.deltaTime) << c.what;
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), c.unscaledDeltaTime) << c.what;
    EXPECT_FLOAT_EQ(time.time(), 2 * c.deltaTime) << c.what;
    EXPECT_FLOAT_EQ(time.realtimeSinceStartup(), 2 * c.unscaledDeltaTime) << c.what;
    EXPECT_EQ(time.frameCount(), 2) << c.what;
}

// At half speed 0.02 gives a delta of 0.01 but 0.02 unscaled. A stall of 2.0 gives 1/3 scaled,
// while real time still advances by 2.0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeFrame,
    ::testing::Values(FrameCase{"normal", 1, 0, 0.02f, 0.02f, 0.02f},
                      FrameCase{"half speed", 0.5f, 0, 0.02f, 0.01f, 0.02f},
                      FrameCase{"stopped", 0, 0, 0.02f, 0, 0.02f},
                      FrameCase{"a stall is capped in game time only", 1, 0, 2.0f, 1.0f / 3.0f, 2.0f},
                      FrameCase{"fixed frame time wins", 1, 0.05f, 0.9f, 0.05f, 0.05f},
                      FrameCase{"a clock going back counts as no time", 1, 0, -1.0f, 0, 0}));

TEST(Time, RefusesANegativeScaleWithALogLine) {
    Time time;
    LogCapture capture;
    time.SetTimeScale(-2);
    EXPECT_EQ(time.timeScale(), 0);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

} // namespace
} // namespace engine
