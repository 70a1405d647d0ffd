#pragma once
// The random source of the app: every draw goes through one of these, so a test that seeds it sees
// the same draws on every machine and every run (a PCG32 generator, with our own mapping to ranges:
// no standard-library distribution, whose results differ between libraries).
//
//   engine::Random random(42);
//   int index = random.Range(0, count);          // 0 .. count-1
//   float size = random.Range(0.5f, 1.5f);       // 0.5 .. 1.5, both ends possible
//
// A plain object: the owner (the app root, or a test) keeps it and hands it by reference.

#include "engine/base/Math.h"

#include <cstdint>

namespace engine {

class Random {
public:
    static constexpr std::uint64_t DefaultStream = 721347520444481703ULL;

    // Seeded from std::random_device.
    Random();
    explicit Random(std::uint64_t seed, std::uint64_t stream = DefaultStream) { Seed(seed, stream); }

    // Starts the sequence of this seed again. Different streams give unrelated sequences for one seed.
    void Seed(std::uint64_t seed, std::uint64_t stream = DefaultStream);

    // Uniform over all 32-bit values.
    std::uint32_t NextUInt();
    // min .. max-1; min when max is not above min.
    int Range(int min, int max);
    // min .. max, both included; min when max is not above min.
    float Range(float min, float max);
    // 0 .. 1, both included.
    float Value();
    // Hue, saturation and value each drawn from its range (all 0 .. 1), alpha 1.
    Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                   float valueMax);
    // A point of the unit ball (length at most 1), uniform over its volume.
    Vector3 InsideUnitSphere();
    // A point of the unit disc, uniform over its area.
    Vector2 InsideUnitCircle();

    // Hue 0 .. 1 (0 and 1 red), saturation and value 0 .. 1.
    static Color HSVToRGB(float hue, float saturation, float value);

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

} // namespace engine
