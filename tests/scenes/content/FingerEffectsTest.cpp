// The finger effects: sixteen in the order of their ids, each alive and moving the way its name says.

#include "scenes/content/FingerEffects.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <ostream>

namespace plimmo {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in FingerEffect's own
// namespace. It makes failures show the effect's name instead of the raw bytes of the struct.
void PrintTo(const FingerEffect& effect, std::ostream* out) {
    *out << effect.name;
}

namespace {

TEST(FingerEffects, AreTheSixteenEffectsInTheOrderOfTheirIds) {
    // The position in this list is the id, so a new effect belongs at the end; inserting one would
    // shift the ids after it. The spelling has to match the effects' names exactly.
    const char* names[] = {"Regular",     "BlueLeaves", "Musical",      "Eyes",     "Lightning",  "Bombs",
                           "Butterflies", "Stars",      "SnowFlakes",   "Smoke",    "Watermelon", "Missiles",
                           "GreanLeaves", "Pops",       "AutumnLeaves", "Sprinkles"};
    const auto effects = FingerEffects::All();
    // Stops the test on a wrong count, before the loop uses the effects' indices on the list of
    // names.
    ASSERT_EQ(effects.size(), static_cast<std::size_t>(FingerEffects::kCount));
    for (std::size_t i = 0; i < effects.size(); ++i)
        EXPECT_EQ(effects[i].name, names[i]) << "id " << i;
}

TEST(FingerEffects, TintTheTwoLeafEffectsBlueAndGreen) {
    const auto effects = FingerEffects::All();
    // Ids 1 and 12 are BlueLeaves and GreanLeaves. They share one sprite, so the start colour has
    // to tell them apart.
    const engine::Color blue = effects[1].settings.startColor, green = effects[12].settings.startColor;
    EXPECT_EQ(effects[1].sprite, effects[12].sprite);
    EXPECT_GT(blue.b, blue.r + 0.3f);
    EXPECT_GT(green.g, green.r + 0.2f);
    EXPECT_GT(green.g, green.b + 0.2f);
}

// An effect played on a fingertip that rests a moment, then drags across the slime.
struct Played {
    engine::ParticleEffect effect;
    float meanRise = 0.0f; // average height of the live particles above where they were born

    // The whole run happens in the constructor, so a Played is ready to be inspected. The settings
    // are assigned before Play, so the effect starts with them.
    explicit Played(const engine::ParticleSettings& settings) : effect(7) {
        effect.settings = settings;
        effect.Play();
        const float dt = 1.0f / 60.0f;
        // 90 steps of 1/60 s make 1.5 s: half a second at rest, then a second of dragging at 0.05
        // units a frame, or 3 units a second, ending at x = 2.95.
        for (int frame = 0; frame < 90; ++frame) {
            const float x = frame < 30 ? 0.0f : (frame - 30) * 0.05f;
            // The emitter moves along x only and stays at y = 0, so a particle's y can be read
            // directly as its rise.
            effect.Simulate(dt, glm::translate(engine::Matrix4x4(1.0f), engine::Vector3(x, 0.0f, 0.0f)));
        }
        float sum = 0.0f;
        for (const engine::Particle& p : effect.particles())
            sum += p.position.y;
        // With no live particles the mean is 0 rather than a division by zero. That fails the
        // drift test in both directions, since 0 is neither above 0.05 nor below -0.05.
        meanRise = effect.particleCount() > 0 ? sum / effect.particleCount() : 0.0f;
    }
};

class EveryFingerEffect : public ::testing::TestWithParam<FingerEffect> {};

TEST_P(EveryFingerEffect, ShowsParticlesOfAFingertipsSizeWithinItsBudget) {
    Played run(GetParam().settings);
    ASSERT_GT(run.effect.particleCount(), 3);
    // Strictly less: an effect that fills its budget during this drag fails, because new particles
    // would then have to wait for old ones to die.
    EXPECT_LT(run.effect.particleCount(), GetParam().settings.maxParticles)
        << "the budget caps it while dragging";
    for (const engine::Particle& p : run.effect.particles()) {
        ASSERT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.position.y) &&
                    std::isfinite(p.position.z));
        // Seen against a slime about 3.6 units across.
        ASSERT_GT(p.size, 0.05f);
        ASSERT_LT(p.size, 2.5f);
    }
    EXPECT_TRUE(GetParam().sprite.starts_with("Sprites/Effects/"));
}

// The effect's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores. A name with a space would be rejected by GoogleTest.
INSTANTIATE_TEST_SUITE_P(FingerEffects, EveryFingerEffect,
                         ::testing::ValuesIn(FingerEffects::All().begin(), FingerEffects::All().end()),
                         [](const auto& info) { return std::string(info.param.name); });

struct Drift {
    // Index into FingerEffects::All(), which the test of the order ties to the effect's name.
    int id;
    bool rises; // floats up (notes, smoke, butterflies) or falls (bombs, pieces, leaves)
};

void PrintTo(const Drift& drift, std::ostream* out) {
    *out << FingerEffects::All()[static_cast<std::size_t>(drift.id)].name;
}

class FingerEffectDrift : public ::testing::TestWithParam<Drift> {};

// The margin of 0.05 on either side of zero keeps an effect that merely scatters around the
// fingertip from passing as rising or falling.
TEST_P(FingerEffectDrift, MovesTheWayItsThingsWould) {
    const FingerEffect& effect = FingerEffects::All()[static_cast<std::size_t>(GetParam().id)];
    Played run(effect.settings);
    if (GetParam().rises)
        EXPECT_GT(run.meanRise, 0.05f) << effect.name;
    else
        EXPECT_LT(run.meanRise, -0.05f) << effect.name;
}

// Only effects with a clear direction are listed. The others, such as Regular (0) or Lightning
// (4), are left out on purpose of this check and are covered by the size and budget test alone.
INSTANTIATE_TEST_SUITE_P(FingerEffects, FingerEffectDrift,
                         ::testing::Values(Drift{2, true}, Drift{6, true}, Drift{9, true}, Drift{1, false},
                                           Drift{5, false}, Drift{8, false}, Drift{10, false},
                                           Drift{14, false}, Drift{15, false}),
                         [](const auto& info) {
                             return std::string(
                                 FingerEffects::All()[static_cast<std::size_t>(info.param.id)].name);
                         });

TEST(FingerEffects, LeaveAShortTrailThatNarrowsAndFades) {
    engine::Trail trail = FingerEffects::MakeTrail();
    // The head moves 0.1 a frame, 5.9 units in all. A strip that kept the whole stroke would
    // therefore break the limit of 3 units between its ends below.
    for (int frame = 0; frame < 60; ++frame)
        trail.Update(1.0f / 60.0f, engine::Vector3(frame * 0.1f, 0.0f, 0.0f));
    std::vector<engine::StripPoint> strip;
    trail.BuildStrip(strip);
    // front() and back() need a non-empty strip, and with a single point head and tail would be
    // the same, so nothing could narrow or fade.
    ASSERT_GE(strip.size(), 2u);
    // The strip runs from the wide, opaque end to the thin, faded one; building it in the other
    // order would fail both comparisons.
    const engine::StripPoint &head = strip.front(), &tail = strip.back();
    EXPECT_GT(head.width, tail.width);
    EXPECT_GT(head.color.a, tail.color.a);
    // A stroke of a second leaves only its last moments behind.
    EXPECT_LT(glm::length(head.position - tail.position), 3.0f);
}

} // namespace
} // namespace plimmo
