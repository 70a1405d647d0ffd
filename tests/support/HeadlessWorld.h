#pragma once
// HeadlessWorld: a World for tests. Every frame lasts exactly 1/60 s of real time (time().fixedFrameTime()),
// so tests are deterministic; a test may set another fixed frame time or a time scale. Made on the stack of
// a test and destroyed with it (which shuts the world down like any World).

#include "engine/scene/World.h"

namespace engine::test {

class HeadlessWorld : public World {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    HeadlessWorld();

    // Runs n frames.
    void RunFrames(int n = 1);
    // Runs frames until at least `seconds` of game time passed; returns how many ran. With a time scale of
    // 0 game time cannot pass: it runs nothing, fails the test and returns 0.
    int AdvanceSeconds(float seconds);
    // Runs frames until at least `seconds` of real time passed; returns how many ran.
    int AdvanceRealSeconds(float seconds);
};

} // namespace engine::test
