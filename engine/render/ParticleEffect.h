#pragma once
// A particle effect simulated on the CPU: emission over time, over distance and in bursts, from a
// cone or a sphere, with lifetime, speed, size, rotation, colour over lifetime and gravity. The
// renderer draws what BuildBillboards gives. A plain object; ParticleSystemComponent owns one and steps
// it each frame with its object's placement. Deterministic for a seed.
//
// Play/Stop, frame by frame:
//   Play()        emission starts with the next Simulate; bursts at time 0 fire in that step
//   Stop()        emission ends at once, IsPlaying() false; live particles finish their lives
//   Stop(true)    as Stop, and every particle is removed
//   not looping   emission ends after `duration`; IsPlaying() turns false once the last particle dies

#include "engine/base/Math.h"
#include "engine/render/DrawData.h"

#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace engine {

// A value drawn uniformly between min and max for each particle.
struct FloatRange {
    float min = 0, max = 0;
    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float min_, float max_) : min(min_), max(max_) {}
};

// Two colours the particle goes through from birth (start) to death (end).
struct ColorGradient {
    Color start = Color::White();
    Color end = Color::White();
    Color Evaluate(float t) const { return math::Lerp(start, end, t); }
};

enum class EmitterShape { Cone, Sphere };
enum class SimulationSpace { World, Local };

struct ParticleBurst {
    float time = 0; // seconds into the cycle
    int count = 10;
};

struct ParticleSettings {
    float duration = 5.0f; // seconds of one emission cycle
    bool looping = true;
    FloatRange startLifetime{1.0f}; // seconds
    FloatRange startSpeed{5.0f};    // units per second
    FloatRange startSize{1.0f};     // world units
    FloatRange startRotation{0.0f}; // degrees
    Color startColor = Color::White();
    ColorGradient colorOverLifetime; // multiplies startColor
    float endSizeFactor = 1.0f;      // size at death / size at birth
    float gravityModifier = 0.0f;    // times 9.81 units/s^2 downwards (world -Y)
    int maxParticles = 1000;
    float rateOverTime = 10.0f;    // particles per second
    float rateOverDistance = 0.0f; // particles per unit the emitter moves
    std::vector<ParticleBurst> bursts;
    EmitterShape shape = EmitterShape::Cone;
    float coneAngle = 25.0f; // degrees from the emitter's +Z
    float radius = 1.0f;     // cone base or sphere radius
    SimulationSpace simulationSpace = SimulationSpace::World;
};

struct Particle {
    Vector3 position{0.0f}; // world or emitter space, by the settings
    Vector3 velocity{0.0f};
    float age = 0, lifetime = 1;
    float size = 1, rotation = 0;
};

class ParticleEffect {
public:
    ParticleSettings settings;

    explicit ParticleEffect(std::uint32_t seed = 1) : random_(seed) {}

    void Play();
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    bool IsPlaying() const;
    // Playing, or particles still alive.
    bool IsAlive() const { return IsPlaying() || !particles_.empty(); }
    // Emits `count` particles now at the emitter's last placement, playing or not.
    void Emit(int count);
    void SetSeed(std::uint32_t seed) { random_.seed(seed); }

    // Advances `seconds` with the emitter placed by `emitterToWorld` (its +Z is the cone's axis).
    void Simulate(float seconds, const Matrix4x4& emitterToWorld);

    std::span<const Particle> particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    // World-space billboards of the live particles, appended to `out`.
    void BuildBillboards(std::vector<Billboard>& out) const;

private:
    // Emits along the emitter's path from `from` to `to` (the same placement for a standing emitter).
    void EmitAt(int count, const Matrix4x4& from, const Matrix4x4& to);
    Particle NewParticle(const Matrix4x4& placement);
    void Age(float seconds, const Matrix4x4& emitterToWorld);
    void Emission(float seconds, const Matrix4x4& emitterToWorld);
    int BurstsBetween(float from, float to) const;
    float Draw(const FloatRange& range);

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    Matrix4x4 emitter_{1.0f};
    bool hasEmitter_ = false;
    bool playing_ = false;  // between Play and Stop
    bool emitting_ = false; // playing and inside the emission time
    bool started_ = false;  // Play seen, first step not run yet
    float time_ = 0;
    float pendingByTime_ = 0, pendingByDistance_ = 0;
};

} // namespace engine
