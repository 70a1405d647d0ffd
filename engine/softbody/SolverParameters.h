#pragma once
// The tunable values of a Solver. The app edits Solver::Parameters() and then calls
// Solver::UpdateParameters(); only then do the new values take effect, all together, after a range check.

#include "engine/base/Math.h"

namespace engine {

struct SolverParameters {
    // World acceleration on every particle of positive inverse mass, in units per second squared.
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    // Share of a particle's velocity lost per second, from 0 to 1: 0.9 leaves a tenth of the speed after
    // one second (a lively slime), 0.9999999 stops it within a few frames, 0 keeps every bit of it.
    float damping = 0.5f;
    // Fewest substeps per Step(); usually 4. Stiffness feels the same whatever the count.
    int substeps = 4;
    // Longest substep in seconds: a longer frame gets more substeps, so no frame time can blow the
    // constraints up.
    float maxSubstepLength = 1.0f / 120.0f;
    // Most substeps per Step(). Frame time beyond maxSubstepsPerStep * maxSubstepLength is dropped, so
    // a stalled frame slows the slime for a moment instead of freezing the program.
    int maxSubstepsPerStep = 32;
    // When on, every Step() ends by copying each actor's positions into its renderable positions, which
    // then stay as they are until the next step whatever the app writes in between.
    bool keepRenderablePositions = false;
};

} // namespace engine
