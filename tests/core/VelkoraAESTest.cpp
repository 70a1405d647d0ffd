/*
 * Checks VelkoraAES from the caller's side: ciphertext comes out as Base64 text, deciphered text
 * still carries its padding bytes, and work that cannot be done gives no value instead of an
 * exception. The cipher tests run text through AesEncrypt and AesDecrypt with the same key, while
 * the MD5, Base64 and device key tests compare with fixed literals. LogCapture watches the failing
 * calls, where an empty text stays silent and other bad input logs one line.
 */
#include "core/VelkoraAES.h"

#include "engine/base/Log.h"
#include "engine/json/Json.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::LogCapture;
using plimmo::VelkoraAES;

// Any 16 characters serve; the real keys are settings.
constexpr const char* kKey = "0123456789abcdef";

// Names just the field the test reads; the reply's "data" member has no counterpart here and the
// read still succeeds.
struct Reply {
    int status = 0;
    template <class V> void Fields(V& v) { v("status", status); }
};

// Padding adds a whole block when the text already fills one: 16 bytes become 32, and Base64
// writes 32 bytes as 11 groups of 4 characters, the last ending in one '='.
TEST(VelkoraAES, ASixteenByteTextBecomesFortyFourBase64Characters) {
    std::optional<std::string> ciphered = VelkoraAES::AesEncrypt("exactly16bytes!!", kKey);
    ASSERT_TRUE(ciphered.has_value());
    EXPECT_EQ(ciphered->size(), 44u);
    EXPECT_EQ(ciphered->back(), '=');
}

TEST(VelkoraAES, DecipheringGivesTheTextBackWithItsPaddingBytes) {
    const std::string reply = R"({"status":200,"data":"h\u00e9"})";
    std::optional<std::string> ciphered = VelkoraAES::AesEncrypt(reply, kKey);
    ASSERT_TRUE(ciphered.has_value());
    std::optional<std::string> plain = VelkoraAES::AesDecrypt(*ciphered, kKey);
    ASSERT_TRUE(plain.has_value());
    // The padding is 1 to 16 bytes, each holding the pad length. This reply has 31 bytes, so pad
    // is 16 - 15 = 1 and a single byte of value 1 follows the text.
    const std::size_t pad = 16 - reply.size() % 16;
    EXPECT_EQ(*plain, reply + std::string(pad, static_cast<char>(pad)));

    // The reader of deciphered replies skips that padding.
    Reply read;
    ASSERT_TRUE(engine::json::FromJson(*plain, read, {.ignoreTrailing = true}));
    EXPECT_EQ(read.status, 200);
}

TEST(VelkoraAES, EnciphersTheUtf8BytesOfTheText) {
    std::optional<std::string> ciphered = VelkoraAES::AesEncrypt("\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", kKey);
    ASSERT_TRUE(ciphered.has_value());
    std::optional<std::string> plain = VelkoraAES::AesDecrypt(*ciphered, kKey);
    ASSERT_TRUE(plain.has_value());
    // The text is four letters of two bytes each, so cutting at 8 drops just the padding.
    EXPECT_EQ(plain->substr(0, 8), "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85");
}

TEST(VelkoraAES, AnEmptyTextGivesNoneWithoutALogLine) {
    LogCapture log;
    EXPECT_FALSE(VelkoraAES::AesEncrypt("", kKey).has_value());
    EXPECT_FALSE(VelkoraAES::AesDecrypt("", kKey).has_value());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(VelkoraAES, WorkItCannotDoGivesNoneAndOneLineThatHoldsNoKeyOrText) {
    struct Case {
        const char* name;
        std::function<std::optional<std::string>()> run;
    };
    const std::string secretKey = "SECRETSECRETKEY!";
    // The 11-byte text fills one block, which is 24 Base64 characters. Cut to 20 characters it
    // decodes to 15 bytes, which is no whole block.
    const std::string ciphered = *VelkoraAES::AesEncrypt("SECRET TEXT", secretKey);
    const Case cases[] = {
        {"short key", [] { return VelkoraAES::AesEncrypt("SECRET TEXT", "SECRETKEY"); }},
        {"not Base64", [] { return VelkoraAES::AesDecrypt("SECRET TEXT!", kKey); }},
        {"cut ciphertext", [&] { return VelkoraAES::AesDecrypt(ciphered.substr(0, 20), secretKey); }},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(c.run().has_value()) << c.name;
        ASSERT_EQ(log.Lines().size(), 1u) << c.name;
        // Each case carries the marker word in its key or its text, so one search catches either
        // of them in the log line.
        EXPECT_EQ(log.Lines()[0].text.find("SECRET"), std::string::npos) << log.Lines()[0].text;
    }
}

TEST(VelkoraAES, Md5SumIsLowercaseHex) {
    EXPECT_EQ(VelkoraAES::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(VelkoraAES::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(VelkoraAES, Base64EncodeEncodesTheUtf8Bytes) {
    EXPECT_EQ(VelkoraAES::Base64Encode("foobar"), "Zm9vYmFy");
    EXPECT_EQ(VelkoraAES::Base64Encode("\xC3\xA9"), "w6k=");
}

TEST(VelkoraAES, LastLettersReversesTheLastFourCharacters) {
    struct Case {
        const char* text;
        const char* reversed;
    };
    // The last case tells characters from bytes: its final four characters take six bytes, and
    // reversing bytes would break the two-byte letters.
    const Case cases[] = {{"slider", "redi"}, {"abcd", "dcba"},
                          {"abc", "cba"},     {"a", "a"},
                          {"", ""},           {"x-\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9-"}};
    for (const Case& c : cases)
        EXPECT_EQ(VelkoraAES::lastlettersR(c.text), c.reversed) << c.text;
}

TEST(VelkoraAES, TheDeviceKeyIsTheMd5OfTheReversedIdCutTo16Digits) {
    // The backend derives the same key; this pins the derivation.
    EXPECT_EQ(VelkoraAES::GenerateKey("1234-abcd"), "4e0644205c34c713");
    EXPECT_EQ(VelkoraAES::GenerateKey("abc"), "3944b025c9ca7eec");
    EXPECT_NE(VelkoraAES::GenerateKey("device-1"), VelkoraAES::GenerateKey("device-2"));
    // AesEncrypt gives none for a short key, so a value here shows that the 16 digits fit as a
    // key.
    EXPECT_TRUE(VelkoraAES::AesEncrypt("body", VelkoraAES::GenerateKey("device-1")).has_value());
}

} // namespace
