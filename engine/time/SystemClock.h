#pragma once
// The machine's clock. The zone is the C library's: the TZ variable when set, else the system zone;
// TZ is read again at every UtcOffset, so a change made while running takes effect at once.
// Stateless: make one wherever needed.

#include "engine/time/Clock.h"

namespace engine {

class SystemClock : public Clock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(const DateTime& utcInstant) const override;
};

} // namespace engine
