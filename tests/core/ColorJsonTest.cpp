#include "core/ColorJson.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>
#include <optional>

namespace plimmo {
namespace {

using engine::Color;

TEST(ColorJsonTest, ReadsTheFourChannelsAndAMissingOneAsZero) {
    struct Case {
        const char* text;
        Color color;
    };
    const Case cases[] = {
        {R"({"r":1,"g":0,"b":0,"a":1})", Color(1, 0, 0, 1)},
        {R"({"a":0.5,"b":0.25,"g":0.75,"r":0.125})", Color(0.125f, 0.75f, 0.25f, 0.5f)},
        {R"({"r":1,"g":0.5,"b":0})", Color(1, 0.5f, 0, 0)},
        {R"({})", Color::Clear()},
        {R"({"r":"1","g":null,"b":true,"a":1})", Color(0, 0, 0, 1)},
        {R"({"r":1,"g":1,"b":1,"a":1,"name":"white"})", Color::White()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LogCapture log;
        EXPECT_EQ(ColorJson::Read(c.text, "a colour"), c.color);
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(ColorJsonTest, TextThatIsNoJsonObjectIsNoColourWithOneLineNamingIt) {
    for (const char* text : {"{not json", "[1,0,0,1]", "\"red\"", ""}) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        EXPECT_EQ(ColorJson::Read(text, "the colour of a test"), std::nullopt);
        EXPECT_EQ(log.Count("the colour of a test"), 1);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

} // namespace
} // namespace plimmo
