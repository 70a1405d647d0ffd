/*
 * Checks how a command line becomes LaunchOptions and how a script's text becomes a list of
 * commands. Both parsers return an empty optional on bad input and put the reason in the error
 * string. Both also let the program add its own words: extra options must be declared to the
 * parser beforehand, while script verbs that aren't built in are simply kept for the program to
 * handle.
 */
#include "engine/platform/LaunchOptions.h"

#include "engine/platform/HeadlessScript.h"
#include "tests/support/TempDataFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace engine {
namespace {

using Args = std::vector<std::string>;

// Each entry holds the option, the placeholder for its value and its help text. The placeholder
// also turns up in messages, as in "--open needs a value (NAME)".
const std::vector<LaunchOptions::Entry> kProgramOptions = {{"--open", "NAME", "open it"},
                                                           {"--gallery", "DIR", "pictures"}};

std::optional<LaunchOptions> Parse(const Args& args, std::string& error) {
    return LaunchOptions::Parse(args, kProgramOptions, error);
}

TEST(LaunchOptions, EngineOptionsAreReadAndTheProgramsKeptWithTheirValues) {
    std::string error;
    auto o =
        Parse({"--headless", "--frames", "30", "--screenshot", "a.png", "--set",
               "backendBaseUrl=http://127.0.0.1:9", "--open", "Heart", "--size", "200x400", "--open", "Star"},
              error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_FALSE(o->help);
    EXPECT_EQ(o->FrameLimit(), 30);
    EXPECT_EQ(o->screenshot, "a.png");
    ASSERT_EQ(o->settings.size(), 1u);
    EXPECT_EQ(o->settings[0].first, "backendBaseUrl");
    EXPECT_EQ(o->AppArgument("--open"), "Star") << "the last one given counts";
    // A declared option that wasn't given reads as nullopt, which is not an error.
    EXPECT_EQ(o->AppArgument("--gallery"), std::nullopt);
    EXPECT_EQ(o->width, 200);
    EXPECT_EQ(o->height, 400);
}

// -1 stands for no limit. A headless run stops after 120 frames by default, but a script lifts
// that default. An explicit --frames wins in every mode, and its 0 is a real limit, not "unset".
TEST(LaunchOptions, TheFrameLimitDependsOnTheMode) {
    struct Case {
        Args args;
        int limit;
    };
    const Case cases[] = {{{"--headless"}, 120},
                          {{}, -1},
                          {{"--headless", "--script", "s.txt"}, -1},
                          {{"--headless", "--script", "s.txt", "--frames", "9"}, 9},
                          {{"--frames", "0"}, 0}};
    for (const Case& c : cases) {
        std::string error;
        auto o = Parse(c.args, error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->FrameLimit(), c.limit) << testing::PrintToString(c.args);
    }
}

TEST(LaunchOptions, UnusableLinesAreRefusedWithOneReason) {
    struct Case {
        Args args;
        const char* reason;
    };
    // Options must match in full, so "--frame" isn't taken as short for "--frames". A value that
    // is itself a known option is refused, so "--open --headless" can't swallow the second option.
    // The last two rows compare the screenshot frame with the effective limit, first the given 60,
    // then the default 120.
    const Case cases[] = {
        {{"--frame", "5"}, "unknown option \"--frame\""},
        {{"Heart"}, "unexpected argument \"Heart\""},
        {{"--frames", "many"}, "--frames needs a whole number"},
        {{"--frames", "-3"}, "--frames needs a whole number"},
        {{"--frames"}, "--frames needs a value"},
        {{"--size", "12"}, "--size needs WIDTHxHEIGHT"},
        {{"--set", "novalue"}, "--set needs name=value"},
        {{"--open"}, "--open needs a value (NAME)"},
        {{"--open", ""}, "--open needs a value (NAME)"},
        {{"--open", "--headless"}, "before the option --headless"},
        {{"--script"}, "--script needs a value"},
        {{"--scene", ""}, "--scene needs a value"},
        {{"--screenshot-frame", "0"}, "--screenshot-frame needs a whole number from 1"},
        {{"--headless", "--frames", "60", "--screenshot-frame", "61"}, "lies past the last frame (60)"},
        {{"--headless", "--screenshot-frame", "121"}, "lies past the last frame (120)"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << testing::PrintToString(c.args);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // The reason must fit on a single line.
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

// Frame 500 is fine because the script removes the default limit of 120. Frame 60 of 60 is fine
// because frames count from 1 and the last one is included.
TEST(LaunchOptions, AScriptMayTakeAScreenshotLaterThanAHeadlessRunWould) {
    std::string error;
    EXPECT_TRUE(Parse({"--headless", "--script", "s.txt", "--screenshot-frame", "500"}, error)) << error;
    EXPECT_TRUE(Parse({"--headless", "--frames", "60", "--screenshot-frame", "60"}, error)) << error;
}

// The usage text joins the engine's options, the program's entries and the script commands, so the
// list samples all three.
TEST(LaunchOptions, HelpListsEveryOptionAndScriptCommand) {
    std::string error;
    auto o = Parse({"--frames", "5", "--help"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->help);
    const std::string usage = LaunchOptions::Usage("plimmo", kProgramOptions, HeadlessScript::Commands());
    for (const char* expected :
         {"--headless", "--frames N", "--screenshot-frame N", "--scene NAME", "--script FILE", "--open NAME",
          "--gallery DIR", "wait N", "drag F X0 Y0 X1 Y1 N", "screenshot FILE", "quit"})
        EXPECT_NE(usage.find(expected), std::string::npos) << expected;
}

TEST(HeadlessScript, CommentsAndBlankLinesAreSkippedAndAppCommandsKept) {
    std::string error;
    auto s = HeadlessScript::Parse("# a test\n\nwait 3\nopen Heart   # the app's command\ndrag 0 1 2 3 4 5\n",
                                   error);
    ASSERT_TRUE(s) << error;
    EXPECT_FALSE(s->finished());
    ASSERT_EQ(s->commands().size(), 3u);
    EXPECT_EQ(s->commands()[1].verb, "open");
    EXPECT_EQ(s->commands()[1].line, 4);
    EXPECT_FALSE(HeadlessScript::IsBuiltIn("open"));
    EXPECT_TRUE(HeadlessScript::IsBuiltIn("drag"));
}

// Arguments of built-in commands are checked while parsing, before anything runs: "x" is no
// number, and screenshot lacks its file.
TEST(HeadlessScript, ABuiltInCommandWithWrongArgumentsNamesItsLine) {
    std::string error;
    EXPECT_FALSE(HeadlessScript::Parse("wait 1\ndown 0 x 4\n", error));
    EXPECT_NE(error.find("line 2"), std::string::npos);
    EXPECT_FALSE(HeadlessScript::Parse("screenshot\n", error));
}

TEST(HeadlessScript, OnlyAReadableFileLoads) {
    test::TempDataFolder temp;
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(temp.Path() / "ok.txt") << "wait 2\n";
    std::string error;
    EXPECT_TRUE(HeadlessScript::Load(temp.Path() / "ok.txt", error)) << error;
    // The second path is the folder itself. On some systems a directory can be opened like a file
    // and only fails on reading, so opening successfully is not proof enough.
    for (const auto& unusable : {temp.Path() / "missing.txt", temp.Path()}) {
        // Cleared so that the message from the previous round can't satisfy the check.
        error.clear();
        EXPECT_FALSE(HeadlessScript::Load(unusable, error)) << unusable;
        EXPECT_NE(error.find("cannot read the script"), std::string::npos) << error;
    }
}

} // namespace
} // namespace engine
