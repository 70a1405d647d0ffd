/*
 * Routes both construction and later resets through SetUtcNow, which relabels the given ticks as
 * UTC without converting them.
 */
#include "engine/time/ManualClock.h"

namespace engine {

ManualClock::ManualClock(DateTime utcNow, TimeSpan utcOffset) : offset_(utcOffset) {
    SetUtcNow(utcNow);
}

void ManualClock::SetUtcNow(DateTime utcNow) {
    now_ = DateTime::FromTicks(utcNow.Ticks(), DateTimeKind::Utc);
}

} // namespace engine
