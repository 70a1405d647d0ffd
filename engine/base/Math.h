#pragma once
// Vector, quaternion, matrix and colour types of the engine, over GLM.
// Conventions: right-handed world, Y up, angles in degrees where a name says Euler,
// screen and UI positions in pixels with the origin at the bottom-left.

#define GLM_FORCE_XYZW_ONLY
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;
using Vector2Int = glm::ivec2;

// A colour of four channels from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // From 8-bit channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    Vector4 ToVector() const { return {r, g, b, a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

namespace math {

inline float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
// Interpolation with its parameter clamped to [0, 1].
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }
inline Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// The mathematical modulo: the result has the sign of n (wraps negatives into 0..n-1).
inline int Repeat(int value, int n) {
    int r = value % n;
    return r < 0 ? r + n : r;
}
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }
inline Quaternion Euler(float xDeg, float yDeg, float zDeg) {
    return Quaternion(glm::radians(Vector3(xDeg, yDeg, zDeg)));
}

} // namespace math
} // namespace engine
