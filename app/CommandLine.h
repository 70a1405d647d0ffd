#pragma once
// CommandLine: the program's command line, read and checked before anything runs. The app adds to the
// engine's options (engine/platform/LaunchOptions.h) and script commands (HeadlessScript.h):
//   --open NAME     open the slime of that shape template once start-up has finished
//   --gallery DIR   open every shape template in turn and save a picture of each as DIR/NAME.png
//   open NAME       (script) the same as --open, at that point of the script
// A usage error is one line and exit status 2 before a frame runs: an unknown option, a missing or
// malformed value, a shape or scene that does not exist, a script that cannot be read or holds a
// command nobody knows.

#include "engine/platform/LaunchOptions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plimmo {

class CommandLine {
public:
    static constexpr int kUsageError = 2;

    engine::LaunchOptions options;
    std::optional<std::string> open; // --open
    std::filesystem::path gallery;   // --gallery; empty for none

    // None, with `error` (out) set to the one line to print, when the command line is unusable.
    static std::optional<CommandLine> Read(const std::vector<std::string>& args, std::string& error);
    // The text --help prints.
    static std::string Usage();
    // The name is a shape template's (what --open and the script's open accept).
    static bool IsShapeName(const std::string& name);

private:
    static bool CheckScript(const std::filesystem::path& file, std::string& error);
    static bool CheckScene(const std::string& name, std::string& error);
};

} // namespace plimmo
