/*
 * Checks a folder of flat files: which names it accepts, what its calls do on success and failure,
 * and which file addresses it reads back. Tests that touch the disk work in their own
 * TempDataFolder and reach it through its DataFolder. RawListing looks at the real directory
 * instead, so that leftovers hidden from DataFolder::List still show. LogCapture counts the lines
 * that refusals and failures leave.
 */
#include "engine/files/DataFolder.h"

#include "engine/base/Log.h"
#include "tests/support/TempDataFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Every entry of the folder, hidden and temporary ones included.
std::vector<std::string> RawListing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator promises no order, so the names are sorted before a test compares them.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DataFolder, AcceptsNamesThatStayInTheFolderSlimeIdsIncluded) {
    // One leading slash is tolerated, so "/Prev_3.jpg" passes while "//a" and "/.." do not. A dot
    // is refused only at the start, which makes "a.." an ordinary name. The name with a zero byte
    // is built with its length, since a plain literal would end at the zero and test just "a". The
    // longest accepted name has 250 bytes.
    const std::pair<std::string, bool> names[] = {
        {"Prev_3.jpg", true},
        {"/Prev_3.jpg", true},
        {"device-id", true},
        {"5f2b-AZ_09", true},
        {"a.PNG1", true},
        {"/7-Star-47.5-3-4-2027 9-05-00 AM", true},
        {"a.b.c", true},
        {"a b", true},
        {"a..", true},
        {"", false},
        {"/", false},
        {".", false},
        {"..", false},
        {"/..", false},
        {"../x", false},
        {"a/b", false},
        {"a/..", false},
        {"//a", false},
        {".hidden", false},
        {"a\\b", false},
        {"a\tb", false},
        {"a\nb", false},
        {"a\x7f", false},
        {"caf\xc3\xa9", false},
        {std::string("a\0b", 3), false},
        {std::string(250, 'x'), true},
        {std::string(251, 'x'), false},
    };
    for (const auto& [name, safe] : names)
        EXPECT_EQ(DataFolder::IsSafeFileName(name), safe) << '"' << name << '"';
    // IsSafeName is stricter than IsSafeFileName: the dot, the leading slash and the space that
    // pass above are refused here.
    EXPECT_TRUE(DataFolder::IsSafeName("srv-123_abc"));
    for (const char* notAnId : {"Prev_3.jpg", "/a", "", "a b", "x/../y"})
        EXPECT_FALSE(DataFolder::IsSafeName(notAnId)) << notAnId;
}

TEST(DataFolder, RefusesUnsafeNamesInEveryCallWithOneLogLine) {
    test::TempDataFolder temp;
    DataFolder& data = temp.Folder();
    LogCapture log;
    EXPECT_FALSE(data.WriteText("../escape", "x"));
    EXPECT_FALSE(data.Read("../escape"));
    EXPECT_FALSE(data.Exists("a/b"));
    EXPECT_FALSE(data.Delete(".."));
    // a.jpg does not exist, yet the line logged is a refusal and not "nothing to move", so the
    // names are checked before the disk is.
    EXPECT_FALSE(data.Move("a.jpg", "../b.jpg"));
    EXPECT_FALSE(data.FileUrl(".hidden"));
    EXPECT_FALSE(data.PathOf("x\ny"));
    EXPECT_EQ(log.Count("refused"), 7);
    EXPECT_EQ(log.Lines().size(), 7u);
    EXPECT_FALSE(log.Contains("x\ny")) << "a name from outside must stay on one line";
    EXPECT_FALSE(fs::exists(temp.Path().parent_path() / "escape"));
    EXPECT_TRUE(RawListing(temp.Path()).empty());
}

TEST(DataFolder, WritesReplaceTheWholeFileAndLeaveNoTemporaryFile) {
    test::TempDataFolder temp;
    DataFolder& data = temp.Folder();
    // Far longer than the next content, so old bytes would remain visible if a write did not
    // replace the whole file. The next call also shows that both spellings mean one file.
    ASSERT_TRUE(data.Write("Prev_3.jpg", Bytes(std::string(10000, 'a'))));
    ASSERT_TRUE(data.Write("/Prev_3.jpg", Bytes("short")));
    EXPECT_EQ(data.ReadText("Prev_3.jpg"), "short");
    EXPECT_EQ(RawListing(temp.Path()), std::vector<std::string>{"Prev_3.jpg"});
    ASSERT_TRUE(data.Write("empty", {}));
    // An empty file reads as an empty vector, which is distinct from the missing value that Read
    // gives for a file that is not there.
    EXPECT_EQ(data.Read("empty"), std::vector<std::uint8_t>{});
}

TEST(DataFolder, TheFolderIsMadeByTheFirstWrite) {
    test::TempDataFolder temp;
    // Neither level exists yet. Listing and reading must cope with that, and the first write
    // creates both.
    DataFolder nested(temp.Path() / "deeper" / "plimmo");
    EXPECT_TRUE(nested.List().empty());
    EXPECT_FALSE(nested.Read("a"));
    ASSERT_TRUE(nested.WriteText("a", "1"));
    EXPECT_EQ(nested.ReadText("a"), "1");
}

