#pragma once
// An analytics service: named events with typed parameters, and a readiness check that completes on
// the service's own thread (the only app-visible work that does).
//
// Two live in the app (the event service and the product-analytics service); both are World services
// behind this interface. JsonLinesAnalytics writes each event as one JSON line in the data folder;
// tests use RecordingAnalytics.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<std::string, int64_t, double>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name, const AnalyticsParams& params = {}) = 0;
    // Sends what is queued (services that batch).
    virtual void Flush() {}
    // Calls onReady(true) from the service's own thread once it can take events.
    virtual void CheckReadyAsync(std::function<void(bool)> onReady) = 0;
    virtual void SetSessionTimeoutSeconds(int) {}
    virtual void SetCollectionEnabled(bool) {}
};

} // namespace engine
