// The fast path for long plain strings reads and writes exactly what engine::json reads and writes.

#include "core/LongStringJson.h"

#include <gtest/gtest.h>
#include <string>

namespace plimmo {
namespace {

using engine::json::Value;

std::string Long(char c, std::size_t n = LongStringJson::kLongString) {
    return std::string(n, c);
}

TEST(LongStringJson, ReadsEveryTextAsTheJsonLibraryDoes) {
    const std::string texts[] = {
        R"({"data":[{"ID":"a","Image":")" + Long('A') + R"("},{"ID":"b","Image":")" + Long('B', 2000) +
            R"("}]})",
        // A long key, a long string with an escape, one with a quote inside, a short one, numbers.
        R"({")" + Long('k') + R"(":")" + Long('x') + R"(\n","q":")" + Long('y') + R"(\"z","n":1.5,"s":"s"})",
        // Long strings in arrays, beside a ':' inside a string and white space around the keys.
        R"([ ")" + Long('1') + R"(" , "a:b" , {"k" : ")" + Long('2') + R"("} ])",
        // A repeated key: the later value wins, as the library has it.
        R"({"k":")" + Long('3') + R"(","k":")" + Long('4') + R"("})",
        // Escaped quotes and backslashes, one after another, before and after a long plain string.
        R"({"e":"a\"b\\\"c\\","k":")" + Long('6') + R"(","f":"\\"})",
        // Non-ASCII stays with the library (it checks UTF-8).
        R"({"k":")" + Long('5') + "\xc3\xa9" + R"("})",
    };
    for (const std::string& text : texts) {
        std::optional<Value> fast = LongStringJson::Parse(text);
        std::optional<Value> plain = engine::json::Parse(text);
        ASSERT_TRUE(plain.has_value());
        ASSERT_TRUE(fast.has_value()) << text.substr(0, 40);
        EXPECT_EQ(*fast, *plain) << text.substr(0, 40);
    }
}

TEST(LongStringJson, RefusesWhatTheLibraryRefusesWithItsReason) {
    const std::string texts[] = {
        R"({"k":")" + Long('a') + R"(")",           // not closed
        R"({"k":")" + Long('a') + R"(" "j":1})",    // a comma missing
        R"({"k":")" + Long('a') + "\x01" + R"("})", // a control character
        R"({"k":")" + Long('a'),                    // a string not closed
    };
    for (const std::string& text : texts) {
        std::string fastWhy, plainWhy;
        EXPECT_FALSE(LongStringJson::Parse(text, &fastWhy).has_value());
        EXPECT_FALSE(engine::json::Parse(text, {}, &plainWhy).has_value());
        EXPECT_EQ(fastWhy, plainWhy);
    }
}

TEST(LongStringJson, WritesTheTextTheLibraryWrites) {
    Value value = Value::parse(R"({"a":"short","b":[1,2.5,true,null]})");
    value["c"] = Long('c');
    value["b"].push_back(Long('d', 3000));
    value["e"] = Long('e') + "\"quoted\"";
    value["f"] = Long('f') + "\n";
    value["g"] = Value::object();
    value["g"][Long('K')] = Long('v');
    const std::string expected = engine::json::detail::Dump(value);
    EXPECT_EQ(LongStringJson::Dump(Value(value)), expected);
}

} // namespace
} // namespace plimmo