TEST(DataFolder, AFailedWriteReportsItselfAndKeepsTheOldContent) {
    test::TempDataFolder temp;
    ASSERT_TRUE(temp.Folder().WriteText("keep", "old"));
    // A folder where the file should be makes the rename fail.
    fs::create_directory(temp.Path() / "blocked");
    LogCapture log;
    EXPECT_FALSE(temp.Folder().WriteText("blocked", "new"));
    EXPECT_EQ(log.Count("cannot write"), 1);
    EXPECT_EQ(temp.Folder().ReadText("keep"), "old");
    // The directory still stands under its name, and the failed write left no temporary file
    // beside it.
    EXPECT_EQ(RawListing(temp.Path()), (std::vector<std::string>{"blocked", "keep"}));

    // A plain file in the middle of the path stops the folder from being created, whatever the
    // permissions of the user running the test.
    std::ofstream(temp.Path() / "plain-file") << "x";
    DataFolder underAFile(temp.Path() / "plain-file" / "plimmo");
    EXPECT_FALSE(underAFile.WriteText("a", "b"));
    EXPECT_EQ(log.Count("cannot create the folder"), 1);
}

TEST(DataFolder, ListsDeletesAndMovesFilesByName) {
    test::TempDataFolder temp;
    DataFolder& data = temp.Folder();
    for (const char* name : {"b.jpg", "a-1", "C.png"})
        ASSERT_TRUE(data.WriteText(name, name));
    // This file, the hidden one and the directory exist on disk but must stay out of List.
    std::ofstream(temp.Path() / "not\\safe.txt") << "x";
    std::ofstream(temp.Path() / ".hidden") << "x";
    fs::create_directory(temp.Path() / "folder");
    // The order is by byte value, so the capital C comes before the small letters.
    EXPECT_EQ(data.List(), (std::vector<std::string>{"C.png", "a-1", "b.jpg"}));

    ASSERT_TRUE(data.Move("b.jpg", "srv-42.jpg"));
    EXPECT_FALSE(data.Exists("b.jpg"));
    EXPECT_EQ(data.ReadText("srv-42.jpg"), "b.jpg");
    // Moving onto a name that exists replaces that file.
    ASSERT_TRUE(data.Move("a-1", "C.png"));
    EXPECT_EQ(data.ReadText("C.png"), "a-1");

    LogCapture log;
    EXPECT_FALSE(data.Move("missing", "x"));
    EXPECT_EQ(log.Count("nothing to move"), 1);
    EXPECT_TRUE(data.Delete("C.png"));
    // The file is already gone, and deleting it again still counts as success.
    EXPECT_TRUE(data.Delete("C.png"));
    EXPECT_EQ(data.List(), std::vector<std::string>{"srv-42.jpg"});
}

TEST(DataFolder, FileAddressesReadOnlyFilesDirectlyInTheFolder) {
    test::TempDataFolder temp;
    DataFolder& data = temp.Folder();
    ASSERT_TRUE(data.WriteText("Prev_3.jpg", "jpeg"));
    auto url = data.FileUrl("/Prev_3.jpg");
    ASSERT_TRUE(url);
    EXPECT_EQ(*url, "file://" + (temp.Path() / "Prev_3.jpg").string());
    EXPECT_EQ(data.ReadFileUrl(*url), Bytes("jpeg"));
    // The root joined to "/Prev_3.jpg" by hand doubles the slash.
    EXPECT_EQ(data.ReadFileUrl("file://" + temp.Path().string() + "//Prev_3.jpg"), Bytes("jpeg"));

    // As text, this path starts with the folder's own path, so a check of the bare prefix would
    // let it through.
    std::ofstream(temp.Path().string() + "-sibling") << "secret";
    // Besides the sibling, the list holds a climb with "..", the folder itself with and without a
    // slash, another scheme and a path with no scheme.
    const std::string refused[] = {
        "file:///etc/passwd",
        "file://" + temp.Path().string() + "/../" + temp.Path().filename().string() + "-sibling",
        "file://" + temp.Path().string() + "-sibling",
        "file://" + temp.Path().string(),
        "file://" + temp.Path().string() + "/",
        "http://" + temp.Path().string() + "/Prev_3.jpg",
        temp.Path().string() + "/Prev_3.jpg",
    };
    LogCapture log;
    for (const auto& address : refused)
        EXPECT_FALSE(data.ReadFileUrl(address)) << address;
    EXPECT_EQ(log.Count("refused the address"), static_cast<int>(std::size(refused)));
    // The sibling lies beside the temporary folder, not in it, so it is removed by hand.
    fs::remove(temp.Path().string() + "-sibling");
}

TEST(DataFolder, TheDefaultRootFollowsXdgDataHomeThenHome) {
    EXPECT_EQ(
        DataFolder::DefaultRoot(Environment::FromMap({{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/u"}})),
        fs::path("/x/data/plimmo"));
    // An empty variable counts as unset, so HOME decides.
    EXPECT_EQ(DataFolder::DefaultRoot(Environment::FromMap({{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}})),
              fs::path("/home/u/.local/share/plimmo"));
    // A relative XDG_DATA_HOME is invalid and ignored.
    EXPECT_EQ(DataFolder::DefaultRoot(Environment::FromMap({{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/u"}})),
              fs::path("/home/u/.local/share/plimmo"));
    // fs::path compares "/tmp/x/" and "/tmp/x" as different, so this shows that the root drops its
    // trailing slash.
    EXPECT_EQ(DataFolder(fs::path("/tmp/x/")).Root(), fs::path("/tmp/x"));
}

} // namespace
} // namespace engine
