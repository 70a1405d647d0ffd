// What the texture generator wrote: every background a slime record may name, every texture of a
// full-screen slime, every finger-effect sprite; seamless, not blank, and what the recipes make now.

#include "GeneratedFiles.h"
#include "scenes/content/BackgroundCatalogue.h"
#include "scenes/content/FingerEffects.h"
#include "tools/textures/TextureBook.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <set>

namespace plimmo::tools {

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TileRecipe& recipe, std::ostream* out) {
    *out << recipe.path;
}

} // namespace plimmo::tools

namespace plimmo {
namespace {

std::string CaseName(std::string_view path) {
    std::string name(path);
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

int Luma(engine::Color32 c) {
    return (c.r * 3 + c.g * 6 + c.b) / 10;
}

TEST(BackgroundCatalogue, ListsEveryBackgroundTheSlimeBuilderDrawsAndTheBuildMadeThem) {
    // The names the slime builder draws by category, spelt as records carry them.
    const std::set<std::string_view> drawn = {
        "DessertsPattern1",  "DessefrtsPattern2", "SeamlessLeather", "marble",        "ChristmasPattern",
        "ChristmasPattern2", "ShapesPattern1",    "ShapesPattern2",  "BreadPattern1", "BreadPattern2",
        "PlanetsPattern1",   "PlanetPattern2",    "FruitsPattern2",  "FruitPattern1", "grass",
        "SeamlessConcrete",  "SportsPattern2"};
    const auto names = BackgroundCatalogue::Names();
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()), drawn);
    EXPECT_EQ(names.size(), drawn.size()) << "a name is listed twice";
    for (std::string_view name : names) {
        const auto texture =
            test::LoadGenerated(std::string(BackgroundCatalogue::kFolder) + "/" + std::string(name));
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_EQ(texture->width(), 512) << name;
        EXPECT_EQ(texture->height(), 512) << name;
    }
}

TEST(BackgroundCatalogue, FallsBackToAQuietBackground) {
    // A record naming no texture shows the first one: it must suit any slime.
    EXPECT_EQ(BackgroundCatalogue::Names().front(), "marble");
}

class GeneratedTile : public ::testing::TestWithParam<tools::TileRecipe> {
protected:
    std::shared_ptr<engine::Texture2D> Load() const { return test::LoadGenerated(GetParam().path); }
};

TEST_P(GeneratedTile, IsASquareOpaquePicture) {
    const auto texture = Load();
    ASSERT_NE(texture, nullptr) << "missing or unreadable";
    EXPECT_EQ(texture->width(), texture->height());
    for (engine::Color32 c : texture->GetPixels32())
        ASSERT_EQ(c.a, 255);
}

// Across the wrap (last column to first, top row to bottom) the picture changes no more than between
// any two neighbouring columns or rows inside: repeated on a slime or a background, it shows no seam.
TEST_P(GeneratedTile, TilesWithoutASeam) {
    const auto texture = Load();
    ASSERT_NE(texture, nullptr);
    const int n = texture->width();
    // How much column (or row) a differs from b, over the whole line.
    auto columns = [&](int a, int b) {
        long sum = 0;
        for (int i = 0; i < n; ++i)
            sum += std::abs(Luma(texture->GetPixel32(a, i)) - Luma(texture->GetPixel32(b, i)));
        return sum;
    };
    auto rows = [&](int a, int b) {
        long sum = 0;
        for (int i = 0; i < n; ++i)
            sum += std::abs(Luma(texture->GetPixel32(i, a)) - Luma(texture->GetPixel32(i, b)));
        return sum;
    };
    long mostX = 0, mostY = 0;
    for (int k = 1; k < n; ++k) {
        mostX = std::max(mostX, columns(k - 1, k));
        mostY = std::max(mostY, rows(k - 1, k));
    }
    EXPECT_LE(columns(n - 1, 0), mostX + n / 4) << "a seam between the right and left edges";
    EXPECT_LE(rows(n - 1, 0), mostY + n / 4) << "a seam between the top and bottom edges";
}

TEST_P(GeneratedTile, IsNotBlank) {
    const auto texture = Load();
    ASSERT_NE(texture, nullptr);
    double sum = 0, squares = 0;
    const auto pixels = texture->GetPixels32();
    for (engine::Color32 c : pixels) {
        sum += Luma(c);
        squares += Luma(c) * Luma(c);
    }
    const double mean = sum / pixels.size();
    EXPECT_GT(std::sqrt(squares / pixels.size() - mean * mean), 4.0) << "a flat colour";
}

INSTANTIATE_TEST_SUITE_P(Textures, GeneratedTile,
                         ::testing::ValuesIn(tools::TileRecipes().begin(), tools::TileRecipes().end()),
                         [](const auto& info) { return CaseName(info.param.path); });

TEST(GeneratedTextures, AreWhatTheirRecipesMakeNow) {
    // Two tiles and every sprite: a generator change without a rebuild of its output shows up here.
    for (const auto& recipe : tools::TileRecipes().subspan(0, 2)) {
        const auto texture = test::LoadGenerated(recipe.path);
        ASSERT_NE(texture, nullptr) << recipe.path;
        const std::vector<std::uint8_t> made = recipe.make().ToRgba8();
        const int n = texture->width();
        // Rows from the top in the recipe, from the bottom in the texture.
        for (int y : {0, n / 3, n - 1})
            for (int x : {0, n / 2, n - 1}) {
                const std::size_t at = static_cast<std::size_t>(((n - 1 - y) * n + x) * 4);
                EXPECT_EQ(texture->GetPixel32(x, y).r, made[at]) << recipe.path << " at " << x << ", " << y;
            }
    }
    for (const auto& recipe : tools::EffectSpriteRecipes()) {
        const auto texture = test::LoadGenerated(recipe.path);
        ASSERT_NE(texture, nullptr) << recipe.path;
        const std::vector<std::uint8_t> made = recipe.make().ToRgba8();
        ASSERT_EQ(made.size(), texture->GetPixels32().size() * 4) << recipe.path;
        const int w = texture->width(), h = texture->height();
        int differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                differing += texture->GetPixel32(x, y).a !=
                             made[static_cast<std::size_t>(((h - 1 - y) * w + x) * 4 + 3)];
        EXPECT_EQ(differing, 0) << recipe.path;
    }
}

TEST(FingerEffectSprites, ExistForEveryEffectAndTheTrailWithClearCorners) {
    std::set<std::string_view> sprites = {FingerEffects::kTrailSprite};
    for (const FingerEffect& effect : FingerEffects::All())
        sprites.insert(effect.sprite);
    for (std::string_view path : sprites) {
        const auto texture = test::LoadGenerated(path);
        ASSERT_NE(texture, nullptr) << path;
        EXPECT_EQ(texture->width(), 128) << path;
        int solid = 0;
        for (engine::Color32 c : texture->GetPixels32())
            solid += c.a > 200;
        EXPECT_GT(solid, 128) << path << " is nearly invisible";
        if (path == FingerEffects::kTrailSprite) continue;
        const int last = texture->width() - 1;
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
            EXPECT_EQ(texture->GetPixel32(x, y).a, 0) << path << " corner " << x << ", " << y;
    }
}

TEST(FingerEffectSprites, DrawTheTrailAsABandThatFadesAtItsSides) {
    const auto trail = test::LoadGenerated(FingerEffects::kTrailSprite);
    ASSERT_NE(trail, nullptr);
    const int n = trail->height();
    // Along the strip (x) nothing changes; across it (y) it is solid in the middle, clear at the sides.
    EXPECT_EQ(trail->GetPixel32(0, n / 2).a, trail->GetPixel32(n - 1, n / 2).a);
    EXPECT_GT(trail->GetPixel32(n / 2, n / 2).a, 240);
    EXPECT_LT(trail->GetPixel32(n / 2, 0).a, 40);
    EXPECT_LT(trail->GetPixel32(n / 2, n - 1).a, 40);
}

} // namespace
} // namespace plimmo
