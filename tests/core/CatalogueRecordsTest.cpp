#include "core/CatalogueRecords.h"

#include "core/CategoryClass.h"
#include "core/StatsRecords.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::json::FromJson;
using engine::json::ToJson;
using namespace plimmo;

// The shape of the shipped catalogue and of the backend's category replies, with a key the app
// does not know ("__v") as the backend sends it.
constexpr const char* kCatalogue = R"({
  "status": 200,
  "data": [
    {"_id": "c1", "name": "Planets", "identifier": "planets", "view_order": 2, "active": true,
     "created": "2020-01-01", "modified": "2020-02-01", "__v": 0,
     "slimes": [
       {"_id": "s1", "cat_identifier": "planets", "name": "Earth", "identifier": "planets-earth",
        "data": "", "use_count": 3.5, "active": true, "created": "a", "modified": "b", "__v": 1},
       {"_id": "s2", "cat_identifier": "planets", "name": "Moon", "identifier": "planets-moon"}
     ]},
    {"_id": "c2", "name": "Trending", "identifier": "trending", "view_order": 0.5, "slimes": []}
  ]
})";

TEST(CatalogueRecords, ReadsTheCatalogueAndIgnoresKeysItDoesNotKnow) {
    CategoryHolder holder;
    ASSERT_TRUE(FromJson(kCatalogue, holder));
    EXPECT_EQ(holder.status, 200);
    ASSERT_EQ(holder.data.size(), 2u);
    const PlimmoCategories& planets = holder.data[0];
    EXPECT_EQ(planets.name, "Planets");
    EXPECT_EQ(planets.view_order, 2.0f);
    EXPECT_TRUE(planets.active);
    EXPECT_EQ(planets.color, Color(0, 0, 0, 0));
    ASSERT_EQ(planets.slimes.size(), 2u);
    EXPECT_EQ(planets.slimes[0].identifier, "planets-earth");
    EXPECT_EQ(planets.slimes[0].use_count, 3.5f);
    EXPECT_EQ(planets.slimes[1].name, "Moon");
    EXPECT_FALSE(planets.slimes[1].active);
    EXPECT_EQ(planets.slimes[1].data, "");
    EXPECT_EQ(holder.data[1].identifier, "trending");
    EXPECT_EQ(holder.data[1].view_order, 0.5f);
    EXPECT_TRUE(holder.data[1].slimes.empty());
}

TEST(CatalogueRecords, WritesACategoryWithItsKeysInOrder) {
    PlimmoCategories category;
    category.name = "Fruits";
    category.slimes.push_back({});
    EXPECT_EQ(
        ToJson(category),
        R"({"_id":"","name":"Fruits","identifier":"","view_order":0.0,"active":false,"created":"",)"
        R"("modified":"","slimes":[{"_id":"","cat_identifier":"","name":"","identifier":"","data":"",)"
        R"("use_count":0.0,"active":false,"created":"","modified":""}],"color":{"r":0.0,"g":0.0,"b":0.0,"a":0.0}})");
}

TEST(CatalogueRecords, AnOpenedCatalogueSlimeKeepsItsTemplatesRecipe) {
    CategoryHolder holder;
    ASSERT_TRUE(FromJson(kCatalogue, holder));
    PlimmoJsonOwnResponse record = holder.data[0].slimes[0].ToRecord();
    EXPECT_EQ(record.ID, "planets-earth");
    EXPECT_EQ(record.ShapeName, "Earth");
    EXPECT_EQ(record.category, "planets");
    EXPECT_EQ(record._id, "s1");
    EXPECT_TRUE(record.deafult);

    PlimmoJsonOwnResponse expected;
    expected.ID = record.ID;
    expected.ShapeName = record.ShapeName;
    expected.category = record.category;
    expected._id = record._id;
    expected.deafult = true;
    EXPECT_EQ(ToJson(record), ToJson(expected));
}

TEST(StatsRecords, StatsAreStoredAsOneHolderKeyWithAnArrayOfEntries) {
    StatsHolder stats;
    stats.holder.push_back({"planets-earth", 2, 30, ""});
    EXPECT_EQ(
        ToJson(stats),
        R"({"holder":[{"identifier":"planets-earth","used_count":2,"time_spent":30,"app_version":""}]})");
    StatsHolder read;
    ASSERT_TRUE(FromJson(R"({"holder":[{"identifier":"a","used_count":1},{"time_spent":9}]})", read));
    ASSERT_EQ(read.holder.size(), 2u);
    EXPECT_EQ(read.holder[0].time_spent, 0);
    EXPECT_EQ(read.holder[1].identifier, "");
    EXPECT_EQ(read.holder[1].time_spent, 9);
}

TEST(CategoryClass, AShapeGroupRoundTrips) {
    CategoryClass group{"FruitsIcon", {{"Kiwi", false}, {"Orange", false}}};
    CategoryClass read;
    ASSERT_TRUE(FromJson(ToJson(group), read));
    EXPECT_EQ(read.CategoryIcon, "FruitsIcon");
    ASSERT_EQ(read.Elements.size(), 2u);
    EXPECT_EQ(read.Elements[1].Name, "Orange");
    EXPECT_FALSE(read.Elements[1].Locked);
}

} // namespace
