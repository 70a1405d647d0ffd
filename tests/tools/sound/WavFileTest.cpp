/*
 * Encodes four stereo samples and reads the WAV header and data back byte by byte, without the
 * engine's loader, so the layout is checked by itself.
 */
#include "tools/sound/WavFile.h"

#include <cstring>
#include <gtest/gtest.h>

namespace plimmo::tools {
namespace {

// Starts at the highest byte and shifts down to the lowest: bytes 2C 01 give 0x012C = 300. The
// size may be at most 4.
std::uint32_t Little(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

TEST(WavFile, TheHeaderDescribesSixteenBitPcmAndTheSamplesFollowLittleEndian) {
    const std::vector<std::int16_t> samples{1, -2, 300, -32767};
    const auto bytes = EncodeWav(2, 22050, samples);
    ASSERT_EQ(bytes.size(), 44u + 8u);
    EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
    // RIFF counts what follows its first 8 bytes: 52 - 8 = 44.
    EXPECT_EQ(Little(bytes, 4, 4), 36u + 8u);
    EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(Little(bytes, 20, 2), 1u);         // integer PCM
    EXPECT_EQ(Little(bytes, 22, 2), 2u);         // channels
    EXPECT_EQ(Little(bytes, 24, 4), 22050u);     // frames a second
    EXPECT_EQ(Little(bytes, 28, 4), 22050u * 4); // bytes a second
    EXPECT_EQ(Little(bytes, 32, 2), 4u);         // bytes a frame
    EXPECT_EQ(Little(bytes, 34, 2), 16u);        // bits a sample
    EXPECT_EQ(std::memcmp(bytes.data() + 36, "data", 4), 0);
    EXPECT_EQ(Little(bytes, 40, 4), 8u);
    // The cast restores the sign: 0xFFFE reads as 65534 and becomes -2.
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_EQ(static_cast<std::int16_t>(Little(bytes, 44 + 2 * i, 2)), samples[i]);
}

} // namespace
} // namespace plimmo::tools
