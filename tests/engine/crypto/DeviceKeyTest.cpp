#include "engine/crypto/DeviceKey.h"

#include "engine/crypto/Md5.h"

#include <gtest/gtest.h>

namespace {

using engine::crypto::DeviceBodyKey;
using engine::crypto::Md5Hex;

TEST(DeviceKey, IsTheMd5OfTheReversedIdCutTo16Digits) {
    EXPECT_EQ(DeviceBodyKey("1234-abcd"), "4e0644205c34c713");
    EXPECT_EQ(DeviceBodyKey("abc"), Md5Hex("cba").bytes.substr(0, 16));
    EXPECT_EQ(DeviceBodyKey("").size(), 16u);
}

TEST(DeviceKey, ReversesCharactersNotBytes) {
    // "é" is two bytes; reversing bytes would split it into invalid UTF-8.
    EXPECT_EQ(DeviceBodyKey("x\xC3\xA9y"), Md5Hex("y\xC3\xA9x").bytes.substr(0, 16));
}

} // namespace
