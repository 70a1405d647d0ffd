#pragma once
// Analytics stand-in: every event becomes one JSON line appended to a log file in the data folder.
// The readiness check completes on a short-lived thread, as a hosted service's would.

#include "engine/services/Analytics.h"

#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {

class JsonLinesAnalytics : public Analytics {
public:
    // service: the name written into each line ("events", "product").
    JsonLinesAnalytics(std::filesystem::path file, std::string service, std::function<int64_t()> nowUnixMs);
    ~JsonLinesAnalytics() override;

    void LogEvent(const std::string& name, const AnalyticsParams& params = {}) override;
    void CheckReadyAsync(std::function<void(bool)> onReady) override;
    void SetCollectionEnabled(bool on) override { enabled_ = on; }

private:
    std::filesystem::path file_;
    std::string service_;
    std::function<int64_t()> now_;
    bool enabled_ = true;
    std::mutex writeMutex_;
    std::thread readyThread_;
};

} // namespace engine
