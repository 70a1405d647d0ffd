// Starting the app again on the same data folder: what a launch writes to the key-value store.

#include "tests/screens/ScreensWorld.h"

#include <gtest/gtest.h>
#include <memory>

namespace plimmo::test {
namespace {

class RelaunchTest : public ::testing::Test {
protected:
    // One launch of the main scene over the store file: start-up to its end, a few seconds on the
    // landing screen, then quit as the program's shell does (the quit calls, then a save). Returns how
    // many transactions the launch committed.
    int Launch() {
        auto store = std::make_shared<engine::Store>(folder.Path() / "store.db");
        ScreensWorld s(store);
        s.Start({}, false);
        s.RunFrames(180);
        s.world.SendApplicationQuit();
        EXPECT_TRUE(store->Save().ok);
        return store->CommittedSaves();
    }

    engine::test::TempDataFolder folder;
};

// The launch a new user meets until the terms are accepted: home under the terms pop-up. Every
// start-up write (the root's defaults and language, the profile service, the ad managers, the UI
// root's keys) finds its value stored already.
TEST_F(RelaunchTest, ALaunchThatChangesNothingCommitsNoTransaction) {
    EXPECT_GT(Launch(), 0); // the first launch stores its defaults
    EXPECT_EQ(Launch(), 0);
    EXPECT_EQ(Launch(), 0);
}

} // namespace
} // namespace plimmo::test
