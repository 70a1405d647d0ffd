#pragma once
// The one culture the app formats and parses with, the same on every machine: ids and stored dates
// built from these texts must match wherever they were made.
//
//   Culture::ShortDate(d)        "3/7/2026"      (month/day/year, no leading zeros, four-digit year)
//   Culture::LongTime(d)         "1:05:09 PM"    (12-hour clock, AM/PM)
//   Culture::FormatFloat(47.5f)  "47.5"          (shortest text that reads back to the same float)
//   Culture::FormatInt(-12)      "-12"
//   Culture::PackDate(d)         "638739648000000000" (the ticks as a 64-bit decimal number)
//
// Numbers follow the general format: plain digits while the decimal point lies within the shown
// digits (up to 9 digits before it for a float, 15 for a double), "1E-05" / "1E+10" style beyond
// that and below 0.0001; no trailing zeros, no ".0", a '.' as decimal separator, "NaN", "Infinity",
// "-Infinity". Stateless: every function is static.

#include "engine/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Culture {
public:
    static std::string ShortDate(const DateTime& date);
    static std::string LongTime(const DateTime& time);
    // "M/d/yyyy" exactly (one or two digits for month and day, four for the year) at midnight of
    // that day; none for any other text or a day that does not exist.
    static std::optional<DateTime> ParseShortDate(std::string_view text, DateTimeKind kind);

    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value);
    // At most significantDigits significant digits, rounded (significantDigits 7: 47.5, 0.3333333,
    // 1234568, 1.234568E+07).
    static std::string FormatGeneral(double value, int significantDigits);
    static std::string FormatInt(std::int64_t value);

    static std::string PackDate(const DateTime& date);
    // Plain decimal ticks (digits only, a leading '-' allowed but out of range); none for other text or ticks
    // outside the date range.
    static std::optional<DateTime> ParsePackedDate(std::string_view text, DateTimeKind kind);
};

} // namespace engine
