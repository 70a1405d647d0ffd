#pragma once
// The program's command line, parsed. The engine's options:
//   --headless            no window; a fixed frame time of 1/60 s
//   --frames N            stop after N frames (headless default: 120, or until the script ends; a window
//                         runs until closed)
//   --screenshot FILE     save the frame as PNG after the last frame (or after --screenshot-frame N)
//   --screenshot-frame N  the frame after which the screenshot is taken, 1 to the frame limit
//   --size WxH            the headless frame size in pixels (default 375x812)
//   --data-dir DIR        the app's data folder (default $XDG_DATA_HOME/plimmo)
//   --set name=value      a setting, over the defaults, the user file and the environment
//   --scene NAME          the scene to open first (default: build index 0)
//   --script FILE         a headless script of touches, clicks, waits and screenshots (HeadlessScript.h)
//   --help                print the options and the script commands, and exit
// The program adds its own options, each with one value (--open NAME); anything else is refused, so a
// typo never starts a run.

#include "engine/base/Settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct LaunchOptions {
    // One line of --help: an option with the name of its value ("" for a flag), or a script command.
    struct Entry {
        std::string name;  // "--open", or the script verb "open"
        std::string value; // "NAME"
        std::string help;
    };

    bool help = false;
    bool headless = false;
    int frames = -1; // -1: the default of the mode
    std::filesystem::path screenshot;
    int screenshotFrame = -1;
    int width = 375, height = 812;
    std::filesystem::path dataDir;
    std::vector<Settings::Assignment> settings;
    std::string scene;
    std::filesystem::path script;
    // The program's own options with their values, in the order given ("--open", "Heart").
    std::vector<std::pair<std::string, std::string>> programValues;
    // Render a headless run even without --screenshot or --script (the program saves pictures itself).
    bool renderHeadless = false;

    // None, with `error` set (out), when an option is neither the engine's nor one of `programOptions`,
    // lacks its value or has a malformed one, or when the screenshot frame lies past the frame limit.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args,
                                              const std::vector<Entry>& programOptions, std::string& error);
    // The text of --help: the engine's options and `programOptions`, then the headless script's commands
    // and `scriptCommands`.
    static std::string Usage(std::string_view program, const std::vector<Entry>& programOptions,
                             const std::vector<Entry>& scriptCommands);

    // The last frame of the run: --frames when given; else none (-1) for a script, which runs until it
    // ends, 120 for a headless run and none for a window.
    int FrameLimit() const;
    // The value of the program's option given last ("--open" -> "Heart"), or none.
    std::optional<std::string> AppArgument(std::string_view name) const;
};

} // namespace engine
