/*
 * Checks that records survive the trip to JSON text and back, and what reading does with text that
 * doesn't fit. Each record lists its keys in one Fields template, which ToJson and FromJson both
 * visit, so the two directions can't disagree on names. Two kinds of bad input are kept apart: a
 * single unusable value is skipped and reading still succeeds, while unreadable text fails, logs
 * one line and leaves the record alone.
 */
#include "engine/json/Json.h"

#include "engine/base/Log.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::LogCapture;
using engine::json::FromJson;
using engine::json::ToJson;

// The gap between 0 and 3 shows that the enumerator's number is written, not its position.
enum class Mood { Calm = 0, Wobbly = 3 };

struct Piece {
    std::string kind;
    bool mixed = false;
    template <class V> void Fields(V& v) {
        v("kind", kind);
        v("mixed", mixed);
    }
};

struct Box {
    std::vector<Piece> pieces;
    template <class V> void Fields(V& v) { v("pieces", pieces); }
};

// The initial values differ from what a cleared field would hold ("none" rather than empty, 7
// rather than 0), so a test can tell a kept field from a reset one.
struct Base {
    bool flag = false;
    std::string name = "none";
    int count = 7;
    template <class V> void Fields(V& v) {
        v("flag", flag);
        v("name", name);
        v("count", count);
    }
};

struct Derived : Base {
    float ratio = 0.5f;
    Color tint = Color::White();
    std::shared_ptr<Box> box;
    Mood mood = Mood::Calm;
    template <class V> void Fields(V& v) {
        // Visiting the base first is what puts its keys ahead of the own ones in the text.
        Base::Fields(v);
        v("ratio", ratio);
        v("tint", tint);
        v("box", box);
        v("mood", mood);
    }
};

struct Numbers {
    float f = 0;
    double d = 0;
    std::int64_t big = 0;
    template <class V> void Fields(V& v) {
        v("f", f);
        v("d", d);
        v("big", big);
    }
};

// An empty pointer is written as null, not left out, and the enum as its number 3.
TEST(JsonWriter, WritesTheBaseKeysFirstThenTheOwnKeysInDeclaredOrder) {
    Derived record;
    record.name = "Heart";
    record.mood = Mood::Wobbly;
    EXPECT_EQ(ToJson(record), R"({"flag":false,"name":"Heart","count":7,"ratio":0.5,)"
                              R"("tint":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"box":null,"mood":3})");
}

TEST(JsonWriter, WritesAFloatAsItsShortestText) {
    struct Case {
        float value;
        const char* text;
    };
    // A float has to be formatted as a float: 0.1f widened to double would print as
    // 0.10000000149011612. Whole numbers keep ".0", which marks them as floating point.
    const Case cases[] = {{47.5f, "47.5"}, {0.1f, "0.1"},    {100.0f, "100.0"},
                          {-3.3f, "-3.3"}, {1e-7f, "1e-07"}, {16777216.0f, "16777216.0"}};
    for (const Case& c : cases) {
        Numbers n;
        n.f = c.value;
        EXPECT_EQ(ToJson(n), std::string(R"({"f":)") + c.text + R"(,"d":0.0,"big":0})") << c.text;
    }
}

TEST(JsonWriter, FloatsReadBackBitForBitAcrossTheWholeRange) {
    // Every 104729th bit pattern of the positive finite floats, and their negatives.
    const std::uint32_t lastFinite = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::max());
    // Starting at bit pattern 0 takes in zero and the subnormals; the step gives about 20,000
    // patterns, each tried with both signs.
    for (std::uint64_t bits = 0; bits <= lastFinite; bits += 104729) {
        for (float value : {std::bit_cast<float>(static_cast<std::uint32_t>(bits)),
                            -std::bit_cast<float>(static_cast<std::uint32_t>(bits))}) {
            Numbers written;
            written.f = value;
            Numbers read;
            ASSERT_TRUE(FromJson(ToJson(written), read));
            // Compares bits because == would let -0.0 come back as 0.0 unnoticed.
            ASSERT_EQ(std::bit_cast<std::uint32_t>(read.f), std::bit_cast<std::uint32_t>(value)) << value;
        }
    }
}

// JSON has no text for NaN or infinity. Null has the wrong type for a number, so the reader skips
// it and f keeps the 2.5 it had before.
TEST(JsonWriter, WritesNonFiniteNumbersAsNullAndReadingKeepsTheField) {
    Numbers written;
    written.f = std::numeric_limits<float>::quiet_NaN();
    written.d = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ToJson(written), R"({"f":null,"d":null,"big":0})");
    Numbers read;
    read.f = 2.5f;
    ASSERT_TRUE(FromJson(ToJson(written), read));
    EXPECT_EQ(read.f, 2.5f);
}

