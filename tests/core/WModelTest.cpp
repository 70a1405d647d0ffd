/*
 * Exercises WModel's look-ups and its grouping of shapes by category text, in a headless world
 * without any scene data. Each test fills the model's public arrays by hand, calls a loader or a
 * look-up and reads the public groups, the returned pointer or the log. The audio test differs: it
 * loads the clips that the build puts into the resource folders, so it needs those to exist.
 */
#include "core/WModel.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace plimmo {
namespace {

// Gives a template whose build function does nothing, since these tests read the name and category
// and build no object.
ShapeTemplate Shape(const std::string& name, const std::string& category) {
    return {engine::Template(name, [](engine::GameObject&) {}), category};
}

std::vector<std::string> Names(const CategoryClass& group) {
    std::vector<std::string> names;
    for (const auto& e : group.Elements) names.push_back(e.Name);
    return names;
}

class WModelTest : public ::testing::Test {
protected:
    // The world owns the object and its component, so the reference is good as long as the
    // fixture's world lives.
    WModel& Model() { return world.CreateObject("Model").AddComponent<WModel>(); }
    engine::test::HeadlessWorld world;
};

TEST_F(WModelTest, ShapeGroupsFollowTheCategoryTextsAndRebuildWithoutDuplicates) {
    WModel& m = Model();
    m.ShapesArray = {Shape("Heart", "Shapes"), Shape("Slimy1", "Slimy"), Shape("Star", "Shapes"),
                     Shape("RegularPlimmo", "Clay"), Shape("Odd", "shapes")};
    m.LoadShapeTemplates();
    // The second load must refill the groups, not append to them; appending would make the Shapes
    // group Heart, Star, Heart, Star.
    m.LoadShapeTemplates();

    EXPECT_EQ(Names(m.Shapes_S), (std::vector<std::string>{"Heart", "Star"}));
    EXPECT_EQ(Names(m.Slimy_S), (std::vector<std::string>{"Slimy1"}));
    EXPECT_EQ(m.Shapes_S.CategoryIcon, "Shapes Inactive");
    // All nine groups are present in a fixed order, even those that got no shape, such as Bread.
    ASSERT_EQ(m.AllCategories.size(), 9u);
    const std::vector<std::string> order = {"Slimy Inactive",  "Flowy Inactive",  "Liquid Inactive",
                                            "Desserts Inactive", "Shapes Inactive", "Bread Inactive",
                                            "Sports Inactive", "Space Inactive",  "Fruits Inactive"};
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(m.AllCategories[i].CategoryIcon, order[i]);
    // "Clay" and a misspelt text join no group but stay buildable by name.
    int index = -1;
    EXPECT_NE(m.GetShapeByName("Odd", index), nullptr);
    // The index is the position in ShapesArray, not in a group. Odd is the fifth entry, hence 4;
    // its lowercase "shapes" misses the Shapes group because the match is case-sensitive.
    EXPECT_EQ(index, 4);
}

TEST_F(WModelTest, AShapeLookUpGivesTheFirstOfTwoNamesakesAndMinusOneWhenMissing) {
    WModel& m = Model();
    m.ShapesArray = {Shape("Heart", "Shapes"), Shape("Heart", "Fruits")};
    // Starts at a value neither look-up should give, so the checks prove that the index is written
    // on a hit and on a miss.
    int index = 7;
    const ShapeTemplate* first = m.GetShapeByName("Heart", index);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Category, "Shapes");
    EXPECT_EQ(index, 0);

    engine::LogCapture log;
    EXPECT_EQ(m.GetShapeByName("Plimmo.Reset", index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(log.Contains("File Does Not Exist in Shape array = Plimmo.Reset"));
}

TEST_F(WModelTest, ARandomShapeIsNeverClayAndNoneWhenOnlyClayExists) {
    // The fixed seed makes the draws below repeatable.
    world.SetService(std::make_shared<engine::Random>(7));
    WModel& m = Model();
    m.ShapesArray = {Shape("RegularPlimmo", "Clay"), Shape("MagicPlimmoB", "MagicPlimmo")};
    // The MagicPlimmo category is left out of the draw just as Clay is, so two shapes in the array
    // still give none.
    EXPECT_EQ(m.GetShapeRandomly(), nullptr);

    m.ShapesArray.push_back(Shape("Heart", "Shapes"));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(m.GetShapeRandomly()->name(), "Heart");
}

TEST_F(WModelTest, MissingNamesGiveNoneWithTheirLogLines) {
    WModel& m = Model();
    engine::LogCapture log;
    EXPECT_EQ(m.GetSoundByName("Click"), nullptr);
    EXPECT_EQ(m.GetBackgroundByName("marble"), nullptr);
    EXPECT_TRUE(m.GetSprinkleByName("Popsicle").empty());
    EXPECT_TRUE(log.Contains("File Does Not Exist in SFX array Click"));
    EXPECT_TRUE(log.Contains("couldnt find background"));
    EXPECT_TRUE(log.Contains("File Does Not Exist in Shape array"));
}

TEST_F(WModelTest, TheClipsOfTheResourceFoldersLoadInNameOrder) {
    WModel& m = Model();
    m.LoadAudioData();
    ASSERT_FALSE(m.SfxClips.empty()) << "the build generates the sound clips";
    // The strict comparison also rules out two neighbouring clips with the same name.
    for (size_t i = 1; i < m.SfxClips.size(); ++i) EXPECT_LT(m.SfxClips[i - 1]->Name(), m.SfxClips[i]->Name());
    EXPECT_NE(m.GetSoundByName("Click"), nullptr);
    EXPECT_FALSE(m.MusicClips.empty());
}

} // namespace
} // namespace plimmo
