#pragma once
// FingerEffects: the sixteen particle effects a finger can show, in the order of the finger effect ids
// (Regular, BlueLeaves, Musical, Eyes, Lightning, Bombs, Butterflies, Stars, SnowFlakes, Smoke,
// Watermelon, Missiles, GreanLeaves, Pops, AutumnLeaves, Sprinkles), and the trail every finger draws.
// Each effect is a particle setup plus the sprite its particles show; the sprites are generated into
// the resource folder "Sprites/Effects". Sizes and speeds are in world units of the slime view
// (SlimeView). Fixed data, alive for the whole process.

#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Trail.h"

#include <memory>
#include <span>
#include <string_view>

namespace plimmo {

struct FingerEffect {
    std::string_view name;   // the finger effect's name
    std::string_view sprite; // resource path of the particle sprite
    engine::ParticleSettings settings;
    engine::BlendMode blend; // Additive for the ones that glow
};

class FingerEffects {
public:
    static constexpr int kCount = 16;
    static constexpr std::string_view kTrailSprite = "Sprites/Effects/Trail";

    // Indexed by finger effect id.
    static std::span<const FingerEffect> All();
    // The finger trail: short, soft, white, narrowing to nothing.
    static engine::Trail MakeTrail();
    // A particle material showing `sprite` with the effect's blending.
    static std::shared_ptr<engine::Material> MakeMaterial(const FingerEffect& effect,
                                                          std::shared_ptr<engine::Texture2D> sprite);
};

} // namespace plimmo
