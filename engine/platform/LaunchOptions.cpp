/*
 * Parses the command line into LaunchOptions in one pass, with an error text for the first thing
 * that is wrong. Each argument is looked up in the engine's table, then in the program's; flags
 * are set directly, engine values go through ApplyValue, and program values are stored as text for
 * AppArgument. Checks that involve several options wait until all arguments are read, so their
 * order does not matter. The same tables feed Usage, which keeps the help in step with what is
 * accepted.
 */
#include "engine/platform/LaunchOptions.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

// At the fixed 1/60 s frame time this is 2 seconds of game time.
constexpr int kHeadlessFrames = 120;

// An empty value name marks a flag; any other entry consumes the next argument. A new option with
// a value also needs a branch in ApplyValue, which would otherwise accept it and store nothing.
const std::vector<LaunchOptions::Entry>& EngineOptions() {
    static const std::vector<LaunchOptions::Entry> options = {
        {"--headless", "", "no window; a fixed frame time of 1/60 s"},
        {"--frames", "N", "stop after N frames (headless: 120, or when the script ends)"},
        {"--screenshot", "FILE", "save the last frame (or the --screenshot-frame) as PNG"},
        {"--screenshot-frame", "N", "the frame after which the screenshot is taken (1 to --frames)"},
        {"--size", "WxH", "the headless frame size in pixels (default 375x812)"},
        {"--data-dir", "DIR", "the app's data folder (default $XDG_DATA_HOME/plimmo)"},
        {"--set", "NAME=VALUE", "a setting, over the defaults, the user file and the environment"},
        {"--scene", "NAME", "the scene to open first (default: the main scene)"},
        {"--script", "FILE", "a headless script of the commands below, one a line"},
        {"--help", "", "print this and exit"},
    };
    return options;
}

// The pointer refers into `entries`, so it is good only while that vector lives unchanged. Names
// must match in full; there are no abbreviations.
const LaunchOptions::Entry* Named(const std::vector<LaunchOptions::Entry>& entries, const std::string& name) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.name == name; });
    return it == entries.end() ? nullptr : &*it;
}

// Refuses empty text, trailing characters and numbers too large for int. A minus sign is accepted,
// so callers check the range themselves.
bool ParseInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first 'x': "375x812" gives 375 and 812. "0x600" is refused because both sides must
// be above zero. The outputs may already be changed when it returns false.
bool ParseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    return x != std::string::npos && ParseInt(text.substr(0, x), w) && ParseInt(text.substr(x + 1), h) &&
           w > 0 && h > 0;
}

// Sets the field of one engine option that takes a value; false with `error` set when the value is bad.
bool ApplyValue(LaunchOptions& o, const std::string& name, const std::string& value, std::string& error) {
    if (name == "--frames" || name == "--screenshot-frame") {
        int n = 0;
        // A run of 0 frames is allowed, but a screenshot is taken after a frame, so its count
        // starts at 1.
        const int lowest = name == "--frames" ? 0 : 1;
        if (!ParseInt(value, n) || n < lowest) {
            error = name + " needs a whole number from " + std::to_string(lowest) + ", not \"" + value + "\"";
            return false;
        }
        (name == "--frames" ? o.frames : o.screenshotFrame) = n;
    } else if (name == "--size") {
        if (!ParseSize(value, o.width, o.height)) {
            error = "--size needs WIDTHxHEIGHT, not \"" + value + "\"";
            return false;
        }
    } else if (name == "--set") {
        auto assignment = Settings::ParseAssignment(value);
        if (!assignment) {
            error = "--set needs name=value, not \"" + value + "\"";
            return false;
        }
        // Repeated --set options add up in the order given, whereas repeating one of the other
        // options replaces its earlier value.
        o.settings.push_back(*assignment);
    } else if (value.empty()) {
        // Stands after the options that parse their own value and before those that store the text
        // as it is. For the latter an empty field means "not given", so an empty value must not
        // get through.
        error = name + " needs a value, not \"\"";
        return false;
    } else if (name == "--screenshot") {
        o.screenshot = value;
    } else if (name == "--data-dir") {
        o.dataDir = value;
    } else if (name == "--scene") {
        o.scene = value;
    } else if (name == "--script") {
        o.script = value;
    }
    return true;
}

