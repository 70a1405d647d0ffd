/*
 * Appends one JSON object per event to the log file, opening and closing it on every call. With
 * collection off, the event is dropped before the clock is read. The readiness check runs its
 * callback on readyThread_, which the destructor and the next check both join.
 */
#include "engine/services/JsonLinesAnalytics.h"

#include "engine/base/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, std::string service,
                                       std::function<int64_t()> nowUnixMs)
    : file_(std::move(file)), service_(std::move(service)), now_(std::move(nowUnixMs)) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (readyThread_.joinable()) readyThread_.join();
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
    if (!enabled_) return;
    nlohmann::ordered_json line{{"time", now_()}, {"service", service_}, {"event", name}};
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) std::visit([&, k = key](const auto& v) { p[k] = v; }, value);
    line["params"] = p;
    std::lock_guard lock(writeMutex_);
    std::error_code ec;
    // Passing ec keeps a failed directory creation from throwing; the stream then fails and the
    // warning below reports it.
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::app);
    out << line.dump() << '\n';
    if (!out) Log::Warning("could not append to the analytics log " + file_.filename().string());
}

void JsonLinesAnalytics::CheckReadyAsync(std::function<void(bool)> onReady) {
    // Assigning over a still joinable std::thread would terminate the program.
    if (readyThread_.joinable()) readyThread_.join();
    readyThread_ = std::thread([cb = std::move(onReady)] { cb(true); });
}

} // namespace engine
