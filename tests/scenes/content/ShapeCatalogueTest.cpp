// The table of shape templates against the bus vocabulary, the built-in catalogue and the groups of the
// creation wizard.

#include "scenes/content/ShapeCatalogue.h"

#include "GeneratedFiles.h"
#include "core/PlimmoNotifications.h"
#include "core/WModel.h"
#include "engine/scene/GameObject.h"
#include "scenes/content/SlimeView.h"
#include "tests/support/HeadlessWorld.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace plimmo {
namespace {

// The bus paths that are commands rather than shape names: every path with a '.' and these four.
bool IsCommand(std::string_view path) {
    // A dot anywhere marks a command, so "Plimmo.Destroy" is ruled out by the first test. The four
    // names compared after it carry no dot and would otherwise pass for shapes.
    return path.find('.') != std::string_view::npos || path == "AddFavorite" || path == "CreateScreenShot" ||
           path == "ResetMat" || path == "TurnOnBackground";
}

// Keeps the order and any repeats of PlimmoNotifications::All, because the row test compares
// position by position. A new command without a dot has to be added to IsCommand, or it is counted
// here as a shape.
std::vector<std::string> ShapeNamesOfTheBus() {
    std::vector<std::string> names;
    for (std::string_view path : PlimmoNotifications::All)
        if (!IsCommand(path)) names.emplace_back(path);
    return names;
}

std::vector<std::string> RowNames() {
    std::vector<std::string> names;
    for (const ShapeEntry& entry : ShapeCatalogue::Entries())
        names.emplace_back(entry.name);
    return names;
}

TEST(ShapeCatalogue, HasOneRowForEveryShapeNameOfTheBusInTheBusOrder) {
    const std::vector<std::string> bus = ShapeNamesOfTheBus();
    // The count is asserted first and stops the test, so a changed vocabulary is reported as such
    // and not as a long mismatch of lists.
    ASSERT_EQ(bus.size(), 99u) << "the bus vocabulary changed";
    // Vector equality also covers order: a missing, extra, repeated or swapped row fails.
    EXPECT_EQ(RowNames(), bus);
}

TEST(ShapeCatalogue, FindsRowsByTheirExactNameOnly) {
    // An assertion, since the next line dereferences the result.
    ASSERT_NE(ShapeCatalogue::Find("Hexago"), nullptr);
    EXPECT_EQ(ShapeCatalogue::Find("Hexago")->name, "Hexago");
    // One letter more than a real row, which rules out loose matching; "heart" below does the same
    // for letter case, as the row is "Heart".
    EXPECT_EQ(ShapeCatalogue::Find("Hexagon"), nullptr);
    EXPECT_EQ(ShapeCatalogue::Find("heart"), nullptr);
    EXPECT_EQ(ShapeCatalogue::Find("Plimmo.Destroy"), nullptr);
    EXPECT_EQ(ShapeCatalogue::Find(""), nullptr);
}

TEST(ShapeCatalogue, PutsEveryCatalogueSlimeInTheGroupOfItsCatalogueRow) {
    std::ifstream file(std::string(PLIMMO_SOURCE_DIR) + "/resources/plimmoApiSLimes_ALL_Sample 3.json");
    ASSERT_TRUE(file) << "the built-in catalogue is missing";
    // parse throws on malformed text and at() on a missing key, so a damaged catalogue fails the
    // test instead of passing with fewer checks.
    const nlohmann::json catalogue = nlohmann::json::parse(file);
    int checked = 0;
    for (const auto& category : catalogue.at("data")) {
        const std::string row = category.at("name");
        // Without this skip its slimes would be expected to have the category "trending", and they
        // would add to the count checked at the end.
        if (row == "trending") continue;
        // The catalogue's "PokeMe" row holds the regular clay, whose templates say "Clay".
        const std::string expected = row == "PokeMe" ? "Clay" : row;
        for (const auto& slime : category.at("slimes")) {
            const std::string name = slime.at("name");
            const ShapeEntry* entry = ShapeCatalogue::Find(name);
            ASSERT_NE(entry, nullptr) << name << " of the catalogue has no template";
            EXPECT_EQ(entry->Category, expected) << name;
            ++checked;
        }
    }
    // 98 is the 99 rows less one. Slimes are counted as they are visited, so a name listed twice
    // would count twice.
    EXPECT_EQ(checked, 98) << "every template but the plain \"FullScreen\" is in the catalogue";
}

TEST(ShapeCatalogue, FillsTheWizardsShapeGroups) {
    engine::test::HeadlessWorld world;
    WModel& model = world.CreateObject("Model").AddComponent<WModel>();
    // The templates get an empty builder because only their names and categories matter for
    // grouping. They must be in ShapesArray before LoadShapeTemplates runs.
    for (const ShapeEntry& entry : ShapeCatalogue::Entries())
        model.ShapesArray.push_back({engine::Template(std::string(entry.name), [](engine::GameObject&) {}),
                                     std::string(entry.Category)});
    model.LoadShapeTemplates();

    // Keyed by CategoryIcon. These nine groups hold 79 rows; with 8 for Christmas and 6 for magic
    // clay that makes 93 of the 99.
    const std::map<std::string, std::size_t> expected = {
        {"Slimy Inactive", 10},   {"Flowy Inactive", 13}, {"Liquid Inactive", 6},
        {"Desserts Inactive", 9}, {"Shapes Inactive", 9}, {"Bread Inactive", 7},
        {"Sports Inactive", 7},   {"Space Inactive", 9},  {"Fruits Inactive", 9},
    };
    ASSERT_EQ(model.AllCategories.size(), 9u);
    for (const CategoryClass& group : model.AllCategories)
        EXPECT_EQ(group.Elements.size(), expected.at(group.CategoryIcon)) << group.CategoryIcon;
    EXPECT_EQ(model.Christmas_S.Elements.size(), 8u);
    EXPECT_EQ(model.MagicPlimmo_S.Elements.size(), 6u);
    // The regular clay says "Clay": it can be built by name but is offered by no group.
    EXPECT_TRUE(model.PokeMe_S.Elements.empty());
}

TEST(ShapeCatalogue, MarksTheClayWithItsSculptingKind) {
    for (const ShapeEntry& entry : ShapeCatalogue::Entries()) {
        const bool regular = entry.name.starts_with("RegularPlimmo");
        const bool magic = entry.name.starts_with("MagicPlimmo");
        // Compared as two booleans, so it holds both ways: clay must have one of the two prefixes,
        // and a row with either prefix must be clay.
        EXPECT_EQ(entry.body == SlimeBody::Clay, regular || magic) << entry.name;
        if (regular) {
            EXPECT_EQ(entry.Category, "Clay") << entry.name;
            EXPECT_EQ(entry.ExtraData, "regular") << entry.name;
        } else if (magic) {
            EXPECT_EQ(entry.Category, "MagicPlimmo") << entry.name;
            EXPECT_EQ(entry.ExtraData, "magic") << entry.name;
        } else {
            // Rows that are not clay must leave this field blank.
            EXPECT_EQ(entry.ExtraData, "") << entry.name;
        }
    }
}

TEST(ShapeCatalogue, MakesSheetsOfTheSlimyFlowyLiquidAndPatternSlimes) {
    const std::set<std::string_view> sheetCategories = {"Slimy", "Flowy", "Liquid"};
    int sheets = 0;
    for (const ShapeEntry& entry : ShapeCatalogue::Entries()) {
        // Clay has its own body kind, checked in the test above, so it is left out of the choice
        // between sheet and shape body.
        if (entry.body == SlimeBody::Clay) continue;
        // Either condition is enough: a row from another category is still a sheet when its name
        // contains "Pattern", spelt with a capital P.
        const bool sheet =
            sheetCategories.contains(entry.Category) || entry.name.find("Pattern") != std::string_view::npos;
        EXPECT_EQ(entry.body == SlimeBody::FullScreenSheet, sheet) << entry.name;
        // The boolean adds 1 or 0. The total guards against a row changing its category or name
        // together with its body, which the comparison above would accept.
        sheets += sheet;
    }
    EXPECT_EQ(sheets, 43);
}

TEST(ShapeCatalogue, GivesEveryTexturedRowATextureTheBuildGenerated) {
    int textured = 0;
    for (const ShapeEntry& entry : ShapeCatalogue::Entries()) {
        // An empty path means the row has no texture. The total of 27 below notices a row that
        // loses its path and would simply be skipped here.
        if (entry.texture.empty()) continue;
        ++textured;
        const auto texture = test::LoadGenerated(entry.texture);
        ASSERT_NE(texture, nullptr) << entry.name << ": " << entry.texture;
        EXPECT_GT(texture->width(), 0);
    }
    EXPECT_EQ(textured, 27);
}

TEST(ShapeCatalogue, RepeatsSheetTexturesSoTheirMotifsStaySquare) {
    // Textures are square; the sheet is about twice as high as wide.
    const float sheetAspect = SlimeView::kSheetHeight / SlimeView::kSheetWidth;
    for (const ShapeEntry& entry : ShapeCatalogue::Entries()) {
        if (entry.texture.empty()) continue;
        // Height over width of one repeat on the sheet. With a sheet aspect of 2, a tiling of (1,
        // 2) gives 2 / 2 * 1 = 1, a square; (2, 2) gives 2, a motif stretched to double height.
        // The tolerance leaves room for an aspect that is not exactly 2.
        const float tileAspect = (sheetAspect / entry.textureTiling.y) * entry.textureTiling.x;
        EXPECT_NEAR(tileAspect, 1.0f, 0.1f) << entry.name;
    }
}

TEST(ShapeCatalogue, MaterialsCarryTheRowsColourTextureAndTiling) {
    const ShapeEntry& heart = *ShapeCatalogue::Find("Heart");
    // Held until the end of the test, so the material made last cannot reuse its address and
    // compare equal by chance.
    const auto plain = ShapeCatalogue::MakeMaterial(heart, nullptr);
    EXPECT_EQ(plain->color(), heart.baseColor);
    EXPECT_NE(plain->color(), engine::Color::White()) << "the heart's colour comes from its material";
    EXPECT_EQ(plain->mainTexture(), nullptr);

    const ShapeEntry& scales = *ShapeCatalogue::Find("BlueScales");
    // Its content is irrelevant: the check below compares pointers, so the material must hold this
    // very texture and not a copy.
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    const auto textured = ShapeCatalogue::MakeMaterial(scales, texture);
    EXPECT_EQ(textured->mainTexture(), texture);
    EXPECT_EQ(textured->mainTextureScale(), scales.textureTiling);
    // Each instance changes its own material: two makes must not share one.
    EXPECT_NE(ShapeCatalogue::MakeMaterial(heart, nullptr), plain);
}

} // namespace
} // namespace plimmo
