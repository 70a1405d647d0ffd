/*
 * Checks a notification scheduler that keeps its schedule in a JSON file and reads time from a
 * clock passed in. The fixture gives every test its own folder and a hand-set time, so due times
 * are exact. Scheduling stores an absolute due time, and Pump shows what is due and moves it on.
 */
#include "engine/services/FileNotificationScheduler.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

class FileNotificationSchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("plimmo-notis-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path File() const { return dir_ / "notifications.json"; }
    // The lambda reads now_ through the fixture at each call, so raising now_ moves time for a
    // scheduler that already exists.
    std::function<int64_t()> Clock() {
        return [this] { return now_; };
    }

    std::filesystem::path dir_;
    int64_t now_ = 1'000'000;
};

TEST_F(FileNotificationSchedulerTest, TheScheduleOutlastsTheProgram) {
    {
        // The inner scope destroys this scheduler before the next one opens the same file, so what
        // the second one knows comes from disk.
        FileNotificationScheduler s(File(), Clock());
        s.ScheduleRepeating({.id = 1, .firstDelayMs = 500, .repeatIntervalMs = 100, .title = "T"});
        s.ScheduleRepeating({.id = 2, .firstDelayMs = 50, .repeatIntervalMs = 100});
        s.Cancel(2);
    }
    FileNotificationScheduler again(File(), Clock());
    ASSERT_EQ(again.Schedule().size(), 1u);
    EXPECT_EQ(again.Schedule().at(1).notification.title, "T");
    EXPECT_EQ(again.Schedule().at(1).nextDueUnixMs, 1'000'500);
}

TEST_F(FileNotificationSchedulerTest, ADueNotificationIsShownOnceAndMovesOnByWholeIntervals) {
    LogCapture log;
    FileNotificationScheduler s(File(), Clock());
    s.ScheduleRepeating({.id = 1, .firstDelayMs = 100, .repeatIntervalMs = 1000, .text = "come back"});
    EXPECT_EQ(s.Pump(), 0);
    now_ += 2500; // three due times passed while asleep: shown once, next due in the future
    EXPECT_EQ(s.Pump(), 1);
    // Due times 1'000'100, 1'001'100 and 1'002'100 lie before now, 1'002'500, so the next one is
    // 1'003'100. It stays on the original grid instead of counting from the pump.
    EXPECT_EQ(s.Schedule().at(1).nextDueUnixMs, 1'000'000 + 100 + 3000);
    EXPECT_EQ(s.Pump(), 0);
    EXPECT_TRUE(log.Contains("come back"));
}

TEST_F(FileNotificationSchedulerTest, AnUnreadableScheduleStartsEmptyWithOneLine) {
    // SetUp leaves no folder behind, and an ofstream does not create one.
    std::filesystem::create_directories(dir_);
    { std::ofstream(File()) << "{not json"; }
    LogCapture log;
    FileNotificationScheduler s(File(), Clock());
    EXPECT_TRUE(s.Schedule().empty());
    EXPECT_EQ(log.Count("unreadable"), 1);
}

} // namespace
} // namespace engine
