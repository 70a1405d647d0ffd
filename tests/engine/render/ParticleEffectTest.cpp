/*
 * Runs particle effects in fixed steps and checks how many particles live, where they are and how
 * they look. Settings are filled in first, then particles come from Play through rate, bursts or
 * distance, or straight from Emit. Emit takes no placement, so tests that use it call Simulate
 * first to tell the effect where the emitter is. Expected counts follow from rate, time and
 * lifetime, with a tolerance of one where a step boundary may fall either way.
 */
#include "engine/render/ParticleEffect.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60.0f;
const Matrix4x4 kOrigin(1.0f);

// Rounds to the nearest whole number of steps, because seconds / kStep may come out just under an
// integer and truncation would lose a step. Half a second is 30 steps.
void Step(ParticleEffect& effect, float seconds, const Matrix4x4& at = kOrigin) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kStep)); i < n; ++i)
        effect.Simulate(kStep, at);
}

// An effect that emits nothing by rate and whose particles outlive the test, so counts come from
// what the test itself adds.
ParticleEffect Quiet() {
    ParticleEffect effect;
    effect.settings.rateOverTime = 0;
    effect.settings.startLifetime = 10;
    return effect;
}

TEST(ParticleEffect, EmitsAtItsRateOverTime) {
    ParticleEffect effect;
    effect.settings.rateOverTime = 30;
    effect.settings.startLifetime = 10;
    effect.Play();
    Step(effect, 2.0f);
    EXPECT_NEAR(effect.particleCount(), 60, 1);
}