bool CheckTogether(const LaunchOptions& o, std::string& error) {
    // Uses the effective limit, not just --frames. "--headless --screenshot-frame 200" is refused
    // because the default limit is 120, while with a script and no --frames the limit is -1 and
    // nothing can be compared.
    const int limit = o.FrameLimit();
    if (o.screenshotFrame > 0 && limit >= 0 && o.screenshotFrame > limit) {
        error = "--screenshot-frame " + std::to_string(o.screenshotFrame) + " lies past the last frame (" +
                std::to_string(limit) + ")";
        return false;
    }
    return true;
}

void AppendLines(std::string& text, const std::vector<LaunchOptions::Entry>& entries) {
    for (const auto& e : entries) {
        std::string left = "  " + e.name + (e.value.empty() ? "" : " " + e.value);
        // Help texts line up at column 30. "  --screenshot-frame N" is 22 characters and gets 8
        // spaces; an entry longer than 28 gets two spaces and pushes its help to the right.
        left.resize(std::max<size_t>(left.size() + 2, 30), ' ');
        text += left + e.help + "\n";
    }
}

} // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args,
                                                  const std::vector<Entry>& programOptions,
                                                  std::string& error) {
    LaunchOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The engine's table is asked first, so a program option of the same name would never be
        // seen.
        const Entry* engine = Named(EngineOptions(), a);
        const Entry* program = engine ? nullptr : Named(programOptions, a);
        if (!engine && !program) {
            // rfind with position 0 tests only the start of the argument: a leading '-' makes it
            // an unknown option, anything else a stray word.
            error = (a.rfind("-", 0) == 0 ? "unknown option \"" : "unexpected argument \"") + a +
                    "\" (plimmo --help lists the options)";
            return std::nullopt;
        }
        const Entry& option = engine ? *engine : *program;
        // Whatever is not --help sets headless here, so a third flag needs its own case. Program
        // options must name a value, or they would end up here too.
        if (option.value.empty()) { // the engine's two flags
            (a == "--help" ? o.help : o.headless) = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a + " needs a value (" + option.value + ")";
            return std::nullopt;
        }
        // Advancing i consumes the value, so the loop does not read it as an option.
        const std::string& value = args[++i];
        // Catches a forgotten value: in "--scene --headless" the second word would otherwise
        // become the scene name. Only exact option names are caught; "--frames -5" goes on and
        // fails the range check.
        if (Named(EngineOptions(), value) || Named(programOptions, value)) {
            error = a + " needs a value (" + option.value + ") before the option " + value;
            return std::nullopt;
        }
        if (program) {
            if (value.empty()) {
                error = a + " needs a value (" + option.value + "), not \"\"";
                return std::nullopt;
            }
            o.programValues.emplace_back(a, value);
        } else if (!ApplyValue(o, a, value, error)) {
            return std::nullopt;
        }
    }
    // With --help the run will not start, so a mismatch between options does not hide the help. A
    // malformed single option has already been refused above.
    if (!o.help && !CheckTogether(o, error)) return std::nullopt;
    return o;
}

std::string LaunchOptions::Usage(std::string_view program, const std::vector<Entry>& programOptions,
                                 const std::vector<Entry>& scriptCommands) {
    std::string text = "Usage: " + std::string(program) + " [OPTION]...\n\nOptions:\n";
    AppendLines(text, EngineOptions());
    AppendLines(text, programOptions);
    text += "\nHeadless script commands (--script FILE; '#' starts a comment):\n";
    AppendLines(text, scriptCommands);
    return text;
}

// The order decides: an explicit --frames, even 0, beats a script, and a script beats the headless
// default. Callers must treat -1 as no limit.
int LaunchOptions::FrameLimit() const {
    if (frames >= 0) return frames;
    if (!script.empty()) return -1;
    return headless ? kHeadlessFrames : -1;
}

std::optional<std::string> LaunchOptions::AppArgument(std::string_view name) const {
    // Searched from the back so that the last one wins: "--open A --open B" gives B.
    for (auto it = programValues.rbegin(); it != programValues.rend(); ++it)
        if (it->first == name) return it->second;
    return std::nullopt;
}

} // namespace engine
