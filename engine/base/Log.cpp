/*
 * Routes each message to standard error or, while a capture lives, into that capture's own list of
 * lines. Captures form a stack linked through previous_, so they must end in the reverse order of
 * their making.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {

namespace {
// The innermost live capture; lines go there instead of standard error.
LogCapture* g_capture = nullptr;

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "info";
}
} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (g_capture) {
        g_capture->lines_.push_back({level, std::string(text)});
        return;
    }
    // The precision passes the length because a string_view need not end in a null byte.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }

LogCapture::~LogCapture() { g_capture = previous_; }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos) ++n;
    return n;
}

} // namespace engine
