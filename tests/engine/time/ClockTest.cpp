/*
 * Checks that the system clock takes its offset from the TZ variable for the instant it is asked
 * about, and that a manual clock stands still until told to move. One SystemClock is built before
 * TZ changes and queried under three zones, so its answers must follow the variable at call time.
 * ZoneOverride restores the environment at the end of each scope, so no zone leaks into later
 * tests.
 */
#include "engine/time/ManualClock.h"
#include "engine/time/SystemClock.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets TZ for one test and puts the old value back.
class ZoneOverride {
public:
    explicit ZoneOverride(const char* zone) {
        // The value is copied because setenv may invalidate the pointer getenv returned. An unset
        // TZ leaves old_ empty, which the destructor tells apart from a TZ set to an empty string.
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", zone, 1);
    }
    ~ZoneOverride() {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
    }

private:
    std::optional<std::string> old_;
};

TEST(SystemClock, TakesTheZoneOffsetFromTheTzVariable) {
    SystemClock clock;
    DateTime instant(2026, 6, 1, 12, 0);
    {
        // POSIX zone strings count hours west of UTC as positive, so -5:30 means 330 minutes
        // ahead.
        ZoneOverride zone("<+0530>-5:30");
        EXPECT_EQ(clock.UtcOffset(instant), TimeSpan::FromMinutes(330));
        EXPECT_EQ(instant.ToLocal(clock), DateTime(2026, 6, 1, 17, 30, 0, 0, DateTimeKind::Local));
    }
    {
        ZoneOverride zone("<-03>3");
        EXPECT_EQ(clock.UtcOffset(instant), TimeSpan::FromHours(-3));
    }
    {
        // Daylight saving: the offset depends on the instant.
        ZoneOverride zone("CET-1CEST,M3.5.0,M10.5.0/3");
        EXPECT_EQ(clock.UtcOffset(DateTime(2026, 1, 15)), TimeSpan::FromHours(1));
        EXPECT_EQ(clock.UtcOffset(instant), TimeSpan::FromHours(2));
        DateTime summerLocal(2026, 6, 1, 14, 0, 0, 0, DateTimeKind::Local);
        EXPECT_EQ(summerLocal.ToUtc(clock), instant);
    }
}

TEST(SystemClock, NowIsAUtcInstantOfThisCentury) {
    DateTime now = SystemClock().UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_GE(now.Year(), 2024);
    EXPECT_LT(now.Year(), 2100);
}

TEST(ManualClock, MovesOnlyWhenAdvancedAndReadsAnyInstantAsUtc) {
    ManualClock clock(DateTime(2026, 3, 1, 0, 0, 0, 0, DateTimeKind::Local), TimeSpan::FromHours(2));
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(clock.UtcNow(), clock.UtcNow());
    clock.Advance(-1.5);
    // Advance takes seconds and accepts negative ones: 1.5 s before midnight on 1 March is
    // 23:59:58.500 on 28 February. The start value was given as Local, but the +2 h offset is not
    // applied to it.
    EXPECT_EQ(clock.UtcNow(), DateTime(2026, 2, 28, 23, 59, 58, 500));
    clock.SetUtcOffset(TimeSpan::FromHours(-1));
    EXPECT_EQ(clock.LocalNow().Hour(), 22);
}

} // namespace
} // namespace engine
