#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace engine::test {

namespace {
// Float steps sum to a hair under the goal; do not run a frame for that hair.
constexpr double kSlack = 1e-5;
} // namespace

HeadlessWorld::HeadlessWorld() {
    time().SetFixedFrameTime(kFrameTime);
}

void HeadlessWorld::RunFrames(int n) {
    for (int i = 0; i < n; ++i)
        RunFrame(kFrameTime);
}

int HeadlessWorld::AdvanceSeconds(float seconds) {
    if (time().timeScale() <= 0) {
        ADD_FAILURE() << "AdvanceSeconds with a time scale of 0 would never end";
        return 0;
    }
    double goal = time().timeAsDouble() + seconds - kSlack;
    int frames = 0;
    while (time().timeAsDouble() < goal) {
        RunFrame(kFrameTime);
        ++frames;
    }
    return frames;
}

int HeadlessWorld::AdvanceRealSeconds(float seconds) {
    double goal = time().realtimeSinceStartupAsDouble() + seconds - kSlack;
    int frames = 0;
    while (time().realtimeSinceStartupAsDouble() < goal) {
        RunFrame(kFrameTime);
        ++frames;
    }
    return frames;
}

} // namespace engine::test
