#pragma once
// Whether the analytics service said it is ready. Written once from the service's own thread, read by
// every analytics caller on the main thread: hence an atomic, and nothing else is touched from there.

#include <atomic>

namespace plimmo {

struct AnalyticsReadiness {
    static std::atomic<bool> firebaseReady;
};

} // namespace plimmo
