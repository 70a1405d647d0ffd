#pragma once
// The hot per-particle arrays of a Solver, one entry per particle of every actor, each actor owning one
// contiguous range. Kept apart from the actors' cold data, and as a structure of arrays (one array per
// coordinate), so the substep loops stream through memory and vectorise. Owned by the Solver; actors
// reach their range through a pointer to it and their first index.

#include "engine/base/Math.h"

#include <vector>

namespace engine::detail {

// One actor's range of the arrays, as the stages and the actors' constraint passes see it.
struct ParticleView {
    float* x;
    float* y;
    float* z;
    float* vx;
    float* vy;
    float* vz;
    // What the constraints see: the particle's own inverse mass, or 0 while a handle holds it.
    const float* w;
    int count;

    Vector3 Position(int i) const { return {x[i], y[i], z[i]}; }
    void SetPosition(int i, Vector3 p) const { x[i] = p.x, y[i] = p.y, z[i] = p.z; }
    Vector3 Velocity(int i) const { return {vx[i], vy[i], vz[i]}; }
    void SetVelocity(int i, Vector3 v) const { vx[i] = v.x, vy[i] = v.y, vz[i] = v.z; }
};

struct ParticleArrays {
    std::vector<float> x, y, z;
    // Positions at the start of the current substep; velocities are derived from them.
    std::vector<float> previousX, previousY, previousZ;
    std::vector<float> vx, vy, vz;
    std::vector<float> inverseMasses;
    std::vector<float> solveInverseMasses;
    // The positions as the app reads them between steps: what the last step (or a reset) left.
    std::vector<Vector3> positions;

    void Append(const std::vector<Vector3>& initial, const std::vector<float>& initialInverseMasses);
    void Erase(int first, int count);
    ParticleView View(int first, int count);
    // Positions of the range into `positions`.
    void Publish(int first, int count);
    // Sets the range's positions (both forms) and stops it.
    void Place(int first, const std::vector<Vector3>& at);
};

} // namespace engine::detail
