/*
 * Checks that a device id is made once, kept in a file of the data folder and reused until that
 * file is gone or holds something else. The tests call LoadOrCreate repeatedly on one folder and
 * compare the answers, changing the files in between.
 */
#include "engine/files/DeviceId.h"

#include "engine/base/Log.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DeviceId, IsMadeOnceAndSurvivesErasingEverythingElse) {
    test::TempDataFolder temp;
    std::string id = DeviceId::LoadOrCreate(temp.Folder());
    EXPECT_TRUE(DeviceId::IsWellFormed(id)) << id;
    EXPECT_EQ(temp.Folder().ReadText("device-id"), id);

    // Another run, after the store and the pictures were erased.
    ASSERT_TRUE(temp.Folder().WriteText("store.sqlite", "..."));
    ASSERT_TRUE(temp.Folder().WriteText("Prev_1.jpg", "..."));
    for (const auto& name : temp.Folder().List())
        if (name != DeviceId::FileName) temp.Folder().Delete(name);
    // A new DataFolder on the same path, so the id has to come from the disk.
    DataFolder again(temp.Path());
    EXPECT_EQ(DeviceId::LoadOrCreate(again), id);
}

TEST(DeviceId, DeletingItsFileOrSpoilingItMakesANewId) {
    test::TempDataFolder temp;
    std::string first = DeviceId::LoadOrCreate(temp.Folder());
    temp.Folder().Delete("device-id");
    std::string second = DeviceId::LoadOrCreate(temp.Folder());
    EXPECT_NE(second, first);
    EXPECT_TRUE(DeviceId::IsWellFormed(second));

    // A line break after the id is tolerated: the same id comes back and no new one is made.
    ASSERT_TRUE(temp.Folder().WriteText("device-id", second + "\n"));
    EXPECT_EQ(DeviceId::LoadOrCreate(temp.Folder()), second);

    ASSERT_TRUE(temp.Folder().WriteText("device-id", "not an id"));
    LogCapture log;
    std::string third = DeviceId::LoadOrCreate(temp.Folder());
    EXPECT_TRUE(DeviceId::IsWellFormed(third));
    // The new id also replaces the spoiled text on disk, so the next run would find it.
    EXPECT_EQ(temp.Folder().ReadText("device-id"), third);
    EXPECT_EQ(log.Count("holds no id"), 1);
}

TEST(DeviceId, WellFormedIdsAre32LowercaseHexDigits) {
    EXPECT_TRUE(DeviceId::IsWellFormed("0123456789abcdef0123456789abcdef"));
    // The refused ones have capitals, then 31 digits, then a final g.
    EXPECT_FALSE(DeviceId::IsWellFormed("0123456789ABCDEF0123456789abcdef"));
    EXPECT_FALSE(DeviceId::IsWellFormed("0123456789abcdef0123456789abcde"));
    EXPECT_FALSE(DeviceId::IsWellFormed("0123456789abcdef0123456789abcdeg"));
    EXPECT_FALSE(DeviceId::DeviceName().empty());
}

} // namespace
} // namespace engine
