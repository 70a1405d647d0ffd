// The build installed into a fresh prefix, then the installed program started from another folder, as
// another user when the test may switch users: it must find everything it ships under share/plimmo,
// with nothing of the build tree or the source tree to lean on.

#include "scenes/content/ShapeCatalogue.h"
#include "tests/app/ProgramPicture.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plimmo::test {
namespace {

namespace fs = std::filesystem;

constexpr int kNobody = 65534;

TEST(Install, TheInstalledProgramRunsFromAnyFolderWithItsSharedResources) {
    engine::test::TempDataFolder temp;
    const fs::path prefix = temp.Path() / "prefix";
    const ProgramRun install = ProgramRun::Start(
        {.program = PLIMMO_CMAKE, .args = {"--install", PLIMMO_BUILD_DIR, "--prefix", prefix.string()}});
    ASSERT_EQ(install.status, 0) << install.out << install.err;

    const fs::path share = prefix / "share" / "plimmo";
    EXPECT_TRUE(fs::is_regular_file(prefix / "bin" / "plimmo"));
    EXPECT_TRUE(fs::is_regular_file(share / "settings.json")) << "the shipped resources";
    EXPECT_TRUE(fs::is_regular_file(share / "Sprites" / "Coin.png")) << "the generated art";
    EXPECT_TRUE(fs::is_regular_file(share / "Sfx" / "Click.wav")) << "the generated sounds";
    for (const auto& entry : fs::recursive_directory_iterator(prefix)) {
        EXPECT_NE(entry.path().filename(), "plimmo-resource-roots.txt") << "a build-tree file was installed";
        EXPECT_NE(entry.path().extension(), ".stamp") << entry.path();
    }

    // Another user needs to reach the prefix and write its own folder.
    const fs::path home = temp.Path() / "home";
    fs::create_directories(home);
    fs::permissions(temp.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(home, fs::perms::all);
    const ProgramRun run = ProgramRun::Start({
        .program = prefix / "bin" / "plimmo",
        .args = {"--headless", "--open", "Heart", "--frames", "60", "--screenshot", "shot.png", "--data-dir",
                 "data"},
        .folder = home,
        .set = {{"PLIMMO_AUDIO", "silent"},
                {"HOME", home.string()},
                {"XDG_CONFIG_HOME", home.string()},
                {"XDG_CACHE_HOME", home.string()}},
        .unset = {"PLIMMO_RESOURCES"},
        .asUser = kNobody,
    });
    ASSERT_EQ(run.status, 0) << run.err;
    for (const auto& line : run.ErrorLines()) {
        EXPECT_EQ(line.rfind("[error]", 0), std::string::npos) << line;
        EXPECT_EQ(line.find("resource"), std::string::npos) << line; // nothing missing from share/plimmo
    }
    auto picture = ProgramPicture::Load(home / "shot.png");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->CentreIsOfColour(ShapeCatalogue::Find("Heart")->baseColor));
    struct stat store {};
    ASSERT_EQ(stat((home / "data" / "store.db").c_str(), &store), 0);
    if (geteuid() == 0) {
        EXPECT_EQ(store.st_uid, static_cast<uid_t>(kNobody)) << "the run was not another user's";
    }
}

} // namespace
} // namespace plimmo::test
