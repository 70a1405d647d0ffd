#pragma once
// The log gate: the app's own log lines go through Debugger and are silenced in release builds.
// All static; the mode is process-wide. The app root copies its scene value into `debugMode` when it
// is made; until then the mode is the build's (Release in a release build, Debug otherwise).
// Components that write to engine::Log directly are not gated.

#include <string_view>

namespace plimmo {

enum class DebugMode { Editor = 0, Debug = 1, Release = 2 };

class Debugger {
public:
    Debugger() = delete;

    // Release in a release build (PLIMMO_RELEASE defined), Debug otherwise.
    static constexpr DebugMode BuildMode() {
#ifdef PLIMMO_RELEASE
        return DebugMode::Release;
#else
        return DebugMode::Debug;
#endif
    }
    static DebugMode debugMode;

    // Each writes to engine::Log at its level unless debugMode is Release.
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};

inline DebugMode Debugger::debugMode = Debugger::BuildMode();

} // namespace plimmo
