// The plimmo program run from its command line, as a person types it: what a mistake prints and how
// the program ends, and what an open shows.

#include "scenes/content/ShapeCatalogue.h"
#include "tests/app/ProgramPicture.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/TempDataFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace plimmo::test {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// Gives each test its own temporary folder and runs the program inside it. The fixture only names
// the data folder and never creates it, so finding it after a run shows that the program got past
// its checks.
class CommandLineTest : public ::testing::Test {
protected:
    // The program's working folder is the temporary one, so relative names such as "missing.txt"
    // and "." resolve there and not where the tests were started.
    ProgramRun Run(Args args) {
        return ProgramRun::Start({.program = PLIMMO_PROGRAM,
                                  .args = std::move(args),
                                  .folder = temp.Path(),
                                  .set = {{"PLIMMO_AUDIO", "silent"}}});
    }
    // Each call overwrites the same file. The unnamed stream closes at the end of its statement,
    // so the text is on file before the program reads it.
    fs::path Script(const std::string& text) {
        const fs::path file = temp.Path() / "script.txt";
        std::ofstream(file) << text;
        return file;
    }

    // Must stay declared before data, whose initializer calls temp.Path(): members are initialized
    // in the order of declaration.
    engine::test::TempDataFolder temp;
    const fs::path data = temp.Path() / "data";
};

TEST_F(CommandLineTest, AMistakeIsOneLineAndExitStatus2BeforeAnythingRuns) {
    struct Case {
        Args args;
        const char* line;
    };
    // "--frame" is refused although "--frames" exists, so options are not matched by their
    // beginnings. In "--open --headless" the second word is not swallowed as the shape name, and
    // screenshot frame 90 fails because the run has only 60 frames.
    const Case cases[] = {
        {{"--frame", "5"}, "plimmo: unknown option \"--frame\" (plimmo --help lists the options)"},
        {{"--headless", "Heart"}, "plimmo: unexpected argument \"Heart\" (plimmo --help lists the options)"},
        {{"--scene", "nosuch"}, "plimmo: --scene: no scene named \"nosuch\""},
        {{"--headless", "--open"}, "plimmo: --open needs a value (NAME)"},
        {{"--open", "--headless"}, "plimmo: --open needs a value (NAME) before the option --headless"},
        {{"--open", "nosuch"}, "plimmo: --open: no slime shape named \"nosuch\""},
        {{"--open", "Image.FromGallery"}, "plimmo: --open: no slime shape named \"Image.FromGallery\""},
        {{"--open", "CreateScreenShot"}, "plimmo: --open: no slime shape named \"CreateScreenShot\""},
        {{"--open", "App.Language"}, "plimmo: --open: no slime shape named \"App.Language\""},
        {{"--script"}, "plimmo: --script needs a value (FILE)"},
        {{"--script", "missing.txt"}, "plimmo: cannot read the script missing.txt"},
        {{"--script", "."}, "plimmo: cannot read the script ."},
        {{"--headless", "--frames", "60", "--screenshot-frame", "90"},
         "plimmo: --screenshot-frame 90 lies past the last frame (60)"},
        {{"--frames", "many"}, "plimmo: --frames needs a whole number from 0, not \"many\""},
    };
    for (const Case& c : cases) {
        // The data folder goes in front because some cases depend on what ends the line: with
        // {"--script"} the program gets "--data-dir DIR --script", and anything appended would be
        // taken as the missing value.
        Args args = {"--data-dir", data.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramRun run = Run(args);
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(run.status, 2);
        // Comparing the whole list also fails a run that prints the right line plus another one.
        EXPECT_EQ(run.ErrorLines(), std::vector<std::string>{c.line});
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(fs::exists(data)) << "the run started";
    }
}

TEST_F(CommandLineTest, AScriptIsCheckedWholeBeforeItRuns) {
    struct Case {
        const char* script;
        const char* line;
    };
    const Case cases[] = {
        {"wait 5\nopen nosuch\n", "plimmo: script line 2: no slime shape named \"nosuch\""},
        {"open Image.FromGallery\n", "plimmo: script line 1: no slime shape named \"Image.FromGallery\""},
        {"wait 5\n\nfly away\n", "plimmo: script line 3: unknown command \"fly\""},
        {"open\n", "plimmo: script line 1: open needs one shape name"},
        {"wait soon\n", "plimmo: script line 1: \"wait\" has the wrong arguments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const ProgramRun run =
            Run({"--headless", "--script", Script(c.script).string(), "--data-dir", data.string()});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.ErrorLines(), std::vector<std::string>{c.line});
        EXPECT_FALSE(fs::exists(data)) << "the run started";
    }
}

TEST_F(CommandLineTest, HelpPrintsTheOptionsAndTheScriptCommands) {
    const ProgramRun run = Run({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Searches for substrings, so the order and the wording around them may change freely.
    for (const char* expected :
         {"--headless", "--frames N", "--screenshot FILE", "--scene NAME", "--data-dir DIR", "--open NAME",
          "--gallery DIR", "click PATH", "wait N", "open NAME"})
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected;
}

// Fresh data folder: the terms card is up, as on a first launch. Both ways to open must end with the
// slime on the in-game screen, not under home or the card.
TEST_F(CommandLineTest, AnOpenedSlimeIsInTheMiddleOfThePicture) {
    // The catalogue's base colour is what the picture is measured against below, so a recoloured
    // heart needs no change here.
    const ShapeEntry* heart = ShapeCatalogue::Find("Heart");
    ASSERT_NE(heart, nullptr);
    const fs::path shot = temp.Path() / "shot.png";
    // The first way lets the options take the picture in a 60-frame run; the second does the same
    // from a script, which waits 60 and then takes the picture itself.
    const Args ways[] = {
        {"--open", "Heart", "--frames", "60", "--screenshot", shot.string()},
        {"--script", Script("open Heart\nwait 60\nscreenshot " + shot.string() + "\n").string()},
    };
    for (const Args& way : ways) {
        SCOPED_TRACE(testing::PrintToString(way));
        // Both ways share these paths. Clearing the data folder makes the second run a first
        // launch again, and removing the picture keeps the first run's image from passing for the
        // second's.
        fs::remove_all(data);
        fs::remove(shot);
        Args args = {"--headless", "--data-dir", data.string()};
        args.insert(args.end(), way.begin(), way.end());
        const ProgramRun run = Run(args);
        ASSERT_EQ(run.status, 0) << run.err;
        auto picture = ProgramPicture::Load(shot);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->CentreIsOfColour(heart->baseColor)) << "the heart is not on screen";
    }
}

// The counterpart of the test above: the same 60 frames with nothing opened. If the home screen's
// centre already had the heart's colour, that test would pass without any slime on screen.
TEST_F(CommandLineTest, TheHomeScreenIsNotTakenForTheHeart) {
    const fs::path shot = temp.Path() / "home.png";
    const ProgramRun run =
        Run({"--headless", "--frames", "60", "--screenshot", shot.string(), "--data-dir", data.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    auto picture = ProgramPicture::Load(shot);
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->CentreIsOfColour(ShapeCatalogue::Find("Heart")->baseColor));
}

} // namespace
} // namespace plimmo::test
