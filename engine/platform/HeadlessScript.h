#pragma once
// A script that drives a headless run as a person would: touches, drags, clicks on UI objects by
// path, keys, waits and screenshots. One command a line; '#' starts a comment. Positions are screen
// pixels with the origin at the bottom-left; a finger is a touch id (0 is the mouse's).
//
//   wait 30                     run 30 frames
//   wait-seconds 1.5            run frames until 1.5 s of game time passed
//   down 0 180 400              finger 0 goes down at (180, 400)
//   move 0 220 400              ... moves there
//   up 0 220 400                ... is lifted there
//   drag 0 180 400 260 400 20   down, 20 frames of moves from the first point to the second, up
//   click Canvas/Panel/Button   press and release finger 0 on the centre of that UI object's rect (the
//                               rest of the line is the path, so names may hold spaces)
//   key Escape                  press and release a key (Escape, Return, Space, A, K, X)
//   screenshot shots/one.png    save the last finished frame
//   quit                        stop the run
// Any other command goes to the program's own handler (the app adds "open NAME"); an unknown one
// fails the script.
//
// Each frame, before the frame runs, the script carries out commands up to the next wait.

#include "engine/platform/LaunchOptions.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Application;

class HeadlessScript {
public:
    struct Command {
        int line = 0;
        std::string verb;
        std::vector<std::string> args;
    };
    // Handles a command the script does not know; false when the program does not know it either.
    using AppCommand = std::function<bool(const Command&)>;

    // None, with `error` set (out), when the file is not a readable file or a line is malformed.
    static std::optional<HeadlessScript> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<HeadlessScript> Parse(const std::string& text, std::string& error);
    // The built-in commands, one --help line each.
    static const std::vector<LaunchOptions::Entry>& Commands();
    static bool IsBuiltIn(const std::string& verb);

    // Every command, in order (a program checks its own commands before the run).
    const std::vector<Command>& commands() const { return commands_; }

    void SetAppCommand(AppCommand handler) { appCommand_ = std::move(handler); }
    // Runs the commands due before this frame. False once the script failed.
    bool BeforeFrame(Application& app);
    bool finished() const { return next_ >= commands_.size() && waitFrames_ == 0 && !drag_; }
    bool failed() const { return failed_; }

private:
    struct Drag {
        int finger;
        float x0, y0, x1, y1;
        int frames, done;
    };
    bool Run(Application& app, const Command& c);
    bool Click(Application& app, const Command& c);
    bool Fail(const Command& c, const std::string& why);

    std::vector<Command> commands_;
    size_t next_ = 0;
    int waitFrames_ = 0;
    double waitUntilTime_ = -1;
    std::optional<Drag> drag_;
    bool failed_ = false;
    AppCommand appCommand_;
};

} // namespace engine
