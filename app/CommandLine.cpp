/*
 * Turns the program's arguments into a checked CommandLine, or into one error line and no value.
 * The engine parses first, with the app's own options added to its table; the names it yields are
 * then checked against the shape catalogue, the script commands and the scene registry. The first
 * check that fails fills the error and ends the reading. The table used for parsing also feeds the
 * help text, so an option added there shows up in both.
 */
#include "app/CommandLine.h"

#include "engine/base/Log.h"
#include "engine/platform/HeadlessScript.h"
#include "engine/scene/World.h"
#include "scenes/Scenes.h"
#include "scenes/content/ShapeCatalogue.h"

namespace plimmo {

namespace {

// A gallery ends by itself once every picture is saved; this only bounds a run that never gets there.
constexpr int kGalleryFrameLimit = 1'000'000;

const std::vector<engine::LaunchOptions::Entry>& ProgramOptions() {
    static const std::vector<engine::LaunchOptions::Entry> options = {
        {"--open", "NAME", "open the slime of that shape once start-up has finished"},
        {"--gallery", "DIR", "save a picture of every slime shape as DIR/NAME.png, then stop"},
    };
    return options;
}

// Feeds the help text only. CheckScript tests for "open" by itself and main() carries it out, so a
// new script command has to be added in all three places.
std::vector<engine::LaunchOptions::Entry> ScriptCommands() {
    auto commands = engine::HeadlessScript::Commands();
    commands.push_back({"open", "NAME", "open the slime of that shape, as --open does"});
    return commands;
}

std::string UnknownShape(const std::string& name) {
    return "no slime shape named \"" + name + "\"";
}

} // namespace

std::optional<CommandLine> CommandLine::Read(const std::vector<std::string>& args, std::string& error) {
    auto options = engine::LaunchOptions::Parse(args, ProgramOptions(), error);
    if (!options) return std::nullopt;
    CommandLine line;
    line.options = std::move(*options);
    // Help returns ahead of the name checks, so `--help --open Nope` still gets the help text and
    // not an error about the shape.
    if (line.options.help) return line;
    line.open = line.options.AppArgument("--open");
    if (line.open && !IsShapeName(*line.open)) {
        error = "--open: " + UnknownShape(*line.open);
        return std::nullopt;
    }
    if (auto gallery = line.options.AppArgument("--gallery")) {
        line.gallery = *gallery;
        line.options.renderHeadless = true;
        // Only a negative count is replaced. A count of zero or more stands, so `--gallery DIR
        // --frames 500` stops at 500 even with pictures still to save.
        if (line.options.frames < 0) line.options.frames = kGalleryFrameLimit;
    }
    if (!line.options.script.empty() && !CheckScript(line.options.script, error)) return std::nullopt;
    if (!line.options.scene.empty() && !CheckScene(line.options.scene, error)) return std::nullopt;
    return line;
}

std::string CommandLine::Usage() {
    return engine::LaunchOptions::Usage("plimmo", ProgramOptions(), ScriptCommands());
}

bool CommandLine::IsShapeName(const std::string& name) {
    return ShapeCatalogue::Find(name) != nullptr;
}

bool CommandLine::CheckScript(const std::filesystem::path& file, std::string& error) {
    auto script = engine::HeadlessScript::Load(file, error);
    if (!script) return false;
    for (const auto& c : script->commands()) {
        const std::string where = "script line " + std::to_string(c.line) + ": ";
        // Built-in commands pass on their verb alone, and must be let through before the test
        // below, which would call them unknown.
        if (engine::HeadlessScript::IsBuiltIn(c.verb)) continue;
        if (c.verb != "open") {
            error = where + "unknown command \"" + c.verb + "\"";
            return false;
        }
        if (c.args.size() != 1) {
            error = where + "open needs one shape name";
            return false;
        }
        if (!IsShapeName(c.args[0])) {
            error = where + UnknownShape(c.args[0]);
            return false;
        }
    }
    return true;
}

bool CommandLine::CheckScene(const std::string& name, std::string& error) {
    // Ask the registry the run will use; nothing is built until a frame runs, and none runs here.
    engine::World probe;
    RegisterScenes(probe);
    engine::LogCapture quiet; // the world's own line would be a second one
    probe.LoadScene(name);
    // A load left pending is the sign that the name was found; the probe world is then dropped
    // with the load never carried out.
    if (probe.HasPendingSceneLoad()) return true;
    error = "--scene: no scene named \"" + name + "\"";
    return false;
}

} // namespace plimmo
