#pragma once
// A clock that moves only when told: tests set the instant and a fixed zone offset, then advance it.
//
//   engine::ManualClock clock(engine::DateTime(2026, 3, 7, 22, 30), engine::TimeSpan::FromHours(3));
//   clock.Advance(3600);   // one hour later
//
// The zone has no daylight saving: the offset is the same at every instant.

#include "engine/time/Clock.h"

namespace engine {

class ManualClock : public Clock {
public:
    // Starts at 2026-01-01 00:00:00 UTC in UTC itself.
    ManualClock() = default;
    // utcNow is read as UTC whatever its kind.
    explicit ManualClock(DateTime utcNow, TimeSpan utcOffset = TimeSpan());

    DateTime UtcNow() const override { return now_; }
    TimeSpan UtcOffset(const DateTime&) const override { return offset_; }

    void SetUtcNow(DateTime utcNow);
    void SetUtcOffset(TimeSpan offset) { offset_ = offset; }
    // Moves the instant by the seconds (negative moves it back).
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_ = DateTime(2026, 1, 1);
    TimeSpan offset_;
};

} // namespace engine
