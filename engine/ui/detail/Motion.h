#pragma once
// Motion helpers of the scroll view.

#include <algorithm>
#include <cmath>

namespace engine::detail {

// A critically damped spring from `current` towards `target` that takes about `smoothTime` seconds;
// `velocity` is carried from call to call (units per second).
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A Pade approximation of exp(-x), exact enough for frame-sized steps and never overshooting.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

// How far content pulled `overStretch` beyond its edge shows beyond it: less and less the further it is
// pulled, never more than viewSize.
inline float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0.0f;
    const float sign = overStretch < 0 ? -1.0f : 1.0f;
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

} // namespace engine::detail