// The byte 0xFF can't occur in UTF-8; it comes out as EF BF BD, the replacement character U+FFFD.
TEST(JsonWriter, ReplacesInvalidUtf8InsteadOfFailing) {
    Base record;
    record.name = "ok\xff";
    EXPECT_EQ(ToJson(record), "{\"flag\":false,\"name\":\"ok\xEF\xBF\xBD\",\"count\":7}");
}

TEST(JsonReader, RoundTripsEveryFieldKind) {
    Derived written;
    written.flag = true;
    // The "e" is spelled \x65 because a hex escape takes in every hex digit that follows: "\xBCe"
    // would be read as one oversized escape.
    written.name = "Gl\xC3\xBC\x65 \"quoted\" \\ \xE2\x9C\xA8";
    written.count = -42;
    written.ratio = 33.3f;
    written.tint = Color(0.25f, 0.5f, 0.75f, 0.1f);
    written.box = std::make_shared<Box>(Box{{{"Star", true}, {"Moon", false}}});
    written.mood = Mood::Wobbly;

    Derived read;
    ASSERT_TRUE(FromJson(ToJson(written), read));
    EXPECT_EQ(read.flag, true);
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.count, -42);
    EXPECT_EQ(read.ratio, 33.3f);
    EXPECT_EQ(read.tint, written.tint);
    ASSERT_NE(read.box, nullptr);
    ASSERT_EQ(read.box->pieces.size(), 2u);
    EXPECT_EQ(read.box->pieces[0].kind, "Star");
    EXPECT_TRUE(read.box->pieces[0].mixed);
    EXPECT_EQ(read.box->pieces[1].kind, "Moon");
    EXPECT_EQ(read.mood, Mood::Wobbly);
}

TEST(JsonReader, IgnoresUnknownKeysAndKeepsInitialValuesForMissingOnes) {
    Derived read;
    ASSERT_TRUE(FromJson(R"({"later":{"x":[1,2]},"name":"Star","unknown":5})", read));
    EXPECT_EQ(read.name, "Star");
    EXPECT_EQ(read.flag, false);
    EXPECT_EQ(read.count, 7);
    EXPECT_EQ(read.ratio, 0.5f);
    EXPECT_EQ(read.tint, Color::White());
    EXPECT_EQ(read.box, nullptr);
}

// Values are not converted: 1 is no bool and "8" is no number. A number must also fit its field,
// so 1.5 isn't cut to 1, 4294967296 (2^32) doesn't wrap to 0 in an int, and 1e300 doesn't become
// an infinite float. FromJson still returns true for all of these.
TEST(JsonReader, SkipsAKeyWhoseValueHasTheWrongType) {
    const char* texts[] = {
        R"({"flag":1})",      R"({"flag":"true"})", R"({"name":5})",           R"({"name":null})",
        R"({"count":"8"})",   R"({"count":1.5})",   R"({"count":4294967296})", R"({"count":true})",
        R"({"ratio":"0.7"})", R"({"ratio":1e300})", R"({"tint":"red"})",       R"({"tint":{"r":"1"}})",
        R"({"box":[]})",      R"({"box":5})",       R"({"mood":"Wobbly"})",
    };
    for (const char* text : texts) {
        Derived read;
        // A colour other than the initial white, so that a reset to the default would show up as
        // well as a wrong read.
        read.tint = Color(0.1f, 0.2f, 0.3f, 0.4f);
        ASSERT_TRUE(FromJson(text, read)) << text;
        EXPECT_EQ(read.flag, false) << text;
        EXPECT_EQ(read.name, "none") << text;
        EXPECT_EQ(read.count, 7) << text;
        EXPECT_EQ(read.ratio, 0.5f) << text;
        EXPECT_EQ(read.tint, Color(0.1f, 0.2f, 0.3f, 0.4f)) << text;
        EXPECT_EQ(read.box, nullptr) << text;
        EXPECT_EQ(read.mood, Mood::Calm) << text;
    }
}

// Channels absent from the text keep their value, here 1 for r and b from the initial white.
TEST(JsonReader, ReadsAColourChannelByChannel) {
    Derived read;
    ASSERT_TRUE(FromJson(R"({"tint":{"g":0.5,"a":0,"extra":3}})", read));
    EXPECT_EQ(read.tint, Color(1, 0.5f, 1, 0));
}

TEST(JsonReader, AcceptsAWholeNumberForAFloat) {
    Derived read;
    ASSERT_TRUE(FromJson(R"({"ratio":100})", read));
    EXPECT_EQ(read.ratio, 100.0f);
}

