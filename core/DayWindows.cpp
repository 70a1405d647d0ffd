/*
 * Answers whether a window is open and where in its cycle it stands; each question builds on the
 * one before, so a closed or malformed window is turned away in IsOpenAt alone.
 */
#include "core/DayWindows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plimmo {

namespace {
constexpr int64_t kMsPerDay = 86'400'000;
constexpr double kSecondsPerDay = 86'400.0;
} // namespace

bool DayWindow::IsOpenAt(double now) const {
    if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(now)) return false;
    // A schedule below one day would divide by zero or repeat backwards: not a window.
    if (interval < 1) return false;
    return start <= now && now < end;
}

std::optional<int64_t> DayWindow::DayNumberAt(double now) const {
    if (!IsOpenAt(now)) return std::nullopt;
    const double days = std::floor((now - start) / kSecondsPerDay);
    // Bounds the value before the cast, since a double too large for the integer type cannot be
    // converted.
    if (days > static_cast<double>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int64_t>(days);
}

bool DayWindow::IsDueAt(double now) const {
    auto day = DayNumberAt(now);
    return day && *day % interval == 0;
}

std::optional<int64_t> DayWindow::FirstDelayMsAt(double now) const {
    auto day = DayNumberAt(now);
    if (!day) return std::nullopt;
    // With interval 3 on day 4, 3 - 4 % 3 = 2 days, 172,800,000 ms. On a due day such as day 3 the
    // result is a full interval, not zero.
    const int64_t delay = (static_cast<int64_t>(interval) - *day % interval) * kMsPerDay;
    return std::max(delay, kMsPerDay);
}

} // namespace plimmo