TEST(ParticleEffect, NothingIsEmittedBeforePlay) {
    ParticleEffect effect;
    Step(effect, 1.0f);
    EXPECT_EQ(effect.particleCount(), 0);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST(ParticleEffect, BurstFiresOncePerCycle) {
    ParticleEffect effect = Quiet();
    effect.settings.duration = 1.0f;
    effect.settings.bursts = {{0.0f, 5}, {0.5f, 3}};
    effect.Play();
    effect.Simulate(kStep, kOrigin);
    EXPECT_EQ(effect.particleCount(), 5);
    // Time passes 0.5, so the second burst adds 3 to the first 5. The next full second enters the
    // second cycle and passes both bursts again: 8 + 8 = 16.
    Step(effect, 0.9f);
    EXPECT_EQ(effect.particleCount(), 8);
    Step(effect, 1.0f);
    EXPECT_EQ(effect.particleCount(), 16);
}

TEST(ParticleEffect, StopEndsPlayingAtOnceWhileParticlesLiveOut) {
    ParticleEffect effect;
    effect.settings.startLifetime = 0.5f;
    effect.settings.rateOverTime = 100;
    effect.Play();
    Step(effect, 0.2f);
    int live = effect.particleCount();
    ASSERT_GT(live, 0);
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    effect.Simulate(kStep, kOrigin);
    EXPECT_GT(effect.particleCount(), 0);
    // No particle may be added after Stop, though some may already have died.
    EXPECT_LE(effect.particleCount(), live);
    // Longer than the 0.5 second lifetime, so even the youngest particle is gone.
    Step(effect, 0.6f);
    EXPECT_EQ(effect.particleCount(), 0);
    EXPECT_FALSE(effect.IsAlive());
}

TEST(ParticleEffect, StopAndClearRemovesEveryParticle) {
    ParticleEffect effect;
    effect.Play();
    Step(effect, 0.5f);
    effect.Stop(true);
    EXPECT_EQ(effect.particleCount(), 0);
}

TEST(ParticleEffect, WithoutLoopingPlayingEndsWhenTheLastParticleDies) {
    ParticleEffect effect;
    effect.settings.looping = false;
    effect.settings.duration = 0.5f;
    effect.settings.startLifetime = 1.0f;
    effect.settings.rateOverTime = 20;
    effect.Play();
    Step(effect, 1.0f);
    EXPECT_TRUE(effect.IsPlaying()) << "emission is over but particles live";
    int count = effect.particleCount();
    // 20 per second for 0.5 seconds gives 10. They live one second, so none has died yet; the last
    // goes at about 1.5 seconds, before the final check at 1.6.
    EXPECT_NEAR(count, 10, 1) << "only the first half second emits";
    Step(effect, 0.6f);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST(ParticleEffect, PlayWhilePlayingDoesNotRestartTheCycle) {
    ParticleEffect effect = Quiet();
    effect.settings.bursts = {{0.0f, 4}};
    effect.Play();
    Step(effect, 0.5f);
    effect.Play();
    Step(effect, 0.5f);
    // Restarting would fire the burst at time zero again and give 8.
    EXPECT_EQ(effect.particleCount(), 4);
}

TEST(ParticleEffect, GravityPullsParticlesDown) {
    ParticleEffect effect = Quiet();
    // With no speed and no radius the emitted particle starts at rest at the origin, so its height
    // comes from gravity alone.
    effect.settings.startSpeed = 0;
    effect.settings.radius = 0;
    effect.settings.gravityModifier = 1;
    effect.Play();
    effect.Simulate(kStep, kOrigin);
    effect.Emit(1);
    Step(effect, 1.0f);
    ASSERT_GE(effect.particleCount(), 1);
    // About g t^2 / 2 after one second; stepping explicitly overshoots a little.
    EXPECT_NEAR(effect.particles().back().position.y, -4.9f, 0.2f);
}

TEST(ParticleEffect, ConeEmitsAlongTheEmitterForwardWithinItsAngle) {
    ParticleEffect effect = Quiet();
    effect.settings.coneAngle = 20;
    effect.settings.startSpeed = 1;
    effect.Emit(0);
    Matrix4x4 facingUp = glm::mat4_cast(math::Euler(-90, 0, 0)); // +Z turned to +Y
    // The cone's direction comes from this placement, so it must be passed before Emit.
    effect.Simulate(kStep, facingUp);
    effect.Emit(200);
    // Speed 1 keeps the velocity from being zero, which could not be normalized. The extra half
    // degree absorbs rounding at the cone's edge.
    for (const Particle& p : effect.particles())
        EXPECT_GE(glm::dot(glm::normalize(p.velocity), Vector3(0, 1, 0)), std::cos(glm::radians(20.5f)));
}

TEST(ParticleEffect, MaximumParticleCountIsNeverExceeded) {
    ParticleEffect effect;
    effect.settings.maxParticles = 25;
    effect.settings.rateOverTime = 1000;
    effect.settings.startLifetime = 10;
    effect.Play();
    Step(effect, 1.0f);
    // The long lifetime means none die, so the count must sit exactly at the limit.
    EXPECT_EQ(effect.particleCount(), 25);
}

TEST(ParticleEffect, MovingEmitterEmitsByDistance) {
    ParticleEffect effect = Quiet();
    effect.settings.rateOverDistance = 10;
    effect.Play();
    // 61 calls make 60 moves; the first only sets the starting position.
    for (int i = 0; i <= 60; ++i)
        effect.Simulate(kStep, glm::translate(Matrix4x4(1.0f), Vector3(i * 0.05f, 0, 0)));
    EXPECT_NEAR(effect.particleCount(), 30, 1); // 3 units at 10 per unit
}

TEST(ParticleEffect, ColourAndSizeFollowTheLifetime) {
    ParticleEffect effect = Quiet();
    effect.settings.startLifetime = 1;
    effect.settings.startSpeed = 0;
    effect.settings.startSize = 2;
    effect.settings.endSizeFactor = 0;
    effect.settings.startColor = Color(1, 1, 1, 0.5f);
    effect.settings.colorOverLifetime = {Color::Red(), Color::Blue()};
    effect.Simulate(kStep, kOrigin);
    effect.Emit(1);
    // Emitted after the first step, the particle is now exactly halfway through its one-second
    // life. Size is 2 * 0.5 = 1, colour is midway from red to blue, and alpha keeps the start
    // colour's 0.5.
    effect.Simulate(0.5f, kOrigin);
    std::vector<Billboard> out;
    effect.BuildBillboards(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0].size, 1.0f, 1e-4f);
    EXPECT_NEAR(out[0].color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(out[0].color.b, 0.5f, 1e-4f);
    EXPECT_NEAR(out[0].color.a, 0.5f, 1e-4f);
}

TEST(ParticleEffect, LocalSpaceParticlesMoveWithTheEmitter) {
    ParticleEffect local = Quiet(), world = Quiet();
    local.settings.simulationSpace = SimulationSpace::Local;
    for (ParticleEffect* e : {&local, &world}) {
        e->settings.startSpeed = 0;
        e->settings.radius = 0;
        e->Simulate(kStep, kOrigin);
        e->Emit(1);
        // The emitter moves after emission: the local particle is carried along to x = 3, the
        // world one stays at 0.
        e->Simulate(kStep, glm::translate(Matrix4x4(1.0f), Vector3(3, 0, 0)));
    }
    std::vector<Billboard> a, b;
    local.BuildBillboards(a);
    world.BuildBillboards(b);
    EXPECT_NEAR(a[0].position.x, 3.0f, 1e-5f);
    EXPECT_NEAR(b[0].position.x, 0.0f, 1e-5f);
}

TEST(ParticleEffect, SameSeedGivesTheSameParticles) {
    ParticleEffect a(7), b(7);
    for (ParticleEffect* e : {&a, &b}) {
        e->settings.startSpeed = {1, 5};
        e->settings.shape = EmitterShape::Sphere;
        e->Play();
        Step(*e, 1.0f);
    }
    // Must hold before the loop, which indexes both lists with one count.
    ASSERT_EQ(a.particleCount(), b.particleCount());
    // Exact equality is intended: the same seed and the same steps must repeat every random
    // choice.
    for (int i = 0; i < a.particleCount(); ++i)
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
}

} // namespace
} // namespace engine
