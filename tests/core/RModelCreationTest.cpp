/*
 * Covers the part of RModel that holds a slime under creation: pouring ingredients, choosing its
 * look, filling the sprinkle slots and counting category openings. Most setters need a record or a
 * current slot to exist first and otherwise do nothing, so the order of calls decides the result,
 * and the tests run the calls in both orders.
 */
#include "core/RModel.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace plimmo {
namespace {

class RModelCreationTest : public ::testing::Test {
protected:
    engine::test::HeadlessWorld world;
    // Initialised from world, so it has to be declared after it.
    RModel& model = world.CreateObject("Model").AddComponent<RModel>();
};

TEST_F(RModelCreationTest, PouringClampsOnlyAValueAlreadyAboveTheTopBeforeAdding) {
    struct Case {
        float start, amount, expected;
    } cases[] = {{99.5f, 0.5f, 100.0f}, {100.5f, 0.5f, 100.5f}, {150.0f, 2.0f, 102.0f}, {10.0f, 5.0f, 15.0f}};
    model.ResetTempPlimmo();
    for (const Case& c : cases) {
        // A reference to the model's own record, so the start values go in directly and the
        // results are read from the same place.
        PlimmoJsonOwnResponse& record = *model.GetCreatePlimmo();
        record.Glue = record.Borax = record.Water = c.start;
        model.AddGlue(c.amount);
        model.AddBorax(c.amount);
        model.AddWater(c.amount);
        EXPECT_FLOAT_EQ(record.Glue, c.expected) << c.start << " + " << c.amount;
        EXPECT_FLOAT_EQ(record.Borax, c.expected) << c.start << " + " << c.amount;
        EXPECT_FLOAT_EQ(record.Water, c.expected) << c.start << " + " << c.amount;
    }
}

TEST_F(RModelCreationTest, WithoutARecordOnlyTheBackgroundStartsOne) {
    model.AddGlue(5);
    model.SetShape("Heart");
    model.SetType("FullScreen");
    model.SetColor(1, 0, 0, 1);
    EXPECT_EQ(model.GetCreatePlimmo(), nullptr);

    model.SetBackground("marble");
    ASSERT_NE(model.GetCreatePlimmo(), nullptr);
    EXPECT_EQ(model.GetCreatePlimmo()->Background, "marble");
    // The calls made before the record existed are not remembered: the shape is empty and the type
    // is the initial one.
    EXPECT_EQ(model.GetCreatePlimmo()->ShapeName, "");
    EXPECT_EQ(model.GetCreatePlimmo()->Type, "Shape");
}

TEST_F(RModelCreationTest, TheFirstFreeSlotBecomesCurrentAndAFullSetChangesNothing) {
    model.SetSprinklesID(1);
    model.SetSprinklesID(2);
    // Returns a zero-based index and makes that slot current, while SetSprinklesID and
    // CurrentSprinkleSlotNumber count from one. With slots 1 and 2 taken, index 2 is slot 3.
    EXPECT_EQ(model.GetSprinkleID(), 2);
    EXPECT_EQ(model.CurrentSprinkleSlotNumber(), 3);

    model.SetSprinklesID(3);
    model.SetSprinklesID(1); // current is slot 1 now
    // With no slot free the result is MaxNumberOfSprinkles, one past the last index, and slot 1
    // remains current.
    EXPECT_EQ(model.GetSprinkleID(), RModel::MaxNumberOfSprinkles);
    EXPECT_EQ(model.CurrentSprinkleSlotNumber(), 1);
}

TEST_F(RModelCreationTest, SlotNumbersFreeAllAtZeroAndAreIgnoredAboveThree) {
    model.SetSprinklesID(2);
    model.SetSprinklesID(7);
    // IsSprinkleSlotFree takes a zero-based index, so 1 means the slot taken by number 2. The call
    // with 7 changed nothing.
    EXPECT_FALSE(model.IsSprinkleSlotFree(1));
    EXPECT_EQ(model.CurrentSprinkleSlotNumber(), 2);

    model.SetSprinklesID(0);
    for (int i = 0; i < RModel::MaxNumberOfSprinkles; ++i)
        EXPECT_TRUE(model.IsSprinkleSlotFree(i)) << i;
    EXPECT_EQ(model.GetCurrentSingleSprinkle(), nullptr);
}

TEST_F(RModelCreationTest, SprinkleChoicesGoToTheCurrentSlotOnly) {
    model.SetSprinklesType("Stars"); // no slot current: ignored
    model.SetSprinklesID(2);
    model.SetSprinklesType("Hearts");
    model.SetSprinklesMulti(true);
    ASSERT_NE(model.GetCurrentSingleSprinkle(), nullptr);
    EXPECT_EQ(model.GetCurrentSingleSprinkle()->Type, "Hearts");
    EXPECT_TRUE(model.GetCurrentSingleSprinkle()->MultiColors);

    model.SetSprinklesColor(0, 0, 1, 1);
    // Choosing a colour switches the multicolour flag off again.
    EXPECT_FALSE(model.GetCurrentSingleSprinkle()->MultiColors);
    EXPECT_EQ(model.GetCurrentSingleSprinkle()->SprinkleColor, engine::Color(0, 0, 1, 1));

    model.SetSprinklesID(1);
    // Slot 1 is still empty, so neither the ignored "Stars" nor the "Hearts" of slot 2 ended up in
    // it.
    EXPECT_EQ(model.GetCurrentSingleSprinkle()->Type, "");
}

TEST_F(RModelCreationTest, EachStatsHolderCountsOpeningsOnItsOwn) {
    model.AddClickStats("", true);
    // An empty identifier is not counted, and no holder is created for it.
    EXPECT_FALSE(model.GetCategoryStats().has_value());

    model.AddClickStats("slimy-1", false);
    // With true an opening counts in both holders, with false in the main one alone. That gives
    // slimy-1 two in main and one in featured, and fruits-2 two in each.
    model.AddClickStats("slimy-1", true); // known in the main holder, new to the featured one
    model.AddClickStats("fruits-2", true);
    model.AddClickStats("fruits-2", true);

    const auto& main = model.GetCategoryStats()->holder;
    ASSERT_EQ(main.size(), 2u);
    EXPECT_EQ(main[0].identifier, "slimy-1");
    EXPECT_EQ(main[0].used_count, 2);
    EXPECT_EQ(main[1].used_count, 2);
    const auto& featured = model.GetFeaturedStats()->holder;
    ASSERT_EQ(featured.size(), 2u);
    EXPECT_EQ(featured[0].identifier, "slimy-1");
    EXPECT_EQ(featured[0].used_count, 1);
    EXPECT_EQ(featured[1].identifier, "fruits-2");
    EXPECT_EQ(featured[1].used_count, 2);
}

} // namespace
} // namespace plimmo
