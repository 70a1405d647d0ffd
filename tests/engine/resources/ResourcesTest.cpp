/*
 * Builds small resource trees in a temporary folder and checks how names are resolved against an
 * ordered list of roots. Lookup goes root by root and then by extension, and path checking comes
 * before either. The second half checks where the list of roots comes from: an environment
 * variable, a roots file beside the program, or a share folder next to its bin. The last test uses
 * the real build tree instead of a temporary one.
 */
#include "engine/resources/Resources.h"

#include "engine/base/Log.h"
#include "tests/support/TempDataFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Two roots as the build lays them out: the shipped folder first, the generated one second.
class ResourcesTest : public ::testing::Test {
protected:
    // An ofstream does not create folders, so the parents are made first. The stream is a
    // temporary and closes at the end of its statement, so the text is on disk when the next
    // lookup runs.
    void Put(const fs::path& root, const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    std::vector<std::string> Names(const std::vector<ResourceFile>& files) {
        std::vector<std::string> names;
        for (const auto& f : files)
            names.push_back(f.name);
        return names;
    }

    // Members are initialised in order of declaration, so this must stay above the two paths built
    // from it, and those above the Resources that takes them.
    test::TempDataFolder temp;
    fs::path shipped = temp.Path() / "shipped";
    fs::path generated = temp.Path() / "generated";
    Resources resources{{shipped, generated}};
};

TEST_F(ResourcesTest, TheFirstRootWithAMatchingFileWins) {
    Put(shipped, "Languages/English.json", "shipped");
    Put(generated, "Languages/English.json", "generated");
    Put(generated, "Languages/Arabic.txt", "generated only");
    EXPECT_EQ(resources.LoadText("Languages/English")->text, "shipped");
    auto arabic = resources.LoadText("Languages/Arabic");
    // Asserted before use, because a lookup that finds nothing yields a null result.
    ASSERT_TRUE(arabic);
    EXPECT_EQ(arabic->text, "generated only");
    EXPECT_EQ(arabic->name, "Arabic");
    // Extensions may be given with or without the leading dot.
    EXPECT_EQ(resources.FindFile("Languages/Arabic", {"txt"}), generated / "Languages/Arabic.txt");
}

TEST_F(ResourcesTest, TextTriesJsonThenTxtThenBytesWithinARoot) {
    Put(shipped, "kind.bytes", "bytes");
    Put(shipped, "kind.txt", "txt");
    EXPECT_EQ(resources.LoadText("kind")->text, "txt");
    // The json file is added after a successful load of the same name and wins at once, so an
    // earlier answer must not be remembered.
    Put(shipped, "kind.json", "json");
    EXPECT_EQ(resources.LoadText("kind")->text, "json");
    Put(shipped, "other.png", "not text");
    EXPECT_FALSE(resources.LoadText("other"));
    EXPECT_FALSE(resources.LoadText("missing"));
    Put(shipped, "Templates/PlimmoButton 4.json", "spaced");
    EXPECT_EQ(resources.LoadText("Templates/PlimmoButton 4")->text, "spaced");
}

TEST_F(ResourcesTest, FolderListingsAreOrderedByNameAcrossRoots) {
    Put(shipped, "Sounds/pop.wav", "");
    Put(shipped, "Sounds/Boing.ogg", "");
    Put(generated, "Sounds/drip.wav", "");
    Put(generated, "Sounds/pop.wav", "");
    Put(generated, "Sounds/notes.txt", "");
    Put(generated, "Sounds/deeper/hidden.wav", "");
    auto files = resources.ListFolder("Sounds", {".wav", "ogg"});
    // pop exists in both roots but is listed once, from the shipped one. The listing does not
    // descend into deeper, and notes.txt has the wrong extension.
    EXPECT_EQ(Names(files), (std::vector<std::string>{"Boing", "drip", "pop"}));
    EXPECT_EQ(files[2].path, shipped / "Sounds/pop.wav");
    EXPECT_EQ(files[1].path, generated / "Sounds/drip.wav");
    EXPECT_TRUE(resources.ListFolder("Nothing", {".wav"}).empty());
}

TEST_F(ResourcesTest, RefusesPathsThatCouldLeaveTheRoots) {
    Put(temp.Path(), "secret.json", "outside");
    LogCapture log;
    const char* refused[] = {"../secret", "/secret", "a//b", "./secret", "a/./b", "a\\..\\secret", "a/"};
    for (const char* path : refused) {
        EXPECT_FALSE(Resources::IsValidPath(path)) << path;
        EXPECT_FALSE(resources.LoadText(path)) << path;
    }
    EXPECT_TRUE(resources.ListFolder("..", {".json"}).empty());
    // One entry for each LoadText in the loop plus one for ListFolder, 7 + 1 = 8. IsValidPath
    // itself logs nothing.
    EXPECT_EQ(log.Count("refused the path"), static_cast<int>(std::size(refused)) + 1);
    log.Clear();
    // The refused path is quoted in the log, so its line break must not reach the output, where it
    // would look like a second entry.
    EXPECT_FALSE(resources.LoadText("a/../b\nforged line"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text.find('\n'), std::string::npos);
    EXPECT_TRUE(Resources::IsValidPath("UI/CatButton"));
    // Dots are refused only when they make up a whole segment; inside a longer name they are
    // ordinary characters.
    EXPECT_TRUE(Resources::IsValidPath("a..b/c."));
}

// Program folders as a build tree and an installed tree lay them out.
class DefaultRootsTest : public ::testing::Test {
protected:
    test::TempDataFolder temp;
    // An empty environment keeps variables set on the machine from changing the result.
    const Environment noVariables = Environment::FromMap({});
};

TEST_F(DefaultRootsTest, TheRootsFileBesideTheProgramListsFoldersRelativeToItself) {
    const fs::path program = temp.Path() / "build" / "app";
    fs::create_directories(program);
    std::ofstream(program / Resources::kRootsFileName) << "# written by the build\n../../src/resources\n\n"
                                                       << "/opt/generated\n";
    fs::create_directories(temp.Path() / "build" / "share" / "plimmo"); // not looked at: the file wins
    // The comment and the blank line are skipped. From build/app, ../../src/resources becomes
    // src/resources with the dots resolved, while an absolute entry stays as written. Neither
    // folder is required to exist.
    EXPECT_EQ(Resources::DefaultRoots(noVariables, program),
              (std::vector<fs::path>{temp.Path() / "src" / "resources", "/opt/generated"}));
}

TEST_F(DefaultRootsTest, AnInstalledProgramFindsShareBesideItsBin) {
    fs::create_directories(temp.Path() / "bin");
    fs::create_directories(temp.Path() / "share" / "plimmo");
    EXPECT_EQ(Resources::DefaultRoots(noVariables, temp.Path() / "bin"),
              (std::vector<fs::path>{temp.Path() / "share" / "plimmo"}));
    // The search goes up exactly one level: from bin/deeper it would need bin/share/plimmo, which
    // is not there.
    EXPECT_TRUE(Resources::DefaultRoots(noVariables, temp.Path() / "bin" / "deeper").empty());
    EXPECT_TRUE(Resources::DefaultRoots(noVariables, {}).empty());
}

TEST_F(DefaultRootsTest, TheEnvironmentOverridesWhatLiesBesideTheProgram) {
    fs::create_directories(temp.Path() / "share" / "plimmo");
    auto roots = Resources::DefaultRoots(Environment::FromMap({{"PLIMMO_RESOURCES", "/opt/a::/opt/b:"}}),
                                         temp.Path() / "bin");
    // The value is split at colons and empty pieces are dropped, so the double and the trailing
    // colon add no roots.
    EXPECT_EQ(roots, (std::vector<fs::path>{"/opt/a", "/opt/b"}));
}

TEST(Resources, AProgramOfTheBuildTreeFindsTheShippedAndTheGeneratedResources) {
    EXPECT_TRUE(fs::is_regular_file(Resources::ProgramFolder() / Resources::kRootsFileName));
    // Without a folder argument the search starts from the running program, so this passes only
    // when run from a build tree whose resources have been generated.
    auto roots = Resources::DefaultRoots(Environment::FromMap({}));
    ASSERT_EQ(roots.size(), 2u);
    const Resources resources(roots);
    EXPECT_TRUE(resources.FindFile("settings", {".json"})) << "the shipped resources/";
    EXPECT_FALSE(resources.ListFolder("Sprites", {".png"}).empty()) << "the generated art";
}

} // namespace
} // namespace engine
