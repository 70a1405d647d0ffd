/*
 * Decodes the generated PNG files to RGBA bytes and checks them against a hand-written table,
 * against what the recipes draw now, and against the geometry of single pictures. Read supplies
 * the pixels to each test and reports failure only as an empty picture. Pixel access has no bounds
 * check, so a test has to establish that a picture loaded, and how large it is, before it reads
 * fixed positions. The white sprites go through a second suite filled from the same table.
 */
#include "tools/sprites/SpriteBook.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>
#include <ostream>
#include <sstream>
#include <stb_image.h>
#include <string>

namespace {

const std::filesystem::path kSprites = std::filesystem::path(PLIMMO_GENERATED_DIR) / "Sprites";

// Four bytes a pixel, rows from the top without padding. Width and height stay 0 when nothing was
// loaded.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* At(int x, int y) const {
        // In a picture 96 wide, pixel (1, 2) starts at byte (2 * 96 + 1) * 4 = 772.
        return &rgba[static_cast<std::size_t>((y * width + x) * 4)];
    }
    int Alpha(int x, int y) const { return At(x, y)[3]; }
};

Image Read(const std::string& name) {
    Image image;
    int channels = 0;
    const auto path = kSprites / (name + ".png");
    // The last argument of stbi_load asks for four channels whatever the file stores; `channels`
    // receives the file's own count and is not used. The unique_ptr frees stb's buffer, which must
    // not go to delete.
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(path.c_str(), &image.width, &image.height, &channels, 4), stbi_image_free);
    if (pixels) image.rgba.assign(pixels.get(), pixels.get() + image.width * image.height * 4);
    return image;
}

struct Expected {
    const char* name;
    int size;
    bool white; // drawn in white only, so the UI can tint it
};

// The name is the file's stem, the recipe's name and part of the test's name, so it must be unique
// and of plain letters and digits.
constexpr Expected kSpriteList[] = {
    {"Panel", 96, true},  {"RoundButton", 128, false}, {"Circle", 128, true}, {"SoftDot", 64, true},
    {"Coin", 128, false}, {"Back", 128, true},         {"Next", 128, true},   {"Close", 128, true},
    {"Lock", 128, true},  {"Sound", 128, true},        {"Mute", 128, true},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Expected& expected, std::ostream* out) {
    *out << expected.name;
}

class GeneratedSprite : public ::testing::TestWithParam<Expected> {};

TEST_P(GeneratedSprite, IsASquareRgbaPictureWithClearCorners) {
    const Image image = Read(GetParam().name);
    // Fatal, because the corner reads below would index an empty vector.
    ASSERT_FALSE(image.rgba.empty()) << "missing or unreadable";
    EXPECT_EQ(image.width, GetParam().size);
    EXPECT_EQ(image.height, GetParam().size);
    const int last = GetParam().size - 1;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
        EXPECT_EQ(image.Alpha(x, y), 0);
}

TEST_P(GeneratedSprite, HasSoftEdgesAndSolidParts) {
    const Image image = Read(GetParam().name);
    ASSERT_FALSE(image.rgba.empty());
    int partial = 0, solid = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const int a = image.Alpha(x, y);
            // Each comparison adds 0 or 1, so these are pixel counts.
            partial += a > 0 && a < 255;
            solid += a == 255;
        }
    // The limit grows with the sprite: a picture 128 wide needs at least 65 partly clear pixels,
    // one 64 wide at least 33.
    EXPECT_GT(partial, image.width / 2) << "edges are not anti-aliased";
    EXPECT_GT(solid, 0);
}

// Compares decoded pixels, not file bytes, so the PNG compression does not matter. It returns at
// the first recipe of that name; running out of the loop means there is none.
TEST_P(GeneratedSprite, IsWhatItsRecipeDrawsNow) {
    const Image image = Read(GetParam().name);
    for (const auto& recipe : plimmo::tools::SpriteRecipes()) {
        if (recipe.name != GetParam().name) continue;
        EXPECT_TRUE(recipe.make().ToRgba8() == image.rgba);
        return;
    }
    FAIL() << "no recipe";
}

INSTANTIATE_TEST_SUITE_P(EverySprite, GeneratedSprite, ::testing::ValuesIn(kSpriteList),
                         [](const auto& info) { return std::string(info.param.name); });

