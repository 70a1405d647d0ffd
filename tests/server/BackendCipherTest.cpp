/*
 * Checks that sealed text opens only with its own key, that damaged text gives no value, and that
 * a cipher switched off passes text through unchanged.
 */
#include "server/BackendCipher.h"

#include "engine/crypto/DeviceKey.h"

#include <gtest/gtest.h>

namespace plimmo::server {
namespace {

const BackendCipher kCipher({"0123456789abcdef", true});

TEST(BackendCipher, SealsAsTheAppDoesAndOpensItBack) {
    std::string sixteen = "0123456789ABCDEF";
    std::string sealed = kCipher.Seal(sixteen, kCipher.HeaderKey());
    // 16 bytes plus 16 of padding make 32, and base64 turns those into 11 groups of 4 characters,
    // 44 in all.
    EXPECT_EQ(sealed.size(), 44u) << "a whole block of padding after 16 bytes";
    EXPECT_EQ(kCipher.Open(sealed, kCipher.HeaderKey()), sixteen);
    EXPECT_FALSE(kCipher.Open(sealed, "fedcba9876543210").has_value());
}

TEST(BackendCipher, TheDeviceKeyIsTheSharedDerivation) {
    EXPECT_EQ(BackendCipher::DeviceKey("1234-abcd"), "4e0644205c34c713");
    EXPECT_EQ(BackendCipher::DeviceKey("device-a"), engine::crypto::DeviceBodyKey("device-a"));
}

TEST(BackendCipher, OpensOnlyWellFormedText) {
    // In base64 terms these are nothing, illegal characters, 3 bytes and 18 bytes; neither 3 nor
    // 18 is a multiple of the 16-byte block.
    for (std::string bad : {std::string(), std::string("@@@@"), std::string("AAAA"), std::string(24, 'A')})
        EXPECT_FALSE(kCipher.Open(bad, kCipher.HeaderKey()).has_value()) << bad;
}

TEST(BackendCipher, OffMeansPlainText) {
    BackendCipher off({"", false});
    EXPECT_TRUE(off.Valid());
    EXPECT_EQ(off.Seal("{}", "unused"), "{}");
    EXPECT_EQ(off.Open("{}", "unused"), "{}");
    EXPECT_FALSE(BackendCipher({"short", true}).Valid());
}

} // namespace
} // namespace plimmo::server
