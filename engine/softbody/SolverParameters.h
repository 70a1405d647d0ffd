#pragma once
// The tunable values of a Solver. The app edits Solver::Parameters() and then calls
// Solver::UpdateParameters(), or hands a whole set to Solver::SetParameters(); only then do the new
// values take effect, all together, after a range check.

#include "engine/base/Math.h"

#include <limits>

namespace engine {

// An axis-aligned box in world space. The default holds everything.
struct BoundsBox {
    Vector3 min{-std::numeric_limits<float>::infinity()};
    Vector3 max{std::numeric_limits<float>::infinity()};

    bool Contains(Vector3 p) const {
        return glm::all(glm::greaterThanEqual(p, min) && glm::lessThanEqual(p, max));
    }
};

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
    // Walls: every free particle stays inside this box, and one that reaches a side stops there (a slime
    // flung at the edge of the screen sticks to it and comes to rest). Held and pinned particles go where
    // their handle or the app puts them, and are brought inside once let go. The app sets it from its
    // view: the visible frame and near and far depth limits. min may not exceed max on any axis; the
    // sides may be infinite.
    BoundsBox bounds;
    // Renderable positions are the positions as the last step (or a reset) left them, whatever the app
    // does in between; asked for or not, that is how they are kept (the flag stays for callers that ask).
    bool keepRenderablePositions = false;
};

} // namespace engine
