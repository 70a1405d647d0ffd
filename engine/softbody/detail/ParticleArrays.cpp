/*
 * Keeps the parallel particle arrays the same length and in the same order, so one index means one
 * particle in all of them. Append and Erase change the length, Place and Publish write within a
 * range, and View lends out raw pointers to one.
 */
#include "engine/softbody/detail/ParticleArrays.h"

#include <algorithm>

namespace engine::detail {

namespace {

template <class T> void EraseRange(std::vector<T>& values, int first, int count) {
    values.erase(values.begin() + first, values.begin() + first + count);
}

} // namespace

// Needs one inverse mass per position, or later particles would read the wrong masses. Place runs
// last because it writes by index into the grown arrays.
void ParticleArrays::Append(const std::vector<Vector3>& initial,
                            const std::vector<float>& initialInverseMasses) {
    const int first = static_cast<int>(positions.size());
    const std::size_t size = positions.size() + initial.size();
    for (std::vector<float>* a : {&x, &y, &z, &previousX, &previousY, &previousZ, &vx, &vy, &vz})
        a->resize(size, 0.0f);
    positions.resize(size);
    inverseMasses.insert(inverseMasses.end(), initialInverseMasses.begin(), initialInverseMasses.end());
    solveInverseMasses.insert(solveInverseMasses.end(), initialInverseMasses.begin(),
                              initialInverseMasses.end());
    Place(first, initial);
}

// Later particles move down by `count`: after Erase(2, 3) particle 5 is particle 2, so first
// indices beyond the range must drop too.
void ParticleArrays::Erase(int first, int count) {
    for (std::vector<float>* a :
         {&x, &y, &z, &previousX, &previousY, &previousZ, &vx, &vy, &vz, &inverseMasses, &solveInverseMasses})
        EraseRange(*a, first, count);
    EraseRange(positions, first, count);
}

// The pointers last only until Append or Erase next changes the arrays.
ParticleView ParticleArrays::View(int first, int count) {
    return {x.data() + first,
            y.data() + first,
            z.data() + first,
            vx.data() + first,
            vy.data() + first,
            vz.data() + first,
            solveInverseMasses.data() + first,
            count};
}

void ParticleArrays::Publish(int first, int count) {
    for (int i = first; i < first + count; ++i)
        positions[i] = Vector3(x[i], y[i], z[i]);
}

void ParticleArrays::Place(int first, const std::vector<Vector3>& at) {
    for (std::size_t k = 0; k < at.size(); ++k) {
        const std::size_t i = first + k;
        // Previous positions move too, so the jump does not count as motion when velocities are
        // derived.
        x[i] = previousX[i] = at[k].x;
        y[i] = previousY[i] = at[k].y;
        z[i] = previousZ[i] = at[k].z;
        vx[i] = vy[i] = vz[i] = 0.0f;
        positions[i] = at[k];
    }
}

} // namespace engine::detail
