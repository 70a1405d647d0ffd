#include "engine/softbody/detail/ParticleArrays.h"

namespace engine::detail {

void ParticleArrays::Append(const std::vector<Vector3>& initial,
                            const std::vector<float>& initialInverseMasses) {
    positions.insert(positions.end(), initial.begin(), initial.end());
    previous.insert(previous.end(), initial.begin(), initial.end());
    renderable.insert(renderable.end(), initial.begin(), initial.end());
    velocities.resize(velocities.size() + initial.size(), Vector3(0.0f));
    inverseMasses.insert(inverseMasses.end(), initialInverseMasses.begin(), initialInverseMasses.end());
    solveInverseMasses.insert(solveInverseMasses.end(), initialInverseMasses.begin(),
                              initialInverseMasses.end());
}

namespace {
template <class T> void EraseRange(std::vector<T>& values, int first, int count) {
    values.erase(values.begin() + first, values.begin() + first + count);
}
} // namespace

void ParticleArrays::Erase(int first, int count) {
    EraseRange(positions, first, count);
    EraseRange(previous, first, count);
    EraseRange(velocities, first, count);
    EraseRange(inverseMasses, first, count);
    EraseRange(solveInverseMasses, first, count);
    EraseRange(renderable, first, count);
}

} // namespace engine::detail
