// The text layer's own helpers: UTF-8 decoding and the bounded cache.

#include "engine/ui/text/detail/LruCache.h"
#include "engine/ui/text/detail/Utf8.h"

#include <gtest/gtest.h>
#include <string>

namespace engine::detail {
namespace {

TEST(Utf8Test, DecodesValidTextAndReplacesWhatIsNotUtf8) {
    struct Case {
        std::string bytes;
        std::u32string chars;
    };
    const Case cases[] = {
        {"", U""},
        {"abc", U"abc"},
        {"\xD8\xB9", U"\u0639"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"},                   // a byte that starts nothing
        {"\x80\x80", U"\uFFFD\uFFFD"},   // stray continuation bytes
        {"\xC0\xAF", U"\uFFFD\uFFFD"},   // overlong lead byte
        {"\xE0\x80\xAF", U"\uFFFD"},     // overlong three-byte form
        {"\xED\xA0\x80", U"\uFFFD"},     // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"}, // past U+10FFFF
        {"\xE2\x82", U"\uFFFD\uFFFD"},   // cut off at the end
        {"\xE2\x82"
         "a",
         U"\uFFFD\uFFFDa"}, // cut off by an ASCII byte
    };
    for (const Case& c : cases) {
        DecodedText decoded = DecodeUtf8(c.bytes);
        EXPECT_EQ(decoded.chars, c.chars) << "bytes of length " << c.bytes.size();
        ASSERT_EQ(decoded.byteOffsets.size(), decoded.chars.size() + 1);
        EXPECT_EQ(decoded.byteOffsets.back(), static_cast<int>(c.bytes.size()));
    }
}

TEST(Utf8Test, RecordsWhereEachCodePointStarts) {
    DecodedText decoded = DecodeUtf8("a\xD8\xB9\xE2\x82\xAC"
                                     "b");
    EXPECT_EQ(decoded.byteOffsets, (std::vector<int>{0, 1, 3, 6, 7}));
}

TEST(LruCacheTest, ForgetsTheLeastRecentlyUsedEntryWhenFull) {
    LruCache<std::string, int> cache(2);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    ASSERT_NE(cache.Find("a"), nullptr); // a is now the most recent
    cache.Insert("c", 3);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Find("b"), nullptr);
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
    cache.Insert("a", 10);
    EXPECT_EQ(*cache.Find("a"), 10);
    EXPECT_EQ(cache.Size(), 2u);
}

} // namespace
} // namespace engine::detail
