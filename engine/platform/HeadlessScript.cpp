/*
 * Turns script text into a list of commands, then plays them into Input frame by frame. Parse
 * checks the arguments of the built-in verbs up front, which lets Run index args without checking
 * again. BeforeFrame is meant to be called once per frame: it continues a running drag first, then
 * a frame wait, then a timed wait, and only then takes new commands, until one of them starts a
 * wait or a drag. A failure is latched in failed_, so later calls return false at once.
 */
#include "engine/platform/HeadlessScript.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {

namespace {

// How many numbers each built-in command takes after its verb; -1 for one text argument.
const std::map<std::string, int>& Arity() {
    // Parse and IsBuiltIn both read this table, so a new verb needs an entry here as well as a
    // branch in Run and a help line in Commands().
    static const std::map<std::string, int> arity = {
        {"wait", 1}, {"wait-seconds", 1}, {"down", 3}, {"move", 3},        {"up", 3},
        {"drag", 6}, {"click", -1},       {"key", -1}, {"screenshot", -1}, {"quit", 0}};
    return arity;
}

// The whole word must be a number: "1.5" passes, while "1.5s" stops short of the end and is
// refused, as is an empty word.
bool ToFloat(const std::string& s, float& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Names match exactly, case included, so "escape" gives none. Parse does not check the name; Run
// fails the script when it gets none.
std::optional<Key> KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> keys = {{"Escape", Key::Escape}, {"Return", Key::Return},
                                                    {"Space", Key::Space},   {"A", Key::A},
                                                    {"K", Key::K},           {"X", Key::X}};
    auto it = keys.find(name);
    return it == keys.end() ? std::nullopt : std::optional<Key>(it->second);
}

} // namespace

