#pragma once
// Test double of an analytics service: keeps the events; readiness is completed by the test.

#include "engine/services/Analytics.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

class RecordingAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        AnalyticsParams params;
    };

    void LogEvent(const std::string& name, const AnalyticsParams& params = {}) override {
        events.push_back({name, params});
    }
    void Flush() override { ++flushes; }
    void CheckReadyAsync(std::function<void(bool)> onReady) override { pendingReady = std::move(onReady); }
    // Completes a pending readiness check, as the service's thread would.
    void CompleteReady(bool ok = true) {
        if (pendingReady) std::exchange(pendingReady, nullptr)(ok);
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.name == name;
        return n;
    }

    std::vector<Event> events;
    int flushes = 0;
    std::function<void(bool)> pendingReady;
};

} // namespace engine
