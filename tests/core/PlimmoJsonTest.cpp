/*
 * Pins the JSON form of the slime records and the operations that copy between them. Records are
 * turned into text or a JSON value and compared by key list or by value, and a filled community
 * record serves as the common source, so a field that gets lost shows up as an initial value.
 * Reading is tried with missing and unknown keys, and the copy tests also fix which record data is
 * shared by pointer instead of duplicated.
 */
#include "core/PlimmoJson.h"

#include "engine/json/Json.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::json::FromJson;
using engine::json::ToJson;
using engine::json::ToJsonValue;
using engine::json::Value;
using plimmo::PlimmoJson;
using plimmo::PlimmoJsonOwnResponse;
using plimmo::PlimmoJsonOwnResponseCommunity;
using plimmo::SingleSprinkle;
using plimmo::Sprinkles;

// Returns a vector, not a set, so a comparison checks the order of the keys as well as their
// presence.
std::vector<std::string> KeysOf(const Value& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

// A community slime with every field away from its initial value.
PlimmoJsonOwnResponseCommunity FilledCommunitySlime() {
    // The copy tests need these values: a field left at its initial value could not show whether
    // an operation copied it. plimmoImage stays null here, and it is not among the written keys.
    PlimmoJsonOwnResponseCommunity p;
    p.deafult = true;
    p.category = "planets";
    p.ID = "3-Heart-30-12-18-2026 2-25-10 PM";
    p.Type = "FullScreen";
    p.Name = "Bouncy";
    p.Glue = 30;
    // 47.5 and 12.25 have exact binary forms, so writing and reading them back cannot introduce a
    // rounding difference.
    p.Borax = 47.5f;
    p.Water = 12.25f;
    p.PlimmoColor = Color(0.5f, 0.25f, 0.125f, 1);
    p.ShapeName = "Heart";
    p.Icon = "/Prev_3.jpg";
    p.Background = "Wood";
    // The pointer is null in a fresh record, so the Sprinkles object has to exist before anything
    // is pushed into it.
    p.Sprinkle = std::make_shared<Sprinkles>();
    p.Sprinkle->PerSprinkle.push_back({"Stars", true, Color(1, 0, 0, 1)});
    p.Image = "/9j/4AAQ";
    p.Locked = true;
    p.featured = true;
    p._id = "64f0c0ffee";
    p.uploaded = true;
    p.created = "2026-12-18T14:25:10Z";
    p.user_id = "u-77";
    p.username = "Mia#device-1";
    p.is_community = 1;
    p.likesCount = 12;
    p.is_liked_by_me = 1;
    return p;
}

// The thirteen keys that all four copy operations carry over. Of the sixteen keys of a plain
// record, deafult, category and featured are left out, so a copy starts with these at their
// initial values.
const std::set<std::string> kSlimeKeys = {"ID",       "Type",        "Name",      "Glue", "Borax",
                                          "Water",    "PlimmoColor", "ShapeName", "Icon", "Background",
                                          "Sprinkle", "Image",       "Locked"};

std::set<std::string> SlimeKeysAnd(std::initializer_list<const char*> more) {
    std::set<std::string> keys = kSlimeKeys;
    keys.insert(more.begin(), more.end());
    return keys;
}

TEST(PlimmoJson, AFreshRecordWritesEveryKeyInOrderWithItsInitialValue) {
    // Comparing the whole text fixes the key order, the spelling "deafult" and the initial values
    // that are not empty or zero: Type "Shape" and a white, opaque colour. A missing Sprinkle is
    // written as null, not left out.
    EXPECT_EQ(ToJson(PlimmoJson{}),
              R"({"deafult":false,"category":"","ID":"","Type":"Shape","Name":"","Glue":0.0,"Borax":0.0,)"
              R"("Water":0.0,"PlimmoColor":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"ShapeName":"","Icon":"",)"
              R"("Background":"","Sprinkle":null,"Image":"","Locked":false,"featured":false})");
}

TEST(PlimmoJson, ACommunityRecordWritesItsBaseRecordsKeysFirstAndNoPicture) {
    // Taking the base keys from a fresh plain record keeps this test in step with that type: 16
    // base keys followed by the 8 listed here.
    std::vector<std::string> expected = KeysOf(ToJsonValue(PlimmoJson{}));
    for (const char* key : {"_id", "uploaded", "created", "user_id", "username", "is_community", "likesCount",
                            "is_liked_by_me"})
        expected.push_back(key);
    EXPECT_EQ(KeysOf(ToJsonValue(FilledCommunitySlime())), expected);
}

TEST(PlimmoJson, ARecordRoundTripsWithItsSprinkles) {
    PlimmoJsonOwnResponseCommunity written = FilledCommunitySlime();
    PlimmoJsonOwnResponseCommunity read;
    ASSERT_TRUE(FromJson(ToJson(written), read));
    // Comparing the two texts covers all written keys at once, whereas the checks below look
    // inside the sprinkles.
    EXPECT_EQ(ToJson(read), ToJson(written));
    ASSERT_NE(read.Sprinkle, nullptr);
    // Reading has to build a Sprinkles object of its own. An equal pointer would mean the two
    // records still share one.
    EXPECT_NE(read.Sprinkle, written.Sprinkle);
    ASSERT_EQ(read.Sprinkle->PerSprinkle.size(), 1u);
    EXPECT_EQ(read.Sprinkle->PerSprinkle[0].Type, "Stars");
    EXPECT_TRUE(read.Sprinkle->PerSprinkle[0].MultiColors);
    EXPECT_EQ(read.Sprinkle->PerSprinkle[0].SprinkleColor, Color(1, 0, 0, 1));
}

TEST(PlimmoJson, AnOwnRecordStoredBeforeUploadedExistedReadsAsNotUploaded) {
    PlimmoJsonOwnResponse read;
    // The text has no uploaded, Type or PlimmoColor. Missing keys do not make the read fail; their
    // fields keep the initial values checked below.
    ASSERT_TRUE(FromJson(R"({"ID":"0-Heart","Name":"Old","_id":"abc","Sprinkle":{"PerSprinkle":[]}})", read));
    EXPECT_EQ(read.ID, "0-Heart");
    EXPECT_EQ(read._id, "abc");
    EXPECT_FALSE(read.uploaded);
    EXPECT_EQ(read.Type, "Shape");
    EXPECT_EQ(read.PlimmoColor, Color::White());
}

TEST(PlimmoJson, ABackendRecordWithoutDeafultIsNotACatalogueSlime) {
    PlimmoJsonOwnResponseCommunity read;
    // A key the record does not read, here plimmoImage, is skipped without failing the read, and
    // the member stays null.
    ASSERT_TRUE(FromJson(R"({"ID":"x","likesCount":4,"username":"Leo#d2","plimmoImage":"ignored"})", read));
    EXPECT_FALSE(read.deafult);
    EXPECT_EQ(read.likesCount, 4);
    EXPECT_EQ(read.plimmoImage, nullptr);
}

struct CopyCase {
    const char* operation;
    // Returns JSON because the four operations give three different record types, which could not
    // share one table otherwise.
    std::function<Value(const PlimmoJsonOwnResponseCommunity&)> run;
    std::function<Value()> fresh; // the JSON of a fresh record of the result's type
    std::set<std::string> copied;
};

TEST(PlimmoJson, EachCopyOperationCopiesItsFieldsAndLeavesTheRestInitial) {
    const CopyCase cases[] = {
        {"own CopyOf", [](const auto& p) { return ToJsonValue(PlimmoJsonOwnResponse::CopyOf(p)); },
         [] { return ToJsonValue(PlimmoJsonOwnResponse{}); }, SlimeKeysAnd({"_id", "uploaded"})},
        {"ConvertTo", [](const auto& p) { return ToJsonValue(p.ConvertTo()); },
         [] { return ToJsonValue(PlimmoJson{}); }, kSlimeKeys},
        {"community CopyOf",
         [](const auto& p) { return ToJsonValue(PlimmoJsonOwnResponseCommunity::CopyOf(p)); },
         [] { return ToJsonValue(PlimmoJsonOwnResponseCommunity{}); }, SlimeKeysAnd({"username", "_id"})},
        {"ConvertToOwn", [](const auto& p) { return ToJsonValue(p.ConvertToOwn()); },
         [] { return ToJsonValue(PlimmoJsonOwnResponse{}); }, SlimeKeysAnd({"_id"})},
    };
    const PlimmoJsonOwnResponseCommunity source = FilledCommunitySlime();
    const Value sourceJson = ToJsonValue(source);
    for (const CopyCase& c : cases) {
        Value result = c.run(source);
        Value fresh = c.fresh();
        // Both sides must have the same keys before the loop looks up fresh values by the keys of
        // the result.
        ASSERT_EQ(KeysOf(result), KeysOf(fresh)) << c.operation;
        for (const auto& item : result.items()) {
            // A copied key must match the source, any other key a fresh record. For ConvertToOwn,
            // uploaded is not in the copied set, so false is expected although the source holds
            // true.
            const Value& expected = c.copied.count(item.key()) ? sourceJson[item.key()] : fresh[item.key()];
            EXPECT_EQ(item.value(), expected) << c.operation << ": " << item.key();
        }
    }
}

TEST(PlimmoJson, CopiesShareTheSprinkleRecordWithTheirSource) {
    PlimmoJsonOwnResponseCommunity source = FilledCommunitySlime();
    PlimmoJsonOwnResponse own = PlimmoJsonOwnResponse::CopyOf(source);
    PlimmoJson plain = own.ConvertTo();
    PlimmoJsonOwnResponse converted = source.ConvertToOwn();
    PlimmoJsonOwnResponseCommunity community = PlimmoJsonOwnResponseCommunity::CopyOf(source);
    PlimmoJsonOwnResponse implicitCopy = own;

    // The change goes through one copy only. The list starts with one entry, so a size of 2 in the
    // others proves that they point to the same Sprinkles object.
    own.Sprinkle->PerSprinkle.push_back({"Hearts", false, Color(0, 0, 1, 1)});
    for (const PlimmoJson* copy :
         std::initializer_list<const PlimmoJson*>{&source, &plain, &converted, &community, &implicitCopy}) {
        ASSERT_EQ(copy->Sprinkle, source.Sprinkle);
        EXPECT_EQ(copy->Sprinkle->PerSprinkle.size(), 2u);
    }
}

TEST(PlimmoJson, ConvertToOwnDropsTheAuthorAndTheLikes) {
    PlimmoJsonOwnResponse own = FilledCommunitySlime().ConvertToOwn();
    PlimmoJsonOwnResponseCommunity back;
    // Own records have no keys for the author or the likes, so reading their text into a community
    // record leaves those fields initial. uploaded is written, but as false, because ConvertToOwn
    // does not take it over.
    ASSERT_TRUE(FromJson(ToJson(own), back));
    EXPECT_EQ(back.username, "");
    EXPECT_EQ(back.user_id, "");
    EXPECT_EQ(back.likesCount, 0);
    EXPECT_EQ(back.is_liked_by_me, 0);
    EXPECT_FALSE(back.uploaded);
    EXPECT_EQ(back._id, "64f0c0ffee");
}

TEST(SingleSprinkle, ACopyCarriesAllThreeFields) {
    SingleSprinkle source{"Stars", true, Color(0.2f, 0.4f, 0.6f, 0.8f)};
    SingleSprinkle copy(source);
    // The floats must come out in short form: 0.2f is written as 0.2, without the extra digits
    // that widening it to double would show.
    EXPECT_EQ(ToJson(copy),
              R"({"Type":"Stars","MultiColors":true,"SprinkleColor":{"r":0.2,"g":0.4,"b":0.6,"a":0.8}})");
}

} // namespace
