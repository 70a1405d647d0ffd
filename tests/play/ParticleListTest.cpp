/*
 * Checks a list of particle indices under a reserved limit: the order of adding survives removals,
 * refused calls answer false and change nothing, and both Clear and Reserve leave it empty.
 */
#include "play/ParticleList.h"

#include <gtest/gtest.h>

namespace plimmo {
namespace {

TEST(ParticleList, KeepsTheOrderOfAddingAcrossRemovalsAnywhere) {
    ParticleList list;
    list.Reserve(10);
    for (int p : {4, 0, 9, 2, 7})
        EXPECT_TRUE(list.Add(p));
    EXPECT_TRUE(list.Remove(4)); // the first
    EXPECT_TRUE(list.Remove(2)); // one in the middle
    EXPECT_TRUE(list.Remove(7)); // the last
    // An index that was removed may come back, but it joins at the end, after 0 and 9, and not in
    // its old first place.
    EXPECT_TRUE(list.Add(4));
    EXPECT_EQ(list.ToVector(), (std::vector<int>{0, 9, 4}));
    EXPECT_EQ(list.size(), 3);
    EXPECT_TRUE(list.Contains(4));
    EXPECT_FALSE(list.Contains(2));
}

TEST(ParticleList, RefusesDuplicatesAndIndicesOutsideTheActor) {
    ParticleList list;
    list.Reserve(3);
    EXPECT_TRUE(list.Add(1));
    EXPECT_FALSE(list.Add(1));
    // Reserve(3) admits 0 to 2, so 3 is the first index too high.
    EXPECT_FALSE(list.Add(3));
    EXPECT_FALSE(list.Add(-1));
    EXPECT_FALSE(list.Remove(0));
    EXPECT_FALSE(list.Remove(5));
    EXPECT_FALSE(list.Contains(-1));
    EXPECT_EQ(list.ToVector(), (std::vector<int>{1}));
}

TEST(ParticleList, ClearEmptiesItForReuseAndReserveStartsAfresh) {
    ParticleList list;
    list.Reserve(5);
    list.Add(3);
    list.Add(1);
    list.Clear();
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(list.Contains(3));
    list.Add(1);
    list.Add(3);
    EXPECT_EQ(list.ToVector(), (std::vector<int>{1, 3}));
    // The limit can shrink as well as grow.
    list.Reserve(2);
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(list.Contains(1));
    EXPECT_EQ(list.capacity(), 2);
}

} // namespace
} // namespace plimmo
