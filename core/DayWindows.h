#pragma once
// The two day windows the backend's local-push schedule opens: one for the slime of the day, one for
// the coins of the day. All zero (closed) until the schedule reply fills them. Times are Unix seconds,
// intervals whole days. The profile owner (PriceManager) holds them; PlimmoApp reads them through
// DayWindowsSource, found in the scene.

#include <cstdint>
#include <optional>
#include <string>

namespace plimmo {

struct DayWindow {
    double start = 0; // Unix seconds
    double end = 0;   // Unix seconds
    int interval = 1; // days
    std::string text; // the notification text

    // Open at `now` when start <= now < end, the interval is at least one day and every value is finite.
    bool IsOpenAt(double nowUnixSeconds) const;
    // Whole days since the window opened (truncated); none when the window is not open.
    std::optional<int64_t> DayNumberAt(double nowUnixSeconds) const;
    // Open and on a day that the interval divides.
    bool IsDueAt(double nowUnixSeconds) const;
    // Milliseconds to the next due day: (interval - day % interval) days, at least one day.
    std::optional<int64_t> FirstDelayMsAt(double nowUnixSeconds) const;
};

struct DayWindows {
    DayWindow plimmo; // StartPlimmoDate, EndPlimmoDate, plimmoInterval, LocalPlimmoPush
    DayWindow coin;   // StartCoinDate, EndCoinDate, coinInterval, LocalCoinPush
};

class DayWindowsSource {
public:
    virtual ~DayWindowsSource() = default;
    virtual DayWindows& dayWindows() = 0;
};

} // namespace plimmo
