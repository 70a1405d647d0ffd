#pragma once
// The two pieces the procedural noise of the app and of its art generators is made of: an integer
// hash that mixes all 32 bits, and the fade curve that blends lattice values without kinks. Pure
// integer and float arithmetic, so every machine and build makes the same pictures from them.

#include <cstdint>

namespace engine::math {

// A 32-bit integer mix (xor-shift-multiply, two rounds): each input bit flips about half the output
// bits, so neighbouring lattice keys give unrelated values.
constexpr std::uint32_t HashMix32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The top 24 bits of a hash as a float in [0, 1); exact, since a float holds 24 bits.
constexpr float HashToUnit(std::uint32_t hash) {
    return static_cast<float>(hash >> 8) / 16777216.0f;
}

// 3t^2 - 2t^3: 0 at t = 0 and 1 at t = 1, with a flat slope at both ends. Not clamped.
constexpr float Fade(float t) {
    return t * t * (3.0f - 2.0f * t);
}

} // namespace engine::math
