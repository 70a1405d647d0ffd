#pragma once
// FingerNames: the finger effects, one particle system per value on each finger, in this order. The
// value is what the "FActionId" key stores and what a finger is told to show (ChangeFingerAction).
// A plain enumeration; no state.

namespace plimmo {

enum class FingerNames {
    Regular = 0,
    BlueLeaves = 1,
    Musical = 2,
    Eyes = 3,
    Lightning = 4,
    Bombs = 5,
    Butterflies = 6,
    Stars = 7,
    SnowFlakes = 8,
    Smoke = 9,
    Watermelon = 10,
    Missiles = 11,
    GreanLeaves = 12,
    Pops = 13,
    AutumnLeaves = 14,
    Sprinkles = 15,
};

// How many effects there are: a finger carries this many particle systems.
inline constexpr int kFingerEffectCount = 16;

} // namespace plimmo
