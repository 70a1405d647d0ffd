/*
 * Checks AES-128 in ECB mode, the MD5 hex digest and Base64 against known examples, then with
 * round trips and bad input. Apart from Base64Encode, the calls return a CryptoResult, so a test
 * asks Ok() before it relies on the bytes. The AES tests share one key and one block, built from
 * hex when the program starts.
 */
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace engine::crypto;

// Takes two digits at a time, so "69" becomes the byte 0x69, and an odd last digit is dropped.
// std::stoi throws on a pair that does not start as a number, so callers pass plain hex constants.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// The AES-128 example of the standard (FIPS-197, appendix C.1).
const std::string kKey = FromHex("000102030405060708090a0b0c0d0e0f");
const std::string kBlock = FromHex("00112233445566778899aabbccddeeff");
const std::string kBlockCiphered = FromHex("69c4e0d86a7b0430d8cdb78070b4c55a");

TEST(Aes, EnciphersAWholeBlockAndAddsAFullBlockOfPadding) {
    CryptoResult result = AesEcbEncrypt(kBlock, kKey);
    ASSERT_TRUE(result.Ok()) << result.error;
    // The text already fills its block, so 16 bytes of padding follow and 16 becomes 32. ECB
    // ciphers each block on its own, so the first half equals the standard's answer.
    ASSERT_EQ(result.bytes.size(), 32u);
    EXPECT_EQ(result.bytes.substr(0, 16), kBlockCiphered);
}

TEST(Aes, DecipheringKeepsThePaddingBytes) {
    struct Case {
        std::string plain;
        std::size_t cipheredSize;
        char padByte;
    };
    // Padding fills up to the next multiple of 16 and is at least one byte long: the 14 bytes of
    // the JSON text get 2, 15 bytes get 1, and 0 or 16 bytes get a whole block.
    const Case cases[] = {{"", 16, 16},
                          {"a", 16, 15},
                          {std::string(15, 'x'), 16, 1},
                          {kBlock, 32, 16},
                          {"{\"status\":200}", 16, 2}};
    for (const Case& c : cases) {
        CryptoResult ciphered = AesEcbEncrypt(c.plain, kKey);
        ASSERT_TRUE(ciphered.Ok());
        ASSERT_EQ(ciphered.bytes.size(), c.cipheredSize);
        CryptoResult plain = AesEcbDecryptKeepPadding(ciphered.bytes, kKey);
        ASSERT_TRUE(plain.Ok()) << plain.error;
        // The pad byte is also the number of pad bytes. It goes through unsigned char first
        // because a plain char may be signed.
        std::size_t padCount = static_cast<unsigned char>(c.padByte);
        EXPECT_EQ(plain.bytes, c.plain + std::string(padCount, c.padByte));
    }
}

TEST(Aes, RefusesKeysThatAreNot16Bytes) {
    // 32 bytes would be a key for AES-256, yet it is refused like the others.
    for (std::string key :
         {std::string(), std::string(15, 'k'), std::string(17, 'k'), std::string(32, 'k')}) {
        EXPECT_FALSE(AesEcbEncrypt("text", key).Ok()) << key.size();
        EXPECT_FALSE(AesEcbDecryptKeepPadding(kBlockCiphered, key).Ok()) << key.size();
    }
}

TEST(Aes, RefusesCipheredTextThatIsNotWholeBlocks) {
    CryptoResult result = AesEcbDecryptKeepPadding(kBlockCiphered.substr(0, 15), kKey);
    EXPECT_FALSE(result.Ok());
    EXPECT_TRUE(result.bytes.empty());
}

TEST(Md5, GivesLowercaseHexDigestsOfKnownTexts) {
    struct Case {
        const char* text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"}};
    for (const Case& c : cases) {
        CryptoResult result = Md5Hex(c.text);
        ASSERT_TRUE(result.Ok());
        EXPECT_EQ(result.bytes, c.digest) << c.text;
    }
}

TEST(Base64, EncodesAndDecodesTheStandardExamples) {
    struct Case {
        const char* bytes;
        const char* text;
    };
    // The lengths cover every remainder by three: one byte left over gives two equals signs, two
    // give one, and none gives none.
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="},
                          {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64Encode(c.bytes), c.text);
        CryptoResult decoded = Base64Decode(c.text);
        ASSERT_TRUE(decoded.Ok()) << c.text;
        EXPECT_EQ(decoded.bytes, c.bytes);
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::string bytes;
    // The zero byte is among them, so both directions must go by length and not stop at a
    // terminator.
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    CryptoResult decoded = Base64Decode(Base64Encode(bytes));
    ASSERT_TRUE(decoded.Ok());
    EXPECT_EQ(decoded.bytes, bytes);
}

TEST(Base64, SkipsLineBreaksAndSpaces) {
    CryptoResult decoded = Base64Decode(" Zm9v\r\nYmFy\n");
    ASSERT_TRUE(decoded.Ok());
    EXPECT_EQ(decoded.bytes, "foobar");
}

TEST(Base64, ReportsBadTextWithoutThrowing) {
    // These cover lengths that are no multiple of four, padding at the front or in the middle, the
    // - and _ of the URL alphabet, and bytes above 127, which are negative where char is signed.
    for (const char* text :
         {"Zg=", "Zm9v!A==", "Z===", "====", "Zg==Zg==", "=Zg=", "Zm-9", "Zm_9", "\xC3\xA9xx="}) {
        CryptoResult decoded = Base64Decode(text);
        EXPECT_FALSE(decoded.Ok()) << text;
        EXPECT_TRUE(decoded.bytes.empty()) << text;
    }
}

} // namespace
