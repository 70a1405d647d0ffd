/*
 * Turns calendar fields into a tick count and back, and does range-checked arithmetic on it. A
 * value stores ticks and a kind; year, month and day are worked out anew at each call by CivilOf,
 * which drops the time of day and passes the day number to CivilFromDays, the inverse of
 * DaysFromCivil. Arithmetic results pass through FromTicks, whose clamp keeps ticks from going
 * negative; the plain divisions and remainders by TicksPerDay depend on that.
 */
#include "engine/time/DateTime.h"

#include "engine/time/Clock.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace engine {

namespace {

struct CivilDate {
    int year;
    int month;
    int day;
};

// Days from 0001-01-01 to the date (proleptic Gregorian), by counting 400-year eras that start on
// 1 March, so the leap day falls at the end of each counted year.
std::int64_t DaysFromCivil(int year, int month, int day) {
    std::int64_t y = year - (month <= 2 ? 1 : 0);
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yearOfEra = y - era * 400;
    // Months count from March as 0, and (153 * m + 2) / 5 is the number of days before month m: 0
    // for March, 31 for April, 61 for May. 1 January gives 306, so 0001-01-01 comes out as 306 -
    // 306 = day 0.
    std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr std::int64_t DaysFrom0000To0001 = 306; // 0000-03-01 .. 0001-01-01
    return era * 146'097 + dayOfEra - DaysFrom0000To0001;
}

CivilDate CivilFromDays(std::int64_t days) {
    days += 306;
    std::int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
    std::int64_t dayOfEra = days - era * 146'097;
    // Takes out the leap days before dividing by 365. The last term matters on an era's final day:
    // 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Undoes the days-before-month formula: day 30 gives 152 / 153 = 0, March, and day 31 gives
    // 157 / 153 = 1, April.
    std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

CivilDate CivilOf(std::int64_t ticks) {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    assert(IsValid(year, month, day, hour, minute, second, millisecond));
    // With asserts compiled out, invalid fields leave the value at tick 0, 0001-01-01, with the
    // requested kind.
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) return;
    std::int64_t time = hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                        second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + time;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp(ticks, MinTicks, MaxTicks), kind);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(UnixEpochTicks, DateTimeKind::Utc).AddSeconds(seconds);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

double DateTime::ToUnixSeconds() const {
    assert(kind_ == DateTimeKind::Utc);
    std::int64_t sinceEpoch = ticks_ - UnixEpochTicks;
    // Whole seconds and remainder are converted apart, as a full tick count can exceed what a
    // double holds exactly. Both parts carry the sign: -15'000'000 ticks give -1 + -0.5 = -1.5.
    return static_cast<double>(sinceEpoch / TimeSpan::TicksPerSecond) +
           static_cast<double>(sinceEpoch % TimeSpan::TicksPerSecond) / TimeSpan::TicksPerSecond;
}

int DateTime::Year() const {
    return CivilOf(ticks_).year;
}
int DateTime::Month() const {
    return CivilOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilOf(ticks_).day;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    std::int64_t days = ticks_ / TimeSpan::TicksPerDay;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1) + 1);
}

DateTime DateTime::Add(TimeSpan span) const {
    std::int64_t sum = 0;
    // A very long span, such as a saturated FromDays result, can overflow the sum before FromTicks
    // gets to clamp it.
    if (__builtin_add_overflow(ticks_, span.Ticks(), &sum))
        return WithTicks(span.Ticks() > 0 ? MaxTicks : MinTicks);
    return WithTicks(sum);
}

DateTime DateTime::AddMonths(int months) const {
    CivilDate date = CivilOf(ticks_);
    // Months counted from year 0, so January of year 1 is 12 and anything lower is out of range.
    // 2024-01-31 plus one month gives 24289: year 2024, month 2, and the day drops from 31 to 29.
    std::int64_t monthIndex = static_cast<std::int64_t>(date.year) * 12 + (date.month - 1) + months;
    if (monthIndex < 12) return WithTicks(MinTicks);
    if (monthIndex >= 10'000 * 12) return WithTicks(MaxTicks);
    int year = static_cast<int>(monthIndex / 12);
    int month = static_cast<int>(monthIndex % 12) + 1;
    int day = std::min(date.day, DaysInMonth(year, month));
    return WithTicks(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + TicksOfDay());
}

DateTime DateTime::ToLocal(const Clock& clock) const {
    if (kind_ == DateTimeKind::Local) return *this;
    // Add keeps the Utc kind, so the shifted ticks still have to be relabelled Local.
    return FromTicks(Add(clock.UtcOffset(*this)).ticks_, DateTimeKind::Local);
}

DateTime DateTime::ToUtc(const Clock& clock) const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset depends on the instant, which is what we are looking for: take the offset at the wall
    // time read as UTC, then once more at the instant that gives. That settles except inside the hour
    // a daylight-saving change skips or repeats.
    DateTime guess = FromTicks(ticks_, DateTimeKind::Utc);
    guess = guess - clock.UtcOffset(guess);
    // Subtracts from the original wall time, since guess already had an offset taken off. The Utc
    // label on guess matters too: SystemClock::UtcOffset calls ToUnixSeconds, which asserts it.
    return FromTicks(ticks_, DateTimeKind::Utc) - clock.UtcOffset(guess);
}

} // namespace engine
