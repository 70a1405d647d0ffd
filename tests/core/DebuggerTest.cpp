#include "core/Debugger.h"

#include "core/StringExtensions.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using engine::LogCapture;
using engine::LogLevel;
using plimmo::Debugger;
using plimmo::DebugMode;

class DebuggerTest : public ::testing::Test {
protected:
    void TearDown() override { Debugger::debugMode = initial_; }
    const DebugMode initial_ = Debugger::debugMode;
};

TEST_F(DebuggerTest, StartsInTheBuildsModeNotEditor) {
    EXPECT_EQ(Debugger::debugMode, Debugger::BuildMode());
    EXPECT_NE(Debugger::debugMode, DebugMode::Editor);
#ifdef PLIMMO_RELEASE
    EXPECT_EQ(Debugger::BuildMode(), DebugMode::Release);
#endif
}

TEST_F(DebuggerTest, WritesAtEachLevelUnlessInRelease) {
    struct Case {
        DebugMode mode;
        bool writes;
    };
    for (Case c :
         {Case{DebugMode::Editor, true}, Case{DebugMode::Debug, true}, Case{DebugMode::Release, false}}) {
        Debugger::debugMode = c.mode;
        LogCapture log;
        Debugger::Log("info line");
        Debugger::LogWarning("warning line");
        Debugger::LogError("error line");
        if (!c.writes) {
            EXPECT_TRUE(log.Lines().empty());
            continue;
        }
        ASSERT_EQ(log.Lines().size(), 3u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
        EXPECT_EQ(log.Lines()[0].text, "info line");
        EXPECT_EQ(log.Lines()[1].level, LogLevel::Warning);
        EXPECT_EQ(log.Lines()[2].level, LogLevel::Error);
        EXPECT_EQ(log.Lines()[2].text, "error line");
    }
}

TEST(StringExtensions, UpperCasesOnlyTheFirstCharacter) {
    struct Case {
        const char* input;
        const char* output;
    };
    const Case cases[] = {{"glue", "Glue"},
                          {"borax", "Borax"},
                          {"Water", "Water"},
                          {"a", "A"},
                          {"1st glue", "1st glue"},
                          {"\xC3\xA9lan", "\xC3\x89lan"},
                          {"\xD1\x8F\xD0\xB4", "\xD0\xAF\xD0\xB4"},
                          {"\xFFx", "\xFFx"}};
    for (const Case& c : cases)
        EXPECT_EQ(plimmo::StringExtensions::FirstCharToUpper(c.input), c.output) << c.input;
}

TEST(StringExtensions, RefusesAnEmptyInput) {
    try {
        plimmo::StringExtensions::FirstCharToUpper("");
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "input cannot be empty");
    }
}

} // namespace
