#include "server/BackendLog.h"

#include "engine/base/Log.h"

#include <mutex>

namespace plimmo::server {

namespace {
// The engine log is written from one thread at a time.
std::mutex g_logMutex;
} // namespace

void LogBackendInfo(std::string_view text) {
    std::lock_guard lock(g_logMutex);
    engine::Log::Info(text);
}

void LogBackendError(std::string_view text) {
    std::lock_guard lock(g_logMutex);
    engine::Log::Error(text);
}

} // namespace plimmo::server
