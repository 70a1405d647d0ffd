#pragma once
// What one substep tells the actors' constraint stages.

#include <cmath>

namespace engine::detail {

// Stiffness values in the defs are the share of an error removed in one substep of this length. Other
// substep lengths get the share that removes the same amount per second, so the slime feels the same
// at any frame rate and substep count.
inline constexpr float kReferenceSubstep = 1.0f / 240.0f;

struct Substep {
    float length = kReferenceSubstep; // seconds

    // The share of an error to remove in this substep, from a stiffness in [0, 1] at the reference length.
    float Share(float stiffness) const {
        if (stiffness >= 1.0f) return 1.0f;
        if (stiffness <= 0.0f) return 0.0f;
        return 1.0f - std::pow(1.0f - stiffness, length / kReferenceSubstep);
    }
    // The share of a per-second rate in [0, 1] (a creep, a damping) that falls in this substep.
    float ShareOfRate(float perSecond) const {
        if (perSecond >= 1.0f) return 1.0f;
        if (perSecond <= 0.0f) return 0.0f;
        return 1.0f - std::pow(1.0f - perSecond, length);
    }
};

} // namespace engine::detail
