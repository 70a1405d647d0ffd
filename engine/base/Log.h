#pragma once
// The engine log: one line per message, with a level, to standard error.
// Tests capture lines with LogCapture instead of printing them.
//
//   engine::Log::Error("couldnt find background");
//   engine::LogCapture capture;   // from here until it ends, lines are kept, not printed
//   EXPECT_TRUE(capture.Contains("couldnt find background"));

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);
};

// While alive, every log line is kept here and not printed. Captures nest: the newest one gets the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // True when a kept line contains the text.
    bool Contains(std::string_view text) const;
    // How many kept lines contain the text.
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
    LogCapture* previous_ = nullptr;
};

} // namespace engine
