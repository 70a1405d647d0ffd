#include "engine/time/TimeSpan.h"

#include <cmath>
#include <limits>

namespace engine {

TimeSpan TimeSpan::FromUnits(double value, std::int64_t unitTicks) {
    if (std::isnan(value)) return TimeSpan();
    // The whole part and the fraction are scaled apart: a double cannot hold every tick of a long span,
    // but the fraction of a unit always fits.
    double whole = std::trunc(value);
    double limit =
        static_cast<double>(std::numeric_limits<std::int64_t>::max()) / static_cast<double>(unitTicks);
    if (whole >= limit) return TimeSpan(std::numeric_limits<std::int64_t>::max());
    if (whole <= -limit) return TimeSpan(std::numeric_limits<std::int64_t>::min());
    auto wholeTicks = static_cast<std::int64_t>(whole) * unitTicks;
    std::int64_t fractionTicks = std::llround((value - whole) * static_cast<double>(unitTicks));
    std::int64_t sum = 0;
    if (__builtin_add_overflow(wholeTicks, fractionTicks, &sum))
        return TimeSpan(value > 0 ? std::numeric_limits<std::int64_t>::max()
                                  : std::numeric_limits<std::int64_t>::min());
    return TimeSpan(sum);
}

} // namespace engine
