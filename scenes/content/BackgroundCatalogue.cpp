#include "scenes/content/BackgroundCatalogue.h"

namespace plimmo {

namespace {

// The names are the keys slime records carry, so their spelling stays exactly as it is, slips and all.
constexpr std::string_view kNames[] = {
    "marble",           "SeamlessLeather",   "grass",
    "SeamlessConcrete", "DessertsPattern1",  "DessefrtsPattern2",
    "ChristmasPattern", "ChristmasPattern2", "ShapesPattern1",
    "ShapesPattern2",   "BreadPattern1",     "BreadPattern2",
    "PlanetsPattern1",  "PlanetPattern2",    "FruitPattern1",
    "FruitsPattern2",   "SportsPattern2",
};

} // namespace

std::span<const std::string_view> BackgroundCatalogue::Names() {
    return kNames;
}

} // namespace plimmo