// A premultiplied or black-backed export darkens partly clear pixels; tinting then shows grey fringes.
class WhiteSprite : public ::testing::TestWithParam<Expected> {};

TEST_P(WhiteSprite, IsWhiteEvenWhereItIsClear) {
    const Image image = Read(GetParam().name);
    ASSERT_FALSE(image.rgba.empty());
    // Alpha is left out of the comparison, so fully clear pixels must hold 255 in red, green and
    // blue too. The fatal check stops at the first wrong pixel instead of reporting thousands.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(image.At(x, y)[c], 255) << x << ", " << y;
}

// Filters the one table, so a sprite marked white there joins the WhiteSprite suite by itself.
std::vector<Expected> WhiteOnes() {
    std::vector<Expected> white;
    for (const Expected& e : kSpriteList)
        if (e.white) white.push_back(e);
    return white;
}

INSTANTIATE_TEST_SUITE_P(EveryWhiteSprite, WhiteSprite, ::testing::ValuesIn(WhiteOnes()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GeneratedSprites, ThePanelSlicesAlongTheBorderOfItsSidecar) {
    std::ifstream sidecar(kSprites / "Panel.json");
    std::stringstream text;
    text << sidecar.rdbuf();
    // The text must match byte for byte, with its final newline; a missing sidecar reads as empty
    // and fails here.
    ASSERT_EQ(text.str(), "{\"border\":[32,32,32,32]}\n");
    const Image panel = Read("Panel");
    ASSERT_EQ(panel.width, 96);
    // Borders of 32 on both sides of 96 pixels leave a middle band from 32 to 63.
    constexpr int kBorder = 32;
    // Stretching repeats the middle band: every middle column must be the same, and every middle row.
    for (int y = 0; y < panel.height; ++y)
        for (int x = kBorder; x < panel.width - kBorder; ++x)
            ASSERT_EQ(panel.Alpha(x, y), panel.Alpha(kBorder, y)) << x << ", " << y;
    for (int y = kBorder; y < panel.height - kBorder; ++y)
        for (int x = 0; x < panel.width; ++x)
            ASSERT_EQ(panel.Alpha(x, y), panel.Alpha(x, kBorder)) << x << ", " << y;
    EXPECT_EQ(panel.Alpha(48, 48), 255);
    // Row 0 has one alpha across columns 32 to 63, as checked above, so this one pixel speaks for
    // the whole middle of the top edge.
    EXPECT_EQ(panel.Alpha(48, 0), 255) << "the panel fills its sprite to the edge";
}

TEST(GeneratedSprites, TheCircleCoversTheAreaOfItsDisc) {
    const Image circle = Read("Circle");
    ASSERT_FALSE(circle.rgba.empty());
    double covered = 0;
    for (int y = 0; y < circle.height; ++y)
        for (int x = 0; x < circle.width; ++x)
            covered += circle.Alpha(x, y) / 255.0;
    // Partly covered pixels count by their alpha, so the sum estimates the area. A radius of 63
    // gives about 12469 pixels and a tolerance of about 25; a radius off by half a pixel would
    // shift the area by about 198.
    const double disc = std::numbers::pi * 63 * 63;
    EXPECT_NEAR(covered, disc, disc * 0.002);
}

// Column 0 of one is held against column 127 of the other in a picture 128 wide. A difference of 1
// is allowed for rounding.
TEST(GeneratedSprites, BackIsNextSeenInAMirror) {
    const Image back = Read("Back"), next = Read("Next");
    ASSERT_EQ(back.width, next.width);
    for (int y = 0; y < back.height; ++y)
        for (int x = 0; x < back.width; ++x)
            ASSERT_NEAR(back.Alpha(x, y), next.Alpha(back.width - 1 - x, y), 1) << x << ", " << y;
}

TEST(GeneratedSprites, TheSoftDotFadesFromItsCentreToNothingAtItsRim) {
    const Image dot = Read("SoftDot");
    ASSERT_EQ(dot.width, 64);
    // With an even width the middle lies between pixels 31 and 32, so pixel 32 is half a pixel off
    // it and need not reach 255.
    EXPECT_GE(dot.Alpha(32, 32), 250);
    for (int x = 33; x < 64; ++x)
        EXPECT_LE(dot.Alpha(x, 32), dot.Alpha(x - 1, 32)) << x;
    EXPECT_EQ(dot.Alpha(63, 32), 0);
}

} // namespace
