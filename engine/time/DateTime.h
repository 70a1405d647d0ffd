#pragma once
// A calendar instant: ticks of 100 ns since 0001-01-01 00:00:00 of the proleptic Gregorian calendar,
// read either as UTC or as local wall time (the kind). A plain value.
//
//   engine::DateTime start = engine::DateTime::FromUnixSeconds(1'772'000'000.5); // UTC
//   engine::DateTime shown = start.ToLocal(clock);                             // the clock's zone
//   double days = (clock.UtcNow() - start).TotalDays();
//
// The kind is a label: arithmetic and comparison use the ticks alone, so compare two instants only
// after bringing them into one time base (both UTC, or both local). Values stay within
// 0001-01-01 .. 9999-12-31 23:59:59.9999999; arithmetic that would leave that range stops at its end.

#include "engine/time/TimeSpan.h"

#include <compare>
#include <cstdint>

namespace engine {

class Clock;

enum class DateTimeKind { Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;     // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000; // 1970-01-01 00:00:00

    // 0001-01-01 00:00:00 UTC.
    constexpr DateTime() = default;
    // The fields must make a real date and time of day (see IsValid); month 1-12, day 1-31.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Utc);

    // Ticks outside the range are brought to its nearest end.
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Utc);
    // 1970-01-01 00:00:00 UTC plus the seconds, fractions kept to the nearest tick. A UTC value.
    static DateTime FromUnixSeconds(double seconds);
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    // Seconds since 1970-01-01 00:00:00, with fractions, reading the ticks as UTC: call it on a UTC
    // value (ToUtc first for a local one).
    double ToUnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(TicksOfDay() / TimeSpan::TicksPerHour); }
    int Minute() const { return static_cast<int>(TicksOfDay() / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(TicksOfDay() / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(TicksOfDay() / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    // 1 for 1 January.
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const { return WithTicks(ticks_ - TicksOfDay()); }
    TimeSpan TimeOfDay() const { return TimeSpan(TicksOfDay()); }

    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const { return Add(TimeSpan(ticks)); }
    DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    // Calendar months: the day is kept, or brought to the last day of a shorter month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // Local wall time in the clock's zone (unchanged when already local), and back.
    DateTime ToLocal(const Clock& clock) const;
    DateTime ToUtc(const Clock& clock) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    // By ticks only; the kinds are not converted.
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
    DateTime WithTicks(std::int64_t ticks) const { return FromTicks(ticks, kind_); }
    std::int64_t TicksOfDay() const { return ticks_ % TimeSpan::TicksPerDay; }

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Utc;
};

} // namespace engine
