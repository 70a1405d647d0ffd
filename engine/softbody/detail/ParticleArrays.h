#pragma once
// The hot per-particle arrays of a Solver, one entry per particle of every actor, each actor owning one
// contiguous range. Kept apart from the actors' cold data so the substep loops stream through memory.
// Owned by the Solver; actors reach their range through a pointer to it and their first index.

#include "engine/base/Math.h"

#include <vector>

namespace engine::detail {

struct ParticleArrays {
    std::vector<Vector3> positions;
    // Positions at the start of the current substep; velocities are derived from them.
    std::vector<Vector3> previous;
    std::vector<Vector3> velocities;
    std::vector<float> inverseMasses;
    // The inverse masses the constraints see during a step: the particle's own, or a handle's while held.
    std::vector<float> solveInverseMasses;
    std::vector<Vector3> renderable;
    // Whether steps keep `renderable` as their snapshot; when off, renderers read `positions`.
    bool keepRenderable = false;

    void Append(const std::vector<Vector3>& initial, const std::vector<float>& initialInverseMasses);
    void Erase(int first, int count);
};

} // namespace engine::detail
