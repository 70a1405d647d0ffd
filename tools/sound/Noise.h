#pragma once
// A small seeded random source for the sound and sprite generators: the same seed gives the same numbers
// on every machine and every run, so generated assets are byte-for-byte reproducible (no std::
// distributions, whose results differ between standard libraries). A plain value; copy freely.

#include <cstdint>

namespace plimmo::tools {

class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}

    // The next raw 64-bit number (splitmix64).
    std::uint64_t NextBits();
    // Uniform in [0, 1).
    double Unit();
    // Uniform in [low, high).
    double Uniform(double low, double high) { return low + (high - low) * Unit(); }
    // White noise sample, uniform in [-1, 1).
    float Sample() { return static_cast<float>(Uniform(-1.0, 1.0)); }

private:
    std::uint64_t state_;
};

} // namespace plimmo::tools
