/*
 * Forwards messages to the engine log at the matching level, reading debugMode on each call, so a
 * changed mode applies from the next message.
 */
#include "core/Debugger.h"

#include "engine/base/Log.h"

namespace plimmo {

void Debugger::Log(std::string_view message) {
    if (debugMode != DebugMode::Release) engine::Log::Info(message);
}

void Debugger::LogWarning(std::string_view message) {
    if (debugMode != DebugMode::Release) engine::Log::Warning(message);
}

void Debugger::LogError(std::string_view message) {
    if (debugMode != DebugMode::Release) engine::Log::Error(message);
}

} // namespace plimmo
