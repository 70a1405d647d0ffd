#include "engine/ui/text/TextSettings.h"

#include <functional>

namespace engine {

namespace {
template <typename T> void Mix(std::size_t& seed, const T& value) {
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}
} // namespace

std::size_t TextSettingsHash::operator()(const TextSettings& s) const {
    std::size_t seed = std::hash<std::string>{}(s.text);
    Mix(seed, s.font);
    Mix(seed, static_cast<int>(s.style));
    Mix(seed, s.fontSize);
    Mix(seed, s.pixelsPerUnit);
    Mix(seed, s.rectSize.x);
    Mix(seed, s.rectSize.y);
    Mix(seed, static_cast<int>(s.alignment));
    Mix(seed, s.lineSpacing);
    Mix(seed, (s.wrap ? 1 : 0) | (s.truncate ? 2 : 0) | (s.bestFit ? 4 : 0));
    Mix(seed, s.minSize);
    Mix(seed, s.maxSize);
    Mix(seed, static_cast<int>(s.direction) * 8 + static_cast<int>(s.order));
    // Colour is left out of the hash: labels that differ only in colour are rare, and equality still tells
    // them apart.
    return seed;
}

} // namespace engine
