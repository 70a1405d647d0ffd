/*
 * Guards the list of notification paths and their exact text. One test checks the size, order and
 * uniqueness of All, the other compares constants with literal strings, so a well-meant spelling
 * correction fails here.
 */
#include "core/PlimmoNotifications.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using plimmo::PlimmoNotifications;

TEST(PlimmoNotifications, ListsAll128PathsInDeclarationOrderEachOnce) {
    const auto& all = PlimmoNotifications::All;
    // Has to stop the test on a mismatch, since the indexing below relies on the size.
    ASSERT_EQ(all.size(), 128u);
    EXPECT_EQ(all.front(), PlimmoNotifications::CreateGingerMan);
    EXPECT_EQ(all[1], PlimmoNotifications::CreateStrawBerry);
    EXPECT_EQ(all[2], PlimmoNotifications::CreateHeart);
    EXPECT_EQ(all[44], PlimmoNotifications::ChangeLanguage);
    EXPECT_EQ(all.back(), PlimmoNotifications::ClickOnSpecificCategory);
    // A set drops duplicates, so an equal size proves that no path occurs twice.
    std::set<std::string_view> distinct(all.begin(), all.end());
    EXPECT_EQ(distinct.size(), all.size());
    EXPECT_EQ(distinct.count(""), 0u);
}

TEST(PlimmoNotifications, KeepsTheExactSpellingOfEachPath) {
    struct Case {
        std::string_view constant;
        std::string_view value;
    };
    // Picks constants whose text differs from what their name suggests, such as CreateHexagon with
    // "Hexago".
    const Case cases[] = {
        {PlimmoNotifications::CreateHexagon, "Hexago"},
        {PlimmoNotifications::CreateSantaHat, "SantasHat"},
        {PlimmoNotifications::CreateBasketball, "BasketBall"},
        {PlimmoNotifications::CreateBreadPtternB, "CroissantPattern"},
        {PlimmoNotifications::CreateMultyi2Slime, "SlimeMulti2"},
        {PlimmoNotifications::AddSprinkle, "Mixplimmo.AddSprinkle"},
        {PlimmoNotifications::SetTempSprinklesType, "Temp.Set.Sprikles.Type"},
        {PlimmoNotifications::EditModePlimmo, "Display.Put"},
        {PlimmoNotifications::TakeShot, "CreateScreenShot"},
        {PlimmoNotifications::CreateDirtastic, "DirtTastic"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.constant, c.value);
}

} // namespace
