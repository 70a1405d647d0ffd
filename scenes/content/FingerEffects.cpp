/*
 * Holds the table of finger effects and makes the trail and the particle materials that go with
 * it. Make lays an effect's own motion and colours over the shared settings of Base, and
 * MakeEffects adjusts a few results by hand before listing them. The table is built on the first
 * call of All and then only read. MakeMaterial takes one of its entries together with a texture
 * the caller has already got.
 */
#include "scenes/content/FingerEffects.h"

#include "scenes/content/SurfacePaint.h"

#include <vector>

namespace plimmo {

using engine::BlendMode;
using engine::Color;
using engine::FloatRange;
using engine::ParticleSettings;

namespace {

// What most effects share: a small sphere of emission round the fingertip, particles left behind in
// the world as the finger moves, more of them the faster it goes.
ParticleSettings Base() {
    ParticleSettings s;
    s.shape = engine::EmitterShape::Sphere;
    s.radius = 0.12f;
    s.simulationSpace = engine::SimulationSpace::World;
    // Emission over time alone keeps about 25 particles alive at most (SnowFlakes: 10 a second for
    // up to 2.5 seconds), so most of this limit is left for the ones emitted by movement.
    s.maxParticles = 200;
    s.startRotation = FloatRange(0.0f, 360.0f);
    s.rateOverDistance = 3.0f;
    return s;
}

// Fades out over its life, keeping its colour.
engine::ColorGradient FadeOut(Color end = Color(1, 1, 1, 0)) {
    return {Color::White(), end};
}

// Filled by position in MakeEffects, so the order of the fields matters: {0.35f, 0.6f}, {0.8f,
// 1.2f}, {0.6f, 1.4f}, 8.0f, 0.0f, 0.6f means rate 8, no gravity, shrinking to 0.6 of the size.
// Trailing values may be left out, but setting endSize means writing gravity as well.
struct Motion {
    FloatRange size, lifetime, speed;
    float rate;
    float gravity = 0.0f;
    float endSize = 1.0f;
};

ParticleSettings Make(const Motion& m, Color color = Color::White(), engine::ColorGradient over = FadeOut()) {
    ParticleSettings s = Base();
    s.startSize = m.size;
    s.startLifetime = m.lifetime;
    s.startSpeed = m.speed;
    s.rateOverTime = m.rate;
    s.gravityModifier = m.gravity;
    s.endSizeFactor = m.endSize;
    s.startColor = color;
    s.colorOverLifetime = over;
    return s;
}

std::vector<FingerEffect> MakeEffects() {
    using paint::Rgb;
    const auto Alpha = BlendMode::Alpha;
    const auto Additive = BlendMode::Additive;
    ParticleSettings upright = Make({{0.35f, 0.5f}, {1.0f, 1.5f}, {0.5f, 1.2f}, 6.0f, -0.03f}, Rgb(0x7E57C2));
    // Motion has no rotation, so sprites that must stay roughly upright replace the full turn from
    // Base after Make.
    upright.startRotation = FloatRange(-20.0f, 20.0f);
    ParticleSettings eyes = Make({{0.35f, 0.6f}, {0.8f, 1.2f}, {0.6f, 1.4f}, 8.0f, 0.0f, 0.6f});
    eyes.startRotation = FloatRange(-30.0f, 30.0f);
    ParticleSettings butterflies = Make({{0.4f, 0.6f}, {1.5f, 2.2f}, {0.6f, 1.2f}, 4.0f, -0.02f});
    butterflies.startRotation = FloatRange(-25.0f, 25.0f);
    ParticleSettings smoke = Make({{0.5f, 0.8f}, {1.0f, 1.6f}, {0.3f, 0.7f}, 12.0f, -0.05f, 3.0f},
                                  Color(0.62f, 0.62f, 0.62f, 0.6f));
    ParticleSettings pops =
        Make({{0.3f, 0.5f}, {0.25f, 0.4f}, {0.0f, 0.3f}, 10.0f, 0.0f, 2.2f}, Rgb(0xFF80AB));
    // The position in this list is the effect id, so entries must not be sorted or inserted in
    // between, and their number has to match FingerEffects::kCount, which is set separately.
    return {
        {"Regular", "Sprites/Effects/Glow",
         Make({{0.35f, 0.6f}, {0.35f, 0.6f}, {0.3f, 0.8f}, 30.0f, 0.0f, 0.3f}, Color(1, 1, 1, 0.7f)),
         Additive},
        {"BlueLeaves", "Sprites/Effects/Leaf",
         Make({{0.35f, 0.55f}, {1.2f, 1.8f}, {0.8f, 1.6f}, 8.0f, 0.12f}, Rgb(0x42A5F5)), Alpha},
        {"Musical", "Sprites/Effects/Note", upright, Alpha},
        {"Eyes", "Sprites/Effects/Eye", eyes, Alpha},
        {"Lightning", "Sprites/Effects/Bolt",
         Make({{0.6f, 1.0f}, {0.12f, 0.25f}, {0.5f, 2.0f}, 25.0f}, Rgb(0xFFF59D)), Additive},
        {"Bombs", "Sprites/Effects/Bomb", Make({{0.4f, 0.55f}, {1.0f, 1.4f}, {1.5f, 2.5f}, 5.0f, 0.25f}),
         Alpha},
        {"Butterflies", "Sprites/Effects/Butterfly", butterflies, Alpha},
        {"Stars", "Sprites/Effects/Star",
         Make({{0.25f, 0.5f}, {0.6f, 1.0f}, {1.0f, 2.5f}, 14.0f, 0.0f, 0.2f}, Rgb(0xFFEB3B)), Additive},
        {"SnowFlakes", "Sprites/Effects/Snowflake",
         Make({{0.25f, 0.45f}, {1.5f, 2.5f}, {0.3f, 0.8f}, 10.0f, 0.04f}, Rgb(0xE3F2FD)), Alpha},
        {"Smoke", "Sprites/Effects/Smoke", smoke, Alpha},
        {"Watermelon", "Sprites/Effects/MelonPiece",
         Make({{0.35f, 0.5f}, {0.9f, 1.3f}, {1.5f, 3.0f}, 8.0f, 0.35f}), Alpha},
        {"Missiles", "Sprites/Effects/Missile", Make({{0.5f, 0.7f}, {0.6f, 0.9f}, {3.0f, 5.0f}, 6.0f, -0.1f}),
         Alpha},
        {"GreanLeaves", "Sprites/Effects/Leaf",
         Make({{0.35f, 0.55f}, {1.2f, 1.8f}, {0.8f, 1.6f}, 8.0f, 0.12f}, Rgb(0x66BB6A)), Alpha},
        {"Pops", "Sprites/Effects/Pop", pops, Additive},
        {"AutumnLeaves", "Sprites/Effects/Maple",
         Make({{0.35f, 0.55f}, {1.2f, 1.8f}, {0.8f, 1.6f}, 8.0f, 0.12f}, Rgb(0xFF8F00),
              FadeOut(Color(0.75f, 0.2f, 0.05f, 0.0f))),
         Alpha},
        {"Sprinkles", "Sprites/Effects/Sprinkles",
         Make({{0.2f, 0.35f}, {0.9f, 1.3f}, {1.2f, 2.4f}, 18.0f, 0.3f}), Alpha},
    };
}

} // namespace

std::span<const FingerEffect> FingerEffects::All() {
    // Built once, on first use, and never changed afterwards, which keeps the returned span valid.
    // Names and sprite paths are views of string literals and live as long.
    static const std::vector<FingerEffect> effects = MakeEffects();
    return effects;
}

engine::Trail FingerEffects::MakeTrail() {
    engine::Trail trail;
    // Width and alpha both run down to 0, so the tail ends without a visible cut.
    trail.time = 0.25f;
    trail.startWidth = 0.3f;
    trail.endWidth = 0.0f;
    trail.startColor = Color(1.0f, 1.0f, 1.0f, 0.6f);
    trail.endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    trail.minVertexDistance = 0.05f;
    return trail;
}

std::shared_ptr<engine::Material> FingerEffects::MakeMaterial(const FingerEffect& effect,
                                                              std::shared_ptr<engine::Texture2D> sprite) {
    // The effect's sprite path is not read here: the caller passes the texture that belongs to it.
    // Each call makes a new material.
    auto material =
        std::make_shared<engine::Material>(engine::ShaderKind::Particle, std::string(effect.name));
    material->SetBlendMode(effect.blend);
    material->SetMainTexture(std::move(sprite));
    return material;
}

} // namespace plimmo
