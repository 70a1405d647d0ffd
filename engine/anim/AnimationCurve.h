#pragma once
// AnimationCurve: a float function of time given by keyframes, cubic (Hermite) between neighbouring keys,
// with a wrap mode on each side for times before the first key and after the last. A plain value: copy it
// into clips and components freely. Used by clip tracks and directly by components that shape a motion
// ("the curve at t / duration").
//
//   AnimationCurve fade = AnimationCurve::Linear(0, 1, 0.2f, 0);   // 1 at t = 0 down to 0 at t = 0.2
//   float alpha = fade.Evaluate(0.1f);                               // 0.5
//
// A key's tangents are slopes in value per second. An infinite tangent (kStepTangent) on either side of a
// segment holds the left key's value until the next key: a step. An empty curve reads 0 everywhere; a
// curve of one key reads that key's value everywhere.

#include <initializer_list>
#include <limits>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// How a curve reads outside its first and last key.
enum class CurveWrapMode {
    Clamp,    // the end key's value
    Loop,     // the keyed span repeats
    PingPong, // the keyed span repeats, every second time backwards
};

class AnimationCurve {
public:
    static constexpr float kStepTangent = std::numeric_limits<float>::infinity();

    AnimationCurve() = default;
    // Keys in any order; they are sorted by time (of two keys at one time the later given wins).
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Slow out of (t0, v0) and slow into (t1, v1): flat tangents at both keys.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // The value v from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float v);

    float Evaluate(float time) const;

    // Adds a key in time order and returns its index; a key already at that time is replaced.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // Time of the first and last key (0 for an empty curve).
    float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

private:
    // The time brought into the keyed span according to the wrap modes.
    float Wrap(float time) const;
    float EvaluateInside(float time) const;

    std::vector<Keyframe> keys_;
};

} // namespace engine
