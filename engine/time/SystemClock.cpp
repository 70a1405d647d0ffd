/*
 * Reads the instant from system_clock and the zone offset from the C library, returning both in
 * 100 ns ticks.
 */
#include "engine/time/SystemClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

DateTime SystemClock::UtcNow() const {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
        sinceEpoch);
    return DateTime::FromTicks(DateTime::UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

TimeSpan SystemClock::UtcOffset(const DateTime& utcInstant) const {
    // Floor rather than truncation: half a second before 1970 belongs to second -1, not 0.
    auto seconds = static_cast<std::time_t>(std::floor(utcInstant.ToUnixSeconds()));
    // localtime_r does not promise to look at TZ again; tzset does.
    tzset();
    std::tm local{};
    // If the conversion fails the offset is zero, so local time equals UTC.
    if (!localtime_r(&seconds, &local)) return TimeSpan();
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

} // namespace engine