// Null clears a box that is already there, unlike a missing key, which would keep it. An empty
// object makes a box with its initial values.
TEST(JsonReader, KeepsAnAbsentNestedRecordAbsentAndMakesAPresentOne) {
    Derived read;
    ASSERT_TRUE(FromJson(R"({"box":null})", read));
    EXPECT_EQ(read.box, nullptr);

    ASSERT_TRUE(FromJson(R"({"box":{}})", read));
    ASSERT_NE(read.box, nullptr);
    EXPECT_TRUE(read.box->pieces.empty());

    ASSERT_TRUE(FromJson(R"({"box":null})", read));
    EXPECT_EQ(read.box, nullptr);
}

// The reader gives the record a box of its own instead of filling in the existing one, so other
// holders of the pointer see no change.
TEST(JsonReader, NeverWritesThroughANestedRecordThatAnotherOwnerShares) {
    auto shared = std::make_shared<Box>(Box{{{"Star", false}}});
    Derived read;
    read.box = shared;
    ASSERT_TRUE(FromJson(R"({"box":{"pieces":[{"kind":"Moon"}]}})", read));
    EXPECT_EQ(shared->pieces[0].kind, "Star");
    EXPECT_EQ(read.box->pieces[0].kind, "Moon");
}

// Of the five elements, 7, null and "x" are dropped without leaving gaps. The kept ones start from
// fresh initial values: the first has mixed false although the old first element had true.
TEST(JsonReader, ReplacesAListAndLeavesOutElementsOfTheWrongType) {
    Box read;
    read.pieces = {{"Old", true}, {"Older", true}, {"Oldest", true}};
    ASSERT_TRUE(FromJson(R"({"pieces":[{"kind":"Star"},7,null,{"mixed":true},"x"]})", read));
    ASSERT_EQ(read.pieces.size(), 2u);
    EXPECT_EQ(read.pieces[0].kind, "Star");
    EXPECT_FALSE(read.pieces[0].mixed);
    EXPECT_EQ(read.pieces[1].kind, "");
    EXPECT_TRUE(read.pieces[1].mixed);
}

TEST(JsonReader, IgnoresWhatFollowsTheTopLevelObjectOnlyWhenAsked) {
    // The brace and the escaped quote inside the name check that the object's end is found by
    // reading strings properly; stopping at the first "}" would cut the text at "a".
    const std::string padded = std::string(R"({"name":"a}b\"}","count":3})") + "\x05\x05\x05\x05\x05";
    {
        Derived read;
        LogCapture log;
        EXPECT_FALSE(FromJson(padded, read));
        EXPECT_EQ(read.name, "none");
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    Derived read;
    ASSERT_TRUE(FromJson(padded, read, {.ignoreTrailing = true}));
    EXPECT_EQ(read.name, "a}b\"}");
    EXPECT_EQ(read.count, 3);
}

// Even with trailing text ignored these fail, as the object itself is broken, missing or not at
// the top level. In the third text a good name comes before the stray comma and still isn't
// stored, so nothing is written until the whole object has parsed. 1e999 is too large even for a
// double and fails the whole text, although Derived has no key "d".
TEST(JsonReader, KeepsTheRecordAndLogsOneLineOnTextItCannotRead) {
    const char* texts[] = {
        "", "{", R"({"name":"x",})", "nonsense", R"([{"name":"x"}])", "5", R"({"d":1e999})"};
    for (const char* text : texts) {
        Derived read;
        read.name = "kept";
        LogCapture log;
        EXPECT_FALSE(FromJson(text, read, {.ignoreTrailing = true, .what = "the test record"})) << text;
        EXPECT_EQ(read.name, "kept") << text;
        ASSERT_EQ(log.Lines().size(), 1u) << text;
        EXPECT_NE(log.Lines()[0].text.find("the test record"), std::string::npos) << text;
    }
}

TEST(JsonReader, ReadsA64BitIntegerAndSkipsOneBeyondItsRange) {
    Numbers read;
    // 9007199254740993 is 2^53 + 1, which a double can't hold; a detour through one would give
    // ...992. The second number, 2^64 - 1, is past the signed range and leaves the field as it
    // was.
    ASSERT_TRUE(FromJson(R"({"big":9007199254740993})", read));
    EXPECT_EQ(read.big, 9007199254740993);
    ASSERT_TRUE(FromJson(R"({"big":18446744073709551615})", read));
    EXPECT_EQ(read.big, 9007199254740993);
}

TEST(JsonParse, GivesNoneAndAReasonForBadText) {
    std::string error;
    EXPECT_FALSE(engine::json::Parse(R"({"a":})", {}, &error).has_value());
    EXPECT_NE(error.find("byte"), std::string::npos);
    // Parse accepts an array at the top level, which FromJson refuses.
    auto value = engine::json::Parse("[1,2]\x01\x01", {.ignoreTrailing = true});
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->size(), 2u);
}

} // namespace
