#include "engine/platform/HeadlessScript.h"
#include "engine/platform/LaunchOptions.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LaunchOptions, FlagsAreReadAndTheRestIsLeftToTheApp) {
    std::string error;
    auto o = LaunchOptions::Parse({"--headless", "--frames", "30", "--screenshot", "a.png", "--set",
                                   "backendBaseUrl=http://127.0.0.1:9", "--open", "Heart", "--size", "200x400"},
                                  error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->FrameLimit(), 30);
    EXPECT_EQ(o->screenshot, "a.png");
    ASSERT_EQ(o->settings.size(), 1u);
    EXPECT_EQ(o->settings[0].first, "backendBaseUrl");
    EXPECT_EQ(o->AppArgument("--open"), "Heart");
    EXPECT_EQ(o->width, 200);
    EXPECT_EQ(o->height, 400);
}

TEST(LaunchOptions, AHeadlessRunStopsBy120FramesAndAWindowRunsOn) {
    std::string error;
    EXPECT_EQ(LaunchOptions::Parse({"--headless"}, error)->FrameLimit(), 120);
    EXPECT_EQ(LaunchOptions::Parse({}, error)->FrameLimit(), -1);
}

TEST(LaunchOptions, MalformedValuesAreRefusedWithAReason) {
    for (std::vector<std::string> args : {std::vector<std::string>{"--frames", "many"}, {"--frames"},
                                          {"--size", "12"}, {"--set", "novalue"}}) {
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(HeadlessScript, CommentsAndBlankLinesAreSkippedAndAppCommandsKept) {
    std::string error;
    auto s = HeadlessScript::Parse("# a test\n\nwait 3\nopen Heart   # the app's command\ndrag 0 1 2 3 4 5\n", error);
    ASSERT_TRUE(s) << error;
    EXPECT_FALSE(s->finished());
}

TEST(HeadlessScript, ABuiltInCommandWithWrongArgumentsNamesItsLine) {
    std::string error;
    EXPECT_FALSE(HeadlessScript::Parse("wait 1\ndown 0 x 4\n", error));
    EXPECT_NE(error.find("line 2"), std::string::npos);
    EXPECT_FALSE(HeadlessScript::Parse("screenshot\n", error));
}

} // namespace
} // namespace engine