std::optional<HeadlessScript> HeadlessScript::Load(const std::filesystem::path& file, std::string& error) {
    // The error code overload makes a missing file return false instead of throwing.
    std::error_code ec;
    std::ifstream in(file);
    // A folder opens like a file here but reads as nothing: say so rather than run an empty script.
    if (!std::filesystem::is_regular_file(file, ec) || !in) {
        error = "cannot read the script " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

// Stops at the first malformed line and returns no script at all, so a run never starts on half of
// one. Verbs missing from Arity() pass with whatever arguments they have, since only the program
// can judge them.
std::optional<HeadlessScript> HeadlessScript::Parse(const std::string& text, std::string& error) {
    HeadlessScript script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Cuts from the first '#' wherever it stands, even inside a word, so no argument can
        // contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Command c{number, {}, {}};
        // Blank and comment-only lines make no command but still count, so error messages give the
        // line as seen in the file.
        if (!(words >> c.verb)) continue;
        for (std::string w; words >> w;)
            c.args.push_back(w);
        // The words are joined again with single spaces, so the path reaches the arity check below
        // as one argument. "click Canvas/BackButton 2" becomes {"Canvas/BackButton 2"}. Runs of
        // blanks shrink to one space.
        if (c.verb == "click" && c.args.size() > 1) { // object names may hold spaces ("BackButton 2")
            std::string path = c.args[0];
            for (size_t i = 1; i < c.args.size(); ++i)
                path += " " + c.args[i];
            c.args = {path};
        }
        if (auto a = Arity().find(c.verb); a != Arity().end()) {
            const bool ok =
                a->second < 0 ? c.args.size() == 1 : c.args.size() == static_cast<size_t>(a->second);
            // Only a scratch target for the check: arguments stay text, and Run converts them
            // again when the command is due.
            float f = 0;
            bool numbers = a->second < 0 || std::all_of(c.args.begin(), c.args.end(),
                                                        [&](const std::string& s) { return ToFloat(s, f); });
            if (!ok || !numbers) {
                error =
                    "script line " + std::to_string(number) + ": \"" + c.verb + "\" has the wrong arguments";
                return std::nullopt;
            }
        }
        script.commands_.push_back(std::move(c));
    }
    return script;
}

const std::vector<LaunchOptions::Entry>& HeadlessScript::Commands() {
    static const std::vector<LaunchOptions::Entry> commands = {
        {"wait", "N", "run N frames"},
        {"wait-seconds", "S", "run frames until S seconds of game time passed"},
        {"down", "F X Y", "finger F goes down at (X, Y): pixels from the bottom-left"},
        {"move", "F X Y", "finger F moves there"},
        {"up", "F X Y", "finger F is lifted there"},
        {"drag", "F X0 Y0 X1 Y1 N", "down, N frames of moves to the second point, up"},
        {"click", "PATH", "press and release on the centre of that UI object"},
        {"key", "NAME", "press and release Escape, Return, Space, A, K or X"},
        {"screenshot", "FILE", "save the last finished frame as PNG"},
        {"quit", "", "stop the run"},
    };
    return commands;
}

bool HeadlessScript::IsBuiltIn(const std::string& verb) {
    return Arity().count(verb) > 0;
}

// Returns false so that callers can write "return Fail(...)" and end the run of commands in one
// step.
bool HeadlessScript::Fail(const Command& c, const std::string& why) {
    Log::Error("script line " + std::to_string(c.line) + ": " + why);
    failed_ = true;
    return false;
}

// True means the script is still sound, not that it has more to do. The Input service must be
// registered on the World before the first call.
bool HeadlessScript::BeforeFrame(Application& app) {
    if (failed_) return false;
    Input* input = app.world().Service<Input>();
    if (drag_) {
        Drag& d = *drag_;
        // Counting before dividing makes the last step land exactly on the end point. For "drag 0
        // 180 400 260 400 20" the first call has t = 1/20 and x = 184, the twentieth t = 1 and x =
        // 260.
        ++d.done;
        const float t = static_cast<float>(d.done) / static_cast<float>(d.frames);
        const Vector2 at{d.x0 + (d.x1 - d.x0) * t, d.y0 + (d.y1 - d.y0) * t};
        if (d.done < d.frames) {
            input->FeedTouchMove(d.finger, at);
            return true;
        }
        // The end point is fed as a move before the lift, so the finger has arrived there when it
        // goes up. The next command waits for the following call.
        input->FeedTouchMove(d.finger, at);
        input->FeedTouchUp(d.finger, at);
        drag_.reset();
        return true;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return true;
    }
    // A negative value means no timed wait is active, so it is reset once the time has come.
    if (waitUntilTime_ >= 0) {
        if (app.world().time().timeAsDouble() < waitUntilTime_) return true;
        waitUntilTime_ = -1;
    }
    while (next_ < commands_.size()) {
        // next_ moves on before the command runs, so a command is never carried out twice.
        const Command& c = commands_[next_++];
        if (!Run(app, c)) return false;
        if (waitFrames_ > 0 || waitUntilTime_ >= 0 || drag_) {
            // The frame about to run counts as the first of the wait. "wait 1" drops to 0 here and
            // the next call goes on; "wait 30" leaves 29 more calls to sit out. "wait 0" does not
            // get here, and the loop takes the next command at once.
            if (waitFrames_ > 0) --waitFrames_;
            return true;
        }
    }
    return true;
}

bool HeadlessScript::Run(Application& app, const Command& c) {
    Input* input = app.world().Service<Input>();
    // Parse has already proved that these words are numbers, so the result of ToFloat is not
    // checked. The int casts in the branches below drop any fraction: "wait 2.7" waits 2 frames.
    auto num = [&](size_t i) {
        float f = 0;
        ToFloat(c.args[i], f);
        return f;
    };
    if (c.verb == "wait") {
        waitFrames_ = static_cast<int>(num(0));
    } else if (c.verb == "wait-seconds") {
        waitUntilTime_ = app.world().time().timeAsDouble() + num(0);
    } else if (c.verb == "down") {
        input->FeedTouchDown(static_cast<int>(num(0)), {num(1), num(2)});
    } else if (c.verb == "move") {
        input->FeedTouchMove(static_cast<int>(num(0)), {num(1), num(2)});
    } else if (c.verb == "up") {
        input->FeedTouchUp(static_cast<int>(num(0)), {num(1), num(2)});
    } else if (c.verb == "drag") {
        // At least one frame, since BeforeFrame divides by this count.
        const int frames = std::max(1, static_cast<int>(num(5)));
        drag_ = Drag{static_cast<int>(num(0)), num(1), num(2), num(3), num(4), frames, 0};
        // The finger goes down in this frame; the moves start with the next call.
        input->FeedTouchDown(drag_->finger, {num(1), num(2)});
    } else if (c.verb == "click") {
        return Click(app, c);
    } else if (c.verb == "key") {
        auto key = KeyNamed(c.args[0]);
        if (!key) return Fail(c, "no key named \"" + c.args[0] + "\"");
        input->FeedKey(*key, true);
        input->FeedKey(*key, false);
        waitFrames_ = 1;
    } else if (c.verb == "screenshot") {
        // Commands run ahead of the frame, so the picture shows the frame before this call. Input
        // fed earlier in the same call is not in it yet.
        if (!app.SaveScreenshot(c.args[0])) return Fail(c, "the screenshot could not be saved");
    } else if (c.verb == "quit") {
        app.Quit();
    } else if (!appCommand_ || !appCommand_(c)) {
        // Reached when no handler is set or the handler declines. A misspelt verb therefore shows
        // up only when its turn comes, unless the program went through commands() beforehand.
        return Fail(c, "unknown command \"" + c.verb + "\"");
    }
    return true;
}

// The path is looked up when the command is due, not when the script loads, so the object may be
// created by earlier commands. Finger 0 is used, so a click should not fall between a scripted
// "down 0" and its "up 0".
bool HeadlessScript::Click(Application& app, const Command& c) {
    GameObject* target = app.world().Find(c.args[0]);
    RectTransform* rect = target ? target->GetComponent<RectTransform>() : nullptr;
    if (!rect) return Fail(c, "no active UI object at \"" + c.args[0] + "\"");
    const Rect r = rect->screenRect();
    const Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    Input* input = app.world().Service<Input>();
    input->FeedTouchDown(0, centre);
    input->FeedTouchUp(0, centre);
    waitFrames_ = 2; // down and up are each seen in their own frame
    return true;
}

} // namespace engine
