/*
 * Defines the readiness flag, constant-initialised to false before any code runs.
 */
#include "core/AnalyticsReadiness.h"

namespace plimmo {

std::atomic<bool> AnalyticsReadiness::firebaseReady{false};

} // namespace plimmo
