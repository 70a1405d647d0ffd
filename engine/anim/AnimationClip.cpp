/*
 * Keeps a clip's events inside its length and in time order, and folds running time into a
 * position in the clip.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A NaN length fails the test too and becomes 0, so AddEvent's clamp has a valid upper bound.
AnimationClip::AnimationClip(std::string name, float length, ClipWrapMode wrapMode)
    : name_(std::move(name)), length_(length > 0 ? length : 0.0f), wrapMode_(wrapMode) {}

void AnimationClip::AddEvent(AnimationEvent event) {
    event.time = std::clamp(event.time, 0.0f, length_);
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

float AnimationClip::WrapTime(double elapsed) const {
    // The negated tests also catch NaN, and keep fmod from dividing by zero.
    if (!(length_ > 0) || !(elapsed > 0)) return 0;
    const double length = length_;
    switch (wrapMode_) {
    case ClipWrapMode::Once:
    case ClipWrapMode::ClampForever:
        return static_cast<float>(std::min(elapsed, length));
    case ClipWrapMode::Loop:
        return static_cast<float>(std::fmod(elapsed, length));
    case ClipWrapMode::PingPong: {
        // With length 2, elapsed 3 gives r = 3 and reads 1 on the way back; elapsed 5 gives r = 1,
        // forward again.
        const double r = std::fmod(elapsed, 2 * length);
        return static_cast<float>(r <= length ? r : 2 * length - r);
    }
    }
    return 0;
}

} // namespace engine
