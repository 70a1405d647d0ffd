#pragma once
// The program's command line, parsed:
//   --headless            no window; a fixed frame time of 1/60 s
//   --frames N            stop after N frames (headless default: 120; window: run until closed)
//   --screenshot FILE     save the frame as PNG after the last frame (or after --screenshot-frame N)
//   --screenshot-frame N  the frame after which the screenshot is taken
//   --size WxH            the headless frame size in pixels (default 375x812)
//   --data-dir DIR        the app's data folder (default $XDG_DATA_HOME/plimmo)
//   --set name=value      a setting, over the defaults, the user file and the environment
//   --scene NAME          the scene to open first (default: build index 0)
//   --script FILE         a headless script of touches, clicks, waits and screenshots
// Anything else is kept in `appArguments` for the app (--open NAME, --gallery DIR).

#include "engine/base/Settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct LaunchOptions {
    bool headless = false;
    int frames = -1; // -1: the default of the mode
    std::filesystem::path screenshot;
    int screenshotFrame = -1;
    int width = 375, height = 812;
    std::filesystem::path dataDir;
    std::vector<Settings::Assignment> settings;
    std::string scene;
    std::filesystem::path script;
    std::vector<std::string> appArguments;
    // Render a headless run even without --screenshot or --script (the program saves pictures itself).
    bool renderHeadless = false;

    // None, with `error` set (out), when an option is malformed or lacks its value.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& args, std::string& error);
    int FrameLimit() const { return frames >= 0 ? frames : (headless ? 120 : -1); }
    // The value after an app argument ("--open" -> "Heart"), or none.
    std::optional<std::string> AppArgument(std::string_view name) const;
};

} // namespace engine
