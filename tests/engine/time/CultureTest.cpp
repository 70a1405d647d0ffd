/*
 * Pins the exact text produced for dates and numbers, mostly with tables that pair a value with
 * its string, and then reads some of that text back. The readers take the DateTimeKind from the
 * caller because neither date format records it. Short dates drop the time of day, while packed
 * dates keep every tick and float text must return the identical float.
 */
#include "engine/time/Culture.h"

#include "engine/time/Random.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace engine {
namespace {

struct DateTextCase {
    DateTime value;
    const char* shortDate;
    const char* longTime;
};

TEST(Culture, WritesShortDatesAndLongTimesInTheFixedCulture) {
    // Hours 0 and 12 both print as 12, told apart by AM and PM. Milliseconds are cut, not rounded,
    // so 23:59:59.999 doesn't roll over to the next day. The year is padded to four digits, month
    // and day are not.
    const DateTextCase cases[] = {
        {DateTime(2026, 3, 7, 13, 5, 9), "3/7/2026", "1:05:09 PM"},
        {DateTime(2026, 12, 18, 14, 25, 10), "12/18/2026", "2:25:10 PM"},
        {DateTime(2026, 1, 1, 0, 0, 0), "1/1/2026", "12:00:00 AM"},
        {DateTime(2026, 1, 1, 12, 0, 0), "1/1/2026", "12:00:00 PM"},
        {DateTime(1999, 10, 31, 23, 59, 59, 999), "10/31/1999", "11:59:59 PM"},
        {DateTime(2026, 7, 4, 9, 0, 5), "7/4/2026", "9:00:05 AM"},
        {DateTime(5, 2, 3), "2/3/0005", "12:00:00 AM"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Culture::ShortDate(c.value), c.shortDate);
        EXPECT_EQ(Culture::LongTime(c.value), c.longTime);
    }
}

TEST(Culture, ReadsBackOnlyWellFormedShortDates) {
    EXPECT_EQ(Culture::ParseShortDate("3/7/2026", DateTimeKind::Local),
              DateTime(2026, 3, 7, 0, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(Culture::ParseShortDate("03/07/2026", DateTimeKind::Utc), DateTime(2026, 3, 7));
    EXPECT_EQ(Culture::ParseShortDate("2/29/2024", DateTimeKind::Utc), DateTime(2024, 2, 29));
    EXPECT_EQ(Culture::ParseShortDate("3/7/2026", DateTimeKind::Local)->Kind(), DateTimeKind::Local);
    // Reading is strict about shape and calendar: exactly four year digits, at most two for month
    // and day, no blanks, and a day that exists. 2/29 is refused for 2025 but accepted for the
    // leap year 2024 above.
    for (const char* bad : {"", "2/29/2025", "13/1/2026", "0/1/2026", "1/0/2026", "3/7/26", "3-7-2026",
                            "3/7/2026 ", " 3/7/2026", "3/7/20260", "123/7/2026", "a/b/cdef", "3//2026"})
        EXPECT_FALSE(Culture::ParseShortDate(bad, DateTimeKind::Utc)) << '"' << bad << '"';
    DateTime d(1987, 11, 9, 16, 45);
    EXPECT_EQ(Culture::ParseShortDate(Culture::ShortDate(d), DateTimeKind::Utc), d.Date());
}

struct FloatCase {
    float value;
    const char* text;
};

TEST(Culture, WritesFloatsAsTheShortestTextInGeneralFormat) {
    // The text holds the fewest digits that still identify the float. 123456789 is stored as
    // 123456792, for which the digits 12345679 are enough, and a zero fills the last place.
    // Exponents appear below 0.0001 and, in this table, at 1e9.
    const FloatCase cases[] = {
        {47.5f, "47.5"},
        {0.1f, "0.1"},
        {100.0f, "100"},
        {30.0f, "30"},
        {-2.25f, "-2.25"},
        {0.0f, "0"},
        {1.0f / 3, "0.33333334"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
        {16777216.0f, "16777216"},
        {123456789.0f, "123456790"},
        {1e9f, "1E+09"},
        {3.4028235e38f, "3.4028235E+38"},
        {0.3f, "0.3"},
        {2.0f / 3 * 3, "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Culture::FormatFloat(c.value), c.text) << c.text;
    EXPECT_EQ(Culture::FormatFloat(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(Culture::FormatFloat(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(Culture, FloatTextReadsBackToTheSameFloat) {
    Random random(7);
    // Random bit patterns reach tiny, huge and negative values alike, and the fixed seed repeats
    // the same sequence on each run.
    for (int i = 0; i < 20000; ++i) {
        std::uint32_t bits = random.NextUInt();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        // NaN compares unequal even to itself, so it could never pass the equality check below.
        if (!std::isfinite(value)) continue;
        std::string text = Culture::FormatFloat(value);
        ASSERT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
    }
}

TEST(Culture, WritesDoublesAndGeneralFormatWithAFixedNumberOfDigits) {
    EXPECT_EQ(Culture::FormatDouble(0.1), "0.1");
    EXPECT_EQ(Culture::FormatDouble(1772000000.5), "1772000000.5");
    EXPECT_EQ(Culture::FormatDouble(1e14), "100000000000000");
    EXPECT_EQ(Culture::FormatDouble(1e15), "1E+15");
    EXPECT_EQ(Culture::FormatDouble(-1.0 / 3), "-0.3333333333333333");

    EXPECT_EQ(Culture::FormatGeneral(47.5f, 7), "47.5");
    EXPECT_EQ(Culture::FormatGeneral(30.0f, 7), "30");
    EXPECT_EQ(Culture::FormatGeneral(1.0f / 3, 7), "0.3333333");
    EXPECT_EQ(Culture::FormatGeneral(0.1f, 7), "0.1");
    // With seven digits allowed, 1234567.8 rounds to a seven-digit integer and stays plain, while
    // 12345678 has eight integer digits and switches to an exponent.
    EXPECT_EQ(Culture::FormatGeneral(1234567.8, 7), "1234568");
    EXPECT_EQ(Culture::FormatGeneral(12345678.0, 7), "1.234568E+07");
    EXPECT_EQ(Culture::FormatGeneral(0.00001234, 7), "1.234E-05");
    // Rounding carries through all the nines and adds an integer digit, so the exponent has to be
    // settled after rounding.
    EXPECT_EQ(Culture::FormatGeneral(9.9999999, 7), "10");
}

TEST(Culture, WritesIntegersAsPlainDigits) {
    EXPECT_EQ(Culture::FormatInt(0), "0");
    EXPECT_EQ(Culture::FormatInt(-12), "-12");
    EXPECT_EQ(Culture::FormatInt(100000000), "100000000");
    // The magnitude of the smallest value doesn't fit in int64_t, so a formatter that simply
    // negates it would overflow.
    EXPECT_EQ(Culture::FormatInt(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(Culture, PackedDatesAreTicksAndReadBackExactly) {
    // The three extra ticks are finer than a millisecond, so they show whether packing keeps full
    // precision: 250 ms is 2500000 ticks, and the text ends in 2500003.
    DateTime d = DateTime(2026, 3, 7, 13, 5, 9, 250, DateTimeKind::Local).AddTicks(3);
    std::string packed = Culture::PackDate(d);
    EXPECT_EQ(packed, "639084855092500003");
    auto back = Culture::ParsePackedDate(packed, DateTimeKind::Local);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), d.Ticks());
    EXPECT_EQ(back->Kind(), DateTimeKind::Local);
    EXPECT_EQ(Culture::ParsePackedDate("0", DateTimeKind::Utc), DateTime());
    // 3155378976000000000 is one tick past the end of year 9999, and the last entry doesn't even
    // fit in 64 bits.
    for (const char* bad :
         {"", "abc", "12a", " 12", "+12", "-1", "3155378976000000000", "99999999999999999999"})
        EXPECT_FALSE(Culture::ParsePackedDate(bad, DateTimeKind::Utc)) << '"' << bad << '"';
}

} // namespace
} // namespace engine
