/*
 * Looks a category name up in a fixed table and falls back on a random colour from the caller's
 * generator.
 */
#include "core/CategoryColors.h"

#include "engine/time/Random.h"

#include <utility>

namespace plimmo {

// Scans the rows for an exact, case-sensitive match, so "Slimy" is found and "slimy" is not.
std::optional<engine::Color> CategoryColors::Known(std::string_view name) {
    static constexpr std::pair<std::string_view, engine::Color> kRows[] = {
        {"Slimy", {0.941f, 0.501f, 0.082f, 1}},
        {"Desserts", {0.976f, 0.482f, 0.501f, 1}},
        {"Flowy", {0.15f, 0.8f, 0.05f, 1}},
        {"Fruits", {0.2705f, 0.925f, 0.654f, 1}},
        {"Favorite", {1, 0.9f, 0, 1}},
        {"Bread", {0.498f, 0.29f, 0.682f, 1}},
        {"Liquid", {1, 0.627f, 0, 1}},
        {"Christmas", {0.768f, 0.219f, 0.219f, 1}},
        {"Planets", {0.133f, 0.549f, 0.803f, 1}},
        {"SportsBalls", {0.917f, 0.705f, 0.176f, 1}},
        {"Shapes", {0.984f, 0.403f, 0.325f, 1}},
    };
    for (const auto& [row, color] : kRows)
        if (row == name) return color;
    return std::nullopt;
}

// Draws from `random` only when the name is unknown, so known names leave the generator's sequence
// untouched.
engine::Color CategoryColors::Of(std::string_view name, engine::Random& random) {
    if (auto known = Known(name)) return *known;
    return random.ColorHSV(0, 1, 1, 1, 0.5f, 1);
}

} // namespace plimmo
