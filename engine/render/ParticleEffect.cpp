/*
 * Keeps a list of CPU particles and steps it in Simulate: first the live particles age, move and
 * expire, then, while emission is on, new ones are added from the bursts and the two rates.
 * Emission turns time and distance into a count, EmitAt places that many along the emitter's path,
 * and NewParticle draws their random values. The stored emitter placement links one step to the
 * next and is also what Emit and BuildBillboards use. Ageing does not depend on the playing flags,
 * so particles finish their lives after Stop.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <numbers>

namespace engine {

namespace {
constexpr float kGravity = 9.81f;

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
Vector3 Origin(const Matrix4x4& m) {
    return Vector3(m[3]);
}
} // namespace

void ParticleEffect::Play() {
    // Calling Play during emission changes nothing. Once a non-looping emission has ended, it
    // restarts the cycle even while old particles live on, and those are kept.
    if (IsPlaying() && emitting_) return;
    playing_ = true;
    emitting_ = true;
    started_ = true;
    time_ = 0;
    pendingByTime_ = pendingByDistance_ = 0;
}

void ParticleEffect::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) particles_.clear();
}

bool ParticleEffect::IsPlaying() const {
    return playing_ && (emitting_ || !particles_.empty());
}

void ParticleEffect::Emit(int count) {
    // Both ends of the path are the stored placement, which is the identity until the first
    // Simulate. The maxParticles limit still applies.
    EmitAt(count, emitter_, emitter_);
}

float ParticleEffect::Draw(const FloatRange& range) {
    // A range without width, or a reversed one, gives min and takes no number from the generator.
    // The distribution below needs min not above max.
    if (range.max <= range.min) return range.min;
    std::uniform_real_distribution<float> d(range.min, range.max);
    return d(random_);
}

void ParticleEffect::Simulate(float seconds, const Matrix4x4& emitterToWorld) {
    seconds = std::max(0.0f, seconds);
    // On the first step there is no earlier placement, so the current one stands in and the
    // distance moved is zero.
    if (!hasEmitter_) emitter_ = emitterToWorld;
    // Ageing comes before emission so that new particles end the step at age 0. The stored
    // placement is replaced last because Emission measures movement from it.
    Age(seconds, emitterToWorld);
    if (emitting_) Emission(seconds, emitterToWorld);
    emitter_ = emitterToWorld;
    hasEmitter_ = true;
}

void ParticleEffect::Age(float seconds, const Matrix4x4& emitterToWorld) {
    Vector3 gravity(0.0f, -kGravity * settings.gravityModifier, 0.0f);
    if (settings.simulationSpace == SimulationSpace::Local) {
        glm::mat3 linear(emitterToWorld);
        // Local particles live in emitter space, so world gravity is turned into that space. A
        // matrix with almost no determinant has no usable inverse, and gravity then stays as it
        // is.
        if (std::abs(glm::determinant(linear)) > 1e-12f) gravity = glm::inverse(linear) * gravity;
    }
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

// The interval includes `from` and excludes `to`, so a burst on the border of two steps is counted
// only in the later one.
int ParticleEffect::BurstsBetween(float from, float to) const {
    int count = 0;
    for (const ParticleBurst& b : settings.bursts)
        if (b.time >= from && b.time < to) count += std::max(0, b.count);
    return count;
}

void ParticleEffect::Emission(float seconds, const Matrix4x4& emitterToWorld) {
    float duration = std::max(1e-3f, settings.duration);
    float end = time_ + seconds;
    float emittingSeconds = seconds;
    int count = 0;
    // The first step after Play owns the instant 0, so a burst at time 0 fires exactly once per cycle.
    if (end < duration) {
        count += BurstsBetween(time_, end);
        time_ = end;
    } else if (settings.looping) {
        // A wrapping step is split in two. With duration 5, time 4.9 and a step of 0.2, bursts in
        // [4.9, 5) fire, time becomes 0.1, and bursts in [0, 0.1) fire.
        count += BurstsBetween(time_, duration);
        time_ = std::fmod(end - duration, duration);
        count += BurstsBetween(0.0f, time_);
    } else {
        count += BurstsBetween(time_, duration);
        // Only the part of the step before the end of the cycle earns particles by rate.
        emittingSeconds = duration - time_;
        time_ = duration;
        emitting_ = false;
    }
    pendingByTime_ += std::max(0.0f, settings.rateOverTime) * emittingSeconds;
    // A jump right after Play (a finger put down elsewhere) is not movement.
    if (!started_)
        pendingByDistance_ += std::max(0.0f, settings.rateOverDistance) *
                              glm::length(Origin(emitterToWorld) - Origin(emitter_));
    // Whole particles are emitted and the fractions carried over. At rate 10 and steps of 0.04 s
    // the sum goes 0.4, 0.8, 1.2: the third step emits one and keeps 0.2.
    int byRate = static_cast<int>(pendingByTime_) + static_cast<int>(pendingByDistance_);
    pendingByTime_ -= std::floor(pendingByTime_);
    pendingByDistance_ -= std::floor(pendingByDistance_);
    EmitAt(count + byRate, started_ ? emitterToWorld : emitter_, emitterToWorld);
    started_ = false;
}

void ParticleEffect::EmitAt(int count, const Matrix4x4& from, const Matrix4x4& to) {
    // The room left can be negative after maxParticles is lowered; the loop then does not run.
    count = std::min(count, settings.maxParticles - particleCount());
    for (int k = 0; k < count; ++k) {
        // Spread along the emitter's path this step, so a fast-moving emitter leaves no gaps.
        float t = static_cast<float>(k + 1) / static_cast<float>(count);
        Matrix4x4 placement = to;
        // Only the translation is blended; rotation and scale come from `to`. Four particles sit
        // at 0.25, 0.5, 0.75 and 1 of the path, a single one at its end.
        placement[3] = Vector4(math::Lerp(Origin(from), Origin(to), t), 1.0f);
        particles_.push_back(NewParticle(placement));
    }
}

Particle ParticleEffect::NewParticle(const Matrix4x4& placement) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    float turn = 2.0f * std::numbers::pi_v<float> * unit(random_);
    Vector3 position, direction;
    if (settings.shape == EmitterShape::Cone) {
        // The square root spreads particles evenly over the disc: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the area. Tilt grows with the same reach, so
        // particles at the rim lean outwards the most.
        float reach = std::sqrt(unit(random_));
        float tilt =
            glm::radians(settings.coneAngle) * (settings.radius > 0 ? reach : std::sqrt(unit(random_)));
        position = Vector3(std::cos(turn), std::sin(turn), 0.0f) * settings.radius * reach;
        direction = {std::cos(turn) * std::sin(tilt), std::sin(turn) * std::sin(tilt), std::cos(tilt)};
    } else {
        float z = 2.0f * unit(random_) - 1.0f, ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        direction = {ring * std::cos(turn), ring * std::sin(turn), z};
        // The cube root fills the ball evenly by volume: a draw of 1/8 lands at half the radius.
        position = direction * settings.radius * std::cbrt(unit(random_));
    }
    Particle p;
    float speed = Draw(settings.startSpeed);
    if (settings.simulationSpace == SimulationSpace::World) {
        p.position = Vector3(placement * Vector4(position, 1.0f));
        Vector3 worldDirection = glm::mat3(placement) * direction;
        float length = glm::length(worldDirection);
        // Dividing by the length removes the emitter's scale from the speed, though the start
        // position keeps it. A direction scaled to nothing gives a particle at rest.
        p.velocity = length > 1e-12f ? worldDirection / length * speed : Vector3(0.0f);
    } else {
        p.position = position;
        p.velocity = direction * speed;
    }
    // The lower limit keeps the division by lifetime in BuildBillboards valid.
    p.lifetime = std::max(1e-3f, Draw(settings.startLifetime));
    p.size = Draw(settings.startSize);
    p.rotation = Draw(settings.startRotation);
    return p;
}

void ParticleEffect::BuildBillboards(std::vector<Billboard>& out) const {
    out.reserve(out.size() + particles_.size());
    bool local = settings.simulationSpace == SimulationSpace::Local;
    for (const Particle& p : particles_) {
        // Age has removed particles that reached their lifetime, so t stays below 1.
        float t = p.age / p.lifetime;
        Billboard b;
        b.position = local ? Vector3(emitter_ * Vector4(p.position, 1.0f)) : p.position;
        b.size = p.size * math::Lerp(1.0f, settings.endSizeFactor, t);
        b.rotation = p.rotation;
        b.color = Multiply(settings.startColor, settings.colorOverLifetime.Evaluate(t));
        out.push_back(b);
    }
}

} // namespace engine
