/*
 * Exercises a CPU-side picture through PNG and JPEG encoding and decoding, failed loads, block
 * writes and copying, then a sprite cut from a texture. Most cases build a small picture, pass it
 * through one operation and compare pixels or sizes. Failure cases also capture the log, because a
 * refused load must report itself and leave the target as it was.
 */
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace engine {
namespace {

// A picture with distinct corners and a gradient, so flips, swaps and offsets all show.
Texture2D Pattern(int w, int h) {
    // Both sides must be at least 2, since the gradients divide by w - 1 and h - 1. With w = 7,
    // red is 0 at x = 0, 127 at x = 3 and 255 at x = 6.
    Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel32(x, y,
                         Color32(static_cast<uint8_t>(x * 255 / (w - 1)),
                                 static_cast<uint8_t>(y * 255 / (h - 1)),
                                 static_cast<uint8_t>((x + y) % 7 * 30), static_cast<uint8_t>(255 - x)));
    return t;
}

// PNG is lossless, so pixels are compared exactly, alpha included; alpha runs from 255 down to 249
// over the seven columns.
TEST(Texture2D, PngRoundTripKeepsEveryPixelAndTheOrientation) {
    Texture2D original = Pattern(7, 5);
    std::vector<uint8_t> png = original.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    Texture2D loaded;
    ASSERT_TRUE(loaded.LoadImage(png));
    ASSERT_EQ(loaded.width(), 7);
    ASSERT_EQ(loaded.height(), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            ASSERT_EQ(loaded.GetPixel32(x, y), original.GetPixel32(x, y)) << x << "," << y;
}

TEST(Texture2D, JpegRoundTripStaysCloseAndDropsAlpha) {
    // Smooth content, as JPEG is meant for; flat blocks of colour keep the error small.
    Texture2D original(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            original.SetPixel32(x, y, y < 16 ? Color32(200, 40, 40, 10) : Color32(30, 60, 220, 10));
    std::vector<uint8_t> jpg = original.EncodeToJPG(90);
    ASSERT_GT(jpg.size(), 2u);
    // FF D8 is the marker that begins a JPEG stream.
    EXPECT_EQ(jpg[0], 0xFF);
    EXPECT_EQ(jpg[1], 0xD8);
    Texture2D loaded;
    ASSERT_TRUE(loaded.LoadImage(jpg));
    // The colours meet at row 16, a multiple of JPEG's 8-pixel block, and the samples lie well
    // inside each half, so no sampled block mixes the two. The alpha of 10 is lost and reads back
    // as 255, because JPEG stores none.
    for (auto [x, y] : {std::pair{4, 4}, {27, 4}, {4, 27}, {27, 27}}) {
        Color32 a = original.GetPixel32(x, y), b = loaded.GetPixel32(x, y);
        EXPECT_LE(std::abs(a.r - b.r), 12) << x << "," << y;
        EXPECT_LE(std::abs(a.g - b.g), 12) << x << "," << y;
        EXPECT_LE(std::abs(a.b - b.b), 12) << x << "," << y;
        EXPECT_EQ(b.a, 255);
    }
}

TEST(Texture2D, LowerJpegQualityGivesFewerBytes) {
    Texture2D original = Pattern(64, 64);
    EXPECT_LT(original.EncodeToJPG(20).size(), original.EncodeToJPG(95).size());
}

TEST(Texture2D, UndecodableBytesLeaveTheTextureAsItWasAndLogOnce) {
    Texture2D texture = Pattern(3, 3);
    // The name goes in before the version is read, and it is what the log check looks for: one
    // entry for the text bytes and one for the empty input, so 2.
    texture.SetName("avatar");
    auto version = texture.version();
    LogCapture capture;
    const std::vector<uint8_t> garbage = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    EXPECT_FALSE(texture.LoadImage(garbage));
    EXPECT_FALSE(texture.LoadImage({}));
    EXPECT_EQ(texture.width(), 3);
    EXPECT_EQ(texture.version(), version);
    EXPECT_EQ(capture.Count("avatar"), 2);
}

TEST(Texture2D, PictureLargerThanTheLimitIsRefusedFromItsHeader) {
    // A PNG header claiming 100000 x 100000 pixels, with no data behind it.
    Texture2D small(1, 1);
    std::vector<uint8_t> png = small.EncodeToPNG();
    // PNG stores integers with the high byte first: 100000 is written as 00 01 86 A0. The width
    // begins at byte 16, after the 8-byte signature and the chunk's 4-byte length and 4-byte type.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    };
    put32(16, 100000); // IHDR width
    put32(20, 100000); // IHDR height
    Texture2D target;
    LogCapture capture;
    // At four bytes a pixel the claimed picture would need 40 GB, so the refusal has to come
    // before pixel memory is reserved.
    EXPECT_FALSE(target.LoadImage(png));
    EXPECT_EQ(target.width(), 0);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST(Texture2D, BlockWriteDropsWhatFallsOutside) {
    Texture2D texture(4, 4);
    std::vector<Color32> block(9, Color32(1, 2, 3, 4));
    // The 3 x 3 block covers columns and rows 2 to 4, but the texture ends at 3, so only four of
    // its nine pixels land. The rest must not spill into other rows.
    texture.SetPixels32(2, 2, 3, 3, block);
    EXPECT_EQ(texture.GetPixel32(2, 2), Color32(1, 2, 3, 4));
    EXPECT_EQ(texture.GetPixel32(3, 3), Color32(1, 2, 3, 4));
    EXPECT_EQ(texture.GetPixel32(1, 1), Color32());
    EXPECT_EQ(texture.GetPixel32(1, 3), Color32());
}

TEST(Texture2D, CopyIsANewTextureForTheGpu) {
    Texture2D a(2, 2);
    Texture2D b = a;
    // A copy has its own id as well as its own pixels, so a later write to one must not show in
    // the other.
    EXPECT_NE(a.id(), b.id());
    b.SetPixel(0, 0, Color::Red());
    EXPECT_EQ(a.GetPixel32(0, 0), Color32());
}

TEST(Sprite, RectIsClampedToTheTextureAndGivesUvs) {
    auto texture = std::make_shared<Texture2D>(200, 100);
    auto sprite = Sprite::Create(texture, Rect{50, 25, 400, 50}, {0.5f, 0.5f}, 50.0f);
    // The width is cut to what remains right of x = 50, which is 200 - 50 = 150.
    EXPECT_EQ(sprite->rect(), (Rect{50, 25, 150, 50}));
    // The vector holds left, bottom, right and top as fractions: 50/200, 25/100, 200/200 and
    // 75/100. At 50 pixels per unit the clamped 150 pixels are 3 units wide.
    Vector4 uv = sprite->UvRect();
    EXPECT_FLOAT_EQ(uv.x, 0.25f);
    EXPECT_FLOAT_EQ(uv.y, 0.25f);
    EXPECT_FLOAT_EQ(uv.z, 1.0f);
    EXPECT_FLOAT_EQ(uv.w, 0.75f);
    EXPECT_FLOAT_EQ(sprite->WorldSize().x, 3.0f);
}

} // namespace
} // namespace engine
