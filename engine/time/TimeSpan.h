#pragma once
// A signed length of time in ticks of 100 ns: the difference of two DateTime values, or an amount to
// add to one. A plain value.
//
//   engine::TimeSpan gap = later - earlier;
//   if (static_cast<long long>(gap.TotalDays()) % 3 == 0) ...
//
// Days()/Hours()/... are the components of the length (truncated toward zero, carrying its sign);
// Total...() are the whole length in that unit, with fractions.

#include <compare>
#include <cstdint>

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // Fractions are kept to the nearest tick; lengths beyond the tick range saturate.
    static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
    static TimeSpan FromMilliseconds(double ms) { return FromUnits(ms, TicksPerMillisecond); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    double TotalDays() const { return Total(TicksPerDay); }
    double TotalHours() const { return Total(TicksPerHour); }
    double TotalMinutes() const { return Total(TicksPerMinute); }
    double TotalSeconds() const { return Total(TicksPerSecond); }
    double TotalMilliseconds() const { return Total(TicksPerMillisecond); }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // value units of unitTicks each, rounded to the nearest tick; saturates; NaN gives zero.
    static TimeSpan FromUnits(double value, std::int64_t unitTicks);

private:
    // Whole units exactly plus the remainder, so long spans keep their fractions.
    double Total(std::int64_t unitTicks) const {
        return static_cast<double>(ticks_ / unitTicks) +
               static_cast<double>(ticks_ % unitTicks) / static_cast<double>(unitTicks);
    }

    std::int64_t ticks_ = 0;
};

} // namespace engine
