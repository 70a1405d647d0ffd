/*
 * Checks date arithmetic on a tick count that is 0 at the start of year 1, along with the
 * conversions to Unix seconds and to local time. Values that would leave the calendar are expected
 * to stop at its first or last tick. Local time needs a clock to supply the offset, so those tests
 * use a ManualClock, which makes them independent of the zone of the machine.
 */
#include "engine/time/DateTime.h"

#include "engine/time/ManualClock.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace engine {
namespace {

struct CalendarCase {
    int year, month, day;
    std::int64_t ticks;
    DayOfWeek dayOfWeek;
    int dayOfYear;
};

TEST(DateTime, CalendarFieldsAndTicksAgreeWithTheGregorianCalendar) {
    const CalendarCase cases[] = {
        {1, 1, 1, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 621355968000000000, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 630873792000000000, DayOfWeek::Tuesday, 60},
        {2024, 12, 31, 638712000000000000, DayOfWeek::Tuesday, 366},
        {2026, 3, 7, 639084384000000000, DayOfWeek::Saturday, 66},
        {9999, 12, 31, 3155378112000000000, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        DateTime made(c.year, c.month, c.day);
        EXPECT_EQ(made.Ticks(), c.ticks);
        // Reads the last tick of the day instead of midnight, so a conversion that rounds up
        // anywhere would land on the next date. Date() must then cut it back to the midnight
        // value.
        DateTime read = DateTime::FromTicks(c.ticks + TimeSpan::TicksPerDay - 1);
        EXPECT_EQ(read.Year(), c.year);
        EXPECT_EQ(read.Month(), c.month);
        EXPECT_EQ(read.Day(), c.day);
        EXPECT_EQ(read.Hour(), 23);
        EXPECT_EQ(read.Millisecond(), 999);
        EXPECT_EQ(read.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(read.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(read.Date(), made);
    }
}

struct UnixCase {
    double seconds;
    int year, month, day, hour, minute, second, millisecond;
};

TEST(DateTime, UnixSecondsConvertBothWaysKeepingFractions) {
    // These fractions are exact in binary, which allows the exact comparison of doubles below.
    // -0.25 must go back to 23:59:59.750 of the day before.
    const UnixCase cases[] = {
        {0, 1970, 1, 1, 0, 0, 0, 0},
        {-0.25, 1969, 12, 31, 23, 59, 59, 750},
        {1700000000.25, 2023, 11, 14, 22, 13, 20, 250},
        {1234567890.125, 2009, 2, 13, 23, 31, 30, 125},
        {1772928000.5, 2026, 3, 8, 0, 0, 0, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        DateTime d = DateTime::FromUnixSeconds(c.seconds);
        EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(d, DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond));
        EXPECT_EQ(d.ToUnixSeconds(), c.seconds);
    }
    // Not a binary fraction: kept to the tick, not cut to whole milliseconds or seconds.
    EXPECT_NEAR(DateTime::FromUnixSeconds(1700000000.123).ToUnixSeconds(), 1700000000.123, 1e-6);
    // The fraction is a single tick, 100 ns, and the tolerance is a hundred times smaller, so
    // losing that tick fails.
    EXPECT_NEAR(DateTime::FromUnixSeconds(-1.0000001).ToUnixSeconds(), -1.0000001, 1e-9);
}

TEST(DateTime, OutOfRangeInputStopsAtTheEndsOfTheCalendar) {
    // Converting a double that is too large to an integer is undefined in C++, so the limit has to
    // be applied before the conversion. NaN has no nearest end and becomes the Unix epoch instead.
    EXPECT_EQ(DateTime::FromUnixSeconds(1e30).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::FromUnixSeconds(-1e30).Ticks(), DateTime::MinTicks);
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<double>::quiet_NaN()).ToUnixSeconds(), 0.0);
    EXPECT_EQ(DateTime().AddDays(-1).Ticks(), DateTime::MinTicks);
    EXPECT_EQ(DateTime(9999, 12, 31).AddYears(1).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::FromTicks(-5).Ticks(), DateTime::MinTicks);
}

TEST(DateTime, AddingMonthsKeepsTheDayOrTakesTheLastDayOfAShorterMonth) {
    DateTime endOfJanuary(2024, 1, 31, 10, 30);
    EXPECT_EQ(endOfJanuary.AddMonths(1), DateTime(2024, 2, 29, 10, 30));
    // The day is fitted to the target month only: 13 months from 31 January 2024 gives 28 February
    // 2025, with no effect from the leap February passed on the way.
    EXPECT_EQ(endOfJanuary.AddMonths(13), DateTime(2025, 2, 28, 10, 30));
    EXPECT_EQ(endOfJanuary.AddMonths(-2), DateTime(2023, 11, 30, 10, 30));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
}

TEST(DateTime, DifferencesSplitIntoComponentsAndTotals) {
    DateTime a(2025, 12, 31, 22, 0);
    DateTime b = a.AddDays(1).AddHours(3).AddSeconds(30.5);
    // Traced: 22:00 on 31 December plus a day is 22:00 on 1 January, three hours more make 01:00
    // on the 2nd, and then come the 30.5 seconds.
    EXPECT_EQ(b, DateTime(2026, 1, 2, 1, 0, 30, 500));
    TimeSpan gap = b - a;
    EXPECT_EQ(gap.Days(), 1);
    EXPECT_EQ(gap.Hours(), 3);
    EXPECT_EQ(gap.Seconds(), 30);
    EXPECT_EQ(gap.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(gap.TotalSeconds(), 86400 + 3 * 3600 + 30.5);
    TimeSpan back = a - b;
    // Components of a negative span are cut towards zero and each carries the sign. Rounding down
    // would give -2 days for a gap of about -1.125.
    EXPECT_EQ(back.Days(), -1);
    EXPECT_EQ(back.Hours(), -3);
    EXPECT_DOUBLE_EQ(back.TotalDays(), -gap.TotalDays());
    EXPECT_LT(a, b);
}

TEST(DateTime, LocalWallTimeCrossesTheDayBoundaryInAZoneAheadOfUtc) {
    ManualClock clock(DateTime(2026, 3, 7, 22, 30), TimeSpan::FromHours(3));
    DateTime local = clock.LocalNow();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(2026, 3, 8, 1, 30, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(clock.UtcNow().Day(), 7);
    EXPECT_EQ(local.ToUtc(clock), clock.UtcNow());
    EXPECT_EQ(local.ToUtc(clock).Kind(), DateTimeKind::Utc);

    // A window that opened at 23:00 local time the evening before: the local dates differ by one, yet
    // no whole day has passed until 24 hours after the opening instant.
    DateTime start = DateTime::FromUnixSeconds(DateTime(2026, 3, 7, 20, 0).ToUnixSeconds());
    // The window opens at 20:00 UTC, which is 23:00 on the 7th at +3 h. The clock stands at 22:30
    // UTC, only 2.5 hours later, though local time is already on the 8th.
    EXPECT_EQ(start.ToLocal(clock).Day(), 7);
    EXPECT_EQ(static_cast<int>((clock.UtcNow() - start).TotalDays()), 0);
    EXPECT_EQ(static_cast<int>((clock.LocalNow() - start.ToLocal(clock)).TotalDays()), 0);
    // 2.5 hours have passed, so 21.5 more less one second stops at 23:59:59 elapsed. The single
    // second added next completes the day, which tests the boundary from both sides.
    clock.Advance(21.5 * 3600 - 1);
    EXPECT_EQ(static_cast<int>((clock.UtcNow() - start).TotalDays()), 0);
    clock.Advance(1);
    EXPECT_EQ(static_cast<int>((clock.UtcNow() - start).TotalDays()), 1);
    EXPECT_EQ(clock.LocalNow(), DateTime(2026, 3, 8, 23, 0, 0, 0, DateTimeKind::Local));
}

TEST(DateTime, LocalWallTimeFallsOnThePreviousDayInAZoneBehindUtc) {
    ManualClock clock(DateTime(2026, 1, 1, 3, 0), TimeSpan::FromHours(-5));
    // 03:00 less five hours crosses the day, month and year at once.
    EXPECT_EQ(clock.LocalNow(), DateTime(2025, 12, 31, 22, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(clock.LocalNow().DayOfWeek(), DayOfWeek::Wednesday);
    // Converting a value that is already in the wanted base changes nothing.
    EXPECT_EQ(clock.LocalNow().ToLocal(clock), clock.LocalNow());
    EXPECT_EQ(clock.UtcNow().ToUtc(clock), clock.UtcNow());
}

} // namespace
} // namespace engine
