#include "tools/sound/Noise.h"

namespace plimmo::tools {

std::uint64_t Noise::NextBits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Noise::Unit() {
    // The top 53 bits fill a double's mantissa exactly.
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

} // namespace plimmo::tools
