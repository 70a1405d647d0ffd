/*
 * Stores keyframes sorted by time and interpolates between them. The constructors and the Linear,
 * EaseInOut and Constant factories insert through AddKey, which keeps key times in order and
 * distinct. Evaluate settles the empty, single-key, NaN and infinite cases first, then Wrap folds
 * the time into the keyed span and EvaluateInside finds the segment for Hermite to blend. The
 * binary searches depend on the order AddKey keeps.
 */
#include "engine/anim/AnimationCurve.h"

#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float WrapInto(float time, float start, float span, CurveWrapMode mode) {
    switch (mode) {
    case CurveWrapMode::Clamp:
        return std::clamp(time, start, start + span);
    case CurveWrapMode::Loop:
        return start + math::Repeat(time - start, span);
    case CurveWrapMode::PingPong: {
        // One period is a run forward and a run back. With start 1 and span 2, time 4 gives r = 3,
        // which mirrors to 1 and reads the curve at time 2.
        float r = math::Repeat(time - start, 2 * span);
        return start + (r <= span ? r : 2 * span - r);
    }
    }
    return time;
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    if (!(dt > 0)) return b.value;
    // Must come before the polynomial: at s = 0 the tangent weights are 0, and 0 times infinity
    // would give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per second while s runs from 0 to 1, so dt rescales them. For Linear(0,
    // 1, 0.2, 0) the slope is -5; at time 0.1, s is 0.5 and the sum is 0.5 - 0.125 + 0 + 0.125 =
    // 0.5.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& k : keys)
        AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero. In that case AddKey replaces the first key with the
    // second, leaving a constant curve of v1.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve{{t0, v0, 0, slope}, {t1, v1, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve{{t0, v, 0, 0}, {t1, v, 0, 0}};
}

int AnimationCurve::AddKey(Keyframe key) {
    // lower_bound stops at the first key not earlier than the new one, so a key at the same time
    // is found here and replaced instead of duplicated.
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time)
        *at = key;
    else
        at = keys_.insert(at, key);
    return static_cast<int>(at - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    // Endless times have no place in a repeating span: read them as the end they run towards.
    if (std::isinf(time)) return time < 0 ? keys_.front().value : keys_.back().value;
    return EvaluateInside(Wrap(time));
}

float AnimationCurve::Wrap(float time) const {
    const float start = startTime();
    const float span = endTime() - start;
    if (!(span > 0)) return start;
    if (time < start) return WrapInto(time, start, span, preWrapMode);
    // Strictly greater, so the end time itself is not wrapped: a looping curve with keys at 0 and
    // 1 reads its last key at 1, and reads time 0.25 at 1.25.
    if (time > start + span) return WrapInto(time, start, span, postWrapMode);
    return time;
}

float AnimationCurve::EvaluateInside(float time) const {
    // The first key after `time`; the segment is the key before it and it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.begin()) return next->value;
    // Reached when time equals the last key's time, since upper_bound looks for a key strictly
    // later.
    if (next == keys_.end()) return keys_.back().value;
    return Hermite(*(next - 1), *next, time);
}

} // namespace engine
