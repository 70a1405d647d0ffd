#pragma once
// The wall clock: the current instant and the local time zone. Everything that reads the date or the
// time of day takes a Clock, so tests run on a ManualClock at a chosen instant in a chosen zone.
//
//   const engine::Clock& clock = ...;                // SystemClock in the program
//   engine::DateTime today = clock.LocalNow().Date();
//
// Implementations: SystemClock (the machine's clock and zone), ManualClock (set by hand). The owner
// of the program or of the test keeps the clock alive for as long as its users.

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    // The current instant, a UTC value.
    virtual DateTime UtcNow() const = 0;
    // Local wall time minus UTC at the given UTC instant (+01:00 in Paris in winter).
    virtual TimeSpan UtcOffset(const DateTime& utcInstant) const = 0;

    // The current instant as local wall time.
    DateTime LocalNow() const { return UtcNow().ToLocal(*this); }
};

} // namespace engine
