/*
 * Generates 32-bit draws with NextUInt and maps them to integers, floats, colours and points. The
 * draws advance one shared state, so results depend on the order of calls and on how many draws
 * each uses: a Range whose max is not above min uses none, while the integer Range and the point
 * functions may retry.
 */
#include "engine/time/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {

namespace {
constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
} // namespace

Random::Random() {
    std::random_device device;
    Seed((static_cast<std::uint64_t>(device()) << 32) | device());
}

void Random::Seed(std::uint64_t seed, std::uint64_t stream) {
    // PCG32 set-up: an odd increment made from the stream, then the seed mixed in by two steps.
    increment_ = (stream << 1u) | 1u;
    state_ = 0;
    NextUInt();
    state_ += seed;
    NextUInt();
}

std::uint32_t Random::NextUInt() {
    std::uint64_t old = state_;
    state_ = old * Multiplier + increment_;
    auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a left shift by 32, undefined for a 32-bit value, into a shift by 0 when
    // rotation is 0.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracts in 64 bits because max - min can exceed an int when min is negative and max large.
    auto bound = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Draws below the threshold would make the low values more likely; skip them.
    std::uint32_t threshold = (0u - bound) % bound;
    // For bound 10 the threshold is 2^32 % 10 = 6: draws 0 to 5 are skipped, and the remaining
    // 4294967290 split evenly over ten results.
    for (;;) {
        std::uint32_t r = NextUInt();
        if (r >= threshold) return static_cast<int>(static_cast<std::int64_t>(min) + r % bound);
    }
}

float Random::Value() {
    // 24 bits, the precision of a float; dividing by 2^24 - 1 makes 1 itself reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    if (!(max > min)) return min;
    // Rounding may carry the sum just past an end; the clamp holds it inside.
    return std::clamp(min + (max - min) * Value(), min, max);
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax) {
    float hue = Range(hueMin, hueMax);
    float saturation = Range(saturationMin, saturationMax);
    float value = Range(valueMin, valueMax);
    return HSVToRGB(hue, saturation, value);
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Points of the cube outside the ball are redrawn, which keeps the density even.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Color Random::HSVToRGB(float hue, float saturation, float value) {
    float h = math::Clamp01(hue) * 6.0f;
    float s = math::Clamp01(saturation);
    float v = math::Clamp01(value);
    // Hue 1 gives h = 6, wrapped to sector 0 with f = 0, the same red as hue 0.
    int sector = static_cast<int>(std::floor(h)) % 6;
    float f = h - std::floor(h);
    float p = v * (1 - s);
    float q = v * (1 - s * f);
    float t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    default:
        return {v, p, q};
    }
}

} // namespace engine
