/*
 * Turns dates, times and numbers into fixed text and reads dates back, without consulting the
 * system locale. Floating-point numbers take one path: std::to_chars gives the scientific form,
 * FromScientific() splits it into digits and a scale, and Layout() chooses positional or exponent
 * notation. The date parsers accept a text only when all of it matches, and check the range before
 * a DateTime is built.
 */
#include "engine/time/Culture.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// A finite number as 0.digits x 10^scale, digits without trailing zeros.
struct Decimal {
    bool negative = false;
    std::string digits;
    // 47.5 is "475" with scale 2; 0.05 is "5" with scale -1.
    int scale = 0;
};

// Reads to_chars' scientific form ("-4.75e+01").
Decimal FromScientific(std::string_view text) {
    Decimal d;
    std::size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    auto e = text.find('e', i);
    for (char c : text.substr(i, e - i))
        if (c != '.') d.digits += c;
    // Keeps one digit, so zero in any precision ends up as "0", which Layout() tests for.
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    // One more than the exponent, because the point moves from after the first digit to before it:
    // 4.75e+01 becomes 0.475 x 10^2.
    d.scale = exponent + 1;
    return d;
}

std::string ExponentText(int exponent) {
    std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2) digits.insert(0, "0");
    return std::string("E") + (exponent < 0 ? '-' : '+') + digits;
}

// General-format layout: positional while the point lies within maxDigits and not below 0.0001.
std::string Layout(const Decimal& d, int maxDigits) {
    std::string out = d.negative ? "-" : "";
    if (d.digits == "0") return out + "0";
    int count = static_cast<int>(d.digits.size());
    // With maxDigits 9, 1e9 has scale 10 and gives "1E+09". 0.0001 has scale -3 and stays
    // positional; 0.00001 has scale -4 and gives "1E-05".
    if (d.scale > maxDigits || d.scale < -3) {
        out += d.digits[0];
        if (count > 1) out += "." + d.digits.substr(1);
        return out + ExponentText(d.scale - 1);
    }
    // Zeros fill up to the point when the digits run out: "12" with scale 4 gives "1200".
    if (d.scale > 0)
        for (int i = 0; i < d.scale; ++i)
            out += i < count ? d.digits[i] : '0';
    else
        out += '0';
    int firstFraction = d.scale > 0 ? d.scale : 0;
    if (count > firstFraction) {
        out += '.';
        // Zeros between the point and the first digit: "12" with scale -2 gives "0.0012".
        for (int i = d.scale; i < 0; ++i)
            out += '0';
        out += d.digits.substr(firstFraction);
    }
    return out;
}

template <typename T> std::string Special(T value) {
    // Tested first, since a NaN fails every comparison and would come out as "Infinity".
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

template <typename T> std::string FormatShortest(T value, int maxDigits) {
    if (!std::isfinite(value)) return Special(value);
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    assert(result.ec == std::errc());
    Decimal d = FromScientific(std::string_view(buffer, result.ptr - buffer));
    // The limit grows with the digits needed: under FormatDouble's 15, 1234567890123456 has 16
    // digits and stays positional, while 1e15, a single digit with scale 16, becomes "1E+15".
    return Layout(d, std::max(maxDigits, static_cast<int>(d.digits.size())));
}

// Reads minCount to maxCount decimal digits at pos and moves pos past them.
std::optional<int> ReadNumber(std::string_view text, std::size_t& pos, std::size_t minCount,
                              std::size_t maxCount) {
    std::size_t start = pos;
    // Stops at maxCount even when more digits follow; the caller's next check then refuses them,
    // as in "123/4/2024", where '3' stands in place of the slash.
    while (pos < text.size() && pos - start < maxCount && text[pos] >= '0' && text[pos] <= '9')
        ++pos;
    if (pos - start < minCount) return std::nullopt;
    int value = 0;
    std::from_chars(text.data() + start, text.data() + pos, value);
    return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string Culture::ShortDate(const DateTime& date) {
    std::string year = std::to_string(date.Year());
    // The min keeps the unsigned subtraction from wrapping for longer years; year 87 becomes
    // "0087".
    year.insert(0, 4 - std::min<std::size_t>(4, year.size()), '0');
    return std::to_string(date.Month()) + "/" + std::to_string(date.Day()) + "/" + year;
}

std::string Culture::LongTime(const DateTime& time) {
    // Hour 0 gives 12 AM, hour 12 gives 12 PM and hour 13 gives 1 PM.
    int hour = time.Hour() % 12;
    return std::to_string(hour == 0 ? 12 : hour) + ":" + TwoDigits(time.Minute()) + ":" +
           TwoDigits(time.Second()) + (time.Hour() < 12 ? " AM" : " PM");
}

std::optional<DateTime> Culture::ParseShortDate(std::string_view text, DateTimeKind kind) {
    std::size_t pos = 0;
    auto month = ReadNumber(text, pos, 1, 2);
    if (!month || !Expect(text, pos, '/')) return std::nullopt;
    auto day = ReadNumber(text, pos, 1, 2);
    if (!day || !Expect(text, pos, '/')) return std::nullopt;
    // Exactly four digits, as ShortDate() writes them: "3/7/2024" and "03/07/2024" pass, "3/7/24"
    // does not.
    auto year = ReadNumber(text, pos, 4, 4);
    if (!year || pos != text.size() || !DateTime::IsValid(*year, *month, *day)) return std::nullopt;
    return DateTime(*year, *month, *day, 0, 0, 0, 0, kind);
}

std::string Culture::FormatFloat(float value) {
    // Formatted as a float, not widened: 0.1f gives "0.1", where the double of the same value
    // would need many more digits.
    return FormatShortest(value, 9);
}

std::string Culture::FormatDouble(double value) {
    return FormatShortest(value, 15);
}

std::string Culture::FormatGeneral(double value, int significantDigits) {
    assert(significantDigits >= 1 && significantDigits <= 17);
    if (!std::isfinite(value)) return Special(value);
    char buffer[64];
    // The precision counts digits after the first, hence one less. 1234.5 with 2 digits becomes
    // 1.2e+03 and, its scale 4 being over 2, "1.2E+03".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                significantDigits - 1);
    assert(result.ec == std::errc());
    return Layout(FromScientific(std::string_view(buffer, result.ptr - buffer)), significantDigits);
}

std::string Culture::FormatInt(std::int64_t value) {
    return std::to_string(value);
}

std::string Culture::PackDate(const DateTime& date) {
    return std::to_string(date.Ticks());
}

std::optional<DateTime> Culture::ParsePackedDate(std::string_view text, DateTimeKind kind) {
    std::int64_t ticks = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Comparing `end` refuses trailing text such as "12x", which from_chars alone would accept as
    // 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) return std::nullopt;
    return DateTime::FromTicks(ticks, kind);
}

} // namespace engine
