/*
 * Checks the stored form of a profile: JSON, encrypted with a 16-byte password and written as
 * Base64 text. Encode and Decode are run as a pair and also against VelkoraAES directly, which
 * lets a test look at the decrypted text or store JSON that Encode would not write. Decrypted text
 * still carries its padding, and RemoveControlCharacters takes it off before the JSON is read.
 * Decode starts from a base profile and lays the stored keys over it.
 */
#include "economy/StoredProfile.h"

#include "core/VelkoraAES.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "tests/economy/EconomyWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace plimmo {
namespace {

using test::kTestPassword;

// Mixes purchases, a counted ad, accented text and escaped control characters, so a round trip
// that loses one of them shows in the JSON.
Profile VariedProfile() {
    Profile p = test::PriceList();
    p.elements[1].bought = true;
    p.elements[2].currentAction = 1;
    p.elements.push_back(test::Element("Slimé-7", 300, 3)); // multi-byte text must survive the stripping
    p.avatars[1].bought = true;
    p.lastDayOpenedPlimmo = "3/7/2026";
    p.lastDayOpenedCoins = "tab\there\nand a line"; // written escaped, so it is no raw control character
    return p;
}

TEST(StoredProfileTest, AStoredProfileRoundTripsByteForByteForEveryPaddingLength) {
    // Seventeen JSON lengths in a row give every padding length from 1 to 16 bytes at least once.
    for (int extra = 0; extra < 17; ++extra) {
        SCOPED_TRACE(extra);
        Profile profile = VariedProfile();
        // An 'x' is one byte in JSON, so each step lengthens the text by one. A JSON text of 32
        // bytes gets 16 bytes of padding, one of 33 bytes gets 15.
        profile.lastDayOpenedPlimmo += std::string(static_cast<size_t>(extra), 'x');
        const std::string json = engine::json::ToJson(profile);

        const std::optional<std::string> stored = StoredProfile::Encode(profile, kTestPassword);
        ASSERT_TRUE(stored);
        const std::optional<std::string> plain = VelkoraAES::AesDecrypt(*stored, kTestPassword);
        ASSERT_TRUE(plain);
        // Padding is at least one byte, so the decrypted text is longer than the JSON even when
        // that fills its blocks exactly.
        EXPECT_GT(plain->size(), json.size());
        EXPECT_EQ(StoredProfile::RemoveControlCharacters(*plain), json);

        const std::optional<Profile> read = StoredProfile::Decode(*stored, kTestPassword, Profile{});
        ASSERT_TRUE(read);
        EXPECT_EQ(engine::json::ToJson(*read), json);
        EXPECT_EQ(StoredProfile::Encode(*read, kTestPassword), stored);
    }
}

TEST(StoredProfileTest, RemovingControlCharactersTakesExactlyTheC0AndC1Ranges) {
    struct Case {
        const char* name;
        std::string text;
        std::string kept;
    };
    // U+0080 to U+009F are written as 0xC2 and a second byte, so that pair has to be removed as a
    // whole. The euro sign and the emoji contain bytes such as 0x82 and 0x9F after other lead
    // bytes, and a filter on single bytes would break them. The text with the nul is given its
    // length, 8, because it would otherwise end there. Some literals are split because a "b" or
    // "c" after a hex escape would be read as part of it.
    const Case cases[] = {
        {"padding bytes", std::string("{}") + std::string(5, '\x05'), "{}"},
        {"a whole padding block", std::string("{}") + std::string(16, '\x10'), "{}"},
        {"nul, tab, new line, escape", std::string("a\0b\tc\nd\x1b", 8) + "e", "abcde"},
        {"delete",
         "a\x7f"
         "b",
         "ab"},
        {"C1 controls U+0080 and U+009F",
         "a\xc2\x80"
         "b\xc2\x9f"
         "c",
         "abc"},
        {"no-break space U+00A0 stays",
         "a\xc2\xa0"
         "b",
         "a\xc2\xa0"
         "b"},
        {"letters and emoji stay", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80",
         "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"},
        {"a lone lead byte at the end stays", "a\xc2", "a\xc2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredProfile::RemoveControlCharacters(c.text), c.kept) << c.name;
}

TEST(StoredProfileTest, KeysMissingFromTheStoredTextKeepTheBaseValuesAndUnknownKeysAreIgnored) {
    const Profile base = test::PriceList();
    struct Case {
        const char* json;
        int coins;
        size_t elements;
    };
    // A missing list keeps the base's 4 slimes, but a list that is present replaces them whole,
    // even when empty. Filling in slimes the stored list lacks is left to ProfileMigration.
    const Case cases[] = {
        {R"({"elements":[]})", 500, 0},
        {R"({"coins":7})", 7, 4},
        {R"({"coins":7,"oldFlag":true,"elements":[{"identifier":"A","extra":1}]})", 7, 1},
        {R"({"coins":7,"lastDayOpenedCoins":5})", 7, 4}, // a value of the wrong type is skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const std::optional<std::string> stored = VelkoraAES::AesEncrypt(c.json, kTestPassword);
        ASSERT_TRUE(stored);
        const std::optional<Profile> read = StoredProfile::Decode(*stored, kTestPassword, base);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->coins, c.coins);
        EXPECT_EQ(read->elements.size(), c.elements);
        EXPECT_EQ(read->emojis.size(), base.emojis.size());
    }
}

TEST(StoredProfileTest, TextThatIsNoProfileUnderThePasswordDoesNotDecode) {
    const std::string good = *StoredProfile::Encode(test::PriceList(), kTestPassword);
    struct Case {
        const char* name;
        std::string stored;
        std::string password;
    };
    // The cases fail at different steps: the Base64 text, the password's length, the decrypted
    // text, the JSON object and the balance. Text in "coins" refuses the whole profile, while a
    // wrong type in "lastDayOpenedCoins" is merely skipped.
    const Case cases[] = {
        {"another password", good, "Another0Password"},
        {"not Base64", "%%% not base64 %%%", kTestPassword},
        {"a JSON array", *VelkoraAES::AesEncrypt("[1,2]", kTestPassword), kTestPassword},
        {"plain text", *VelkoraAES::AesEncrypt("hello", kTestPassword), kTestPassword},
        {"a short password", good, "short"},
        {"a balance that is text", *VelkoraAES::AesEncrypt(R"({"coins":"many"})", kTestPassword),
         kTestPassword},
    };
    for (const Case& c : cases) {
        engine::LogCapture quiet;
        std::string problem;
        EXPECT_FALSE(StoredProfile::Decode(c.stored, c.password, Profile{}, &problem)) << c.name;
        // The reason has to be filled in for every failure, because a caller has nothing else to
        // report.
        EXPECT_FALSE(problem.empty()) << c.name;
    }
}

TEST(StoredProfileTest, APasswordThatIsNot16BytesEncodesNothing) {
    // 15 and 17 bytes, one on either side of the required 16: the password is neither padded nor
    // cut to fit.
    EXPECT_FALSE(StoredProfile::Encode(test::PriceList(), "fifteen-letters"));
    EXPECT_FALSE(StoredProfile::Encode(test::PriceList(), "seventeen-letters"));
}

} // namespace
} // namespace plimmo
