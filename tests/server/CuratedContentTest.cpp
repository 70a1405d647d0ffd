#include "server/CuratedContentFile.h"

#include <gtest/gtest.h>

namespace plimmo::server {
namespace {

TEST(CuratedContent, ReadsEachPartThatIsThere) {
    std::string fault;
    auto content = ReadCuratedContent(R"({
        "notifications": [{"start_ms": 4102444800000, "end_ms": 4102531200000, "duration": 2,
                           "message": "coins!", "type": 0}],
        "featured": [{"identifier": "fruits-Kiwi"}],
        "editors_picks": ["7", "12"]})",
                                      fault);
    ASSERT_TRUE(content) << fault;
    ASSERT_TRUE(content->pushWindows);
    EXPECT_EQ((*content->pushWindows)[0].startMs, 4'102'444'800'000)
        << "past 2^32 seconds' worth of milliseconds";
    EXPECT_EQ((*content->pushWindows)[0].duration, 2);
    EXPECT_EQ(*content->featuredItems, std::vector<std::string>{R"({"identifier":"fruits-Kiwi"})"});
    EXPECT_EQ(*content->editorsPicks, (std::vector<std::int64_t>{7, 12}));
    EXPECT_FALSE(content->categories) << "an absent part is left as it is";
}

TEST(CuratedContent, RefusesAFileThatBreaksARule) {
    const char* cases[] = {
        "not json",
        "[]",
        R"({"notifications": [{"duration": 0}]})",
        R"({"notifications": {"duration": 1}})",
        R"({"notifications": [{"start_ms": "soon"}]})",
        R"({"featured": ["Kiwi"]})",
        R"({"editors_picks": [7]})",
        R"({"editors_picks": ["seven"]})",
    };
    for (const char* text : cases) {
        std::string fault;
        EXPECT_FALSE(ReadCuratedContent(text, fault)) << text;
        EXPECT_FALSE(fault.empty()) << text;
    }
}

} // namespace
} // namespace plimmo::server
