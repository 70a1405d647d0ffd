// The working side of the data model: the record under creation without a record, the recipe limits,
// the statistics written at pause and quit, sprinkle removal, picture loads, rating and the tables.

#include "core/ColorJson.h"
#include "core/ContentSprinklerRemoval.h"
#include "core/StoreKeys.h"
#include "core/WModel.h"
#include "engine/base/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "tests/core/RModelWorld.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace plimmo::test {
namespace {

// Fills a picture with one colour and encodes it at quality 95. JPEG is lossy, so a test that
// decodes these bytes has to compare channels with a margin instead of exactly.
std::vector<std::uint8_t> Jpeg(int width, int height, engine::Color color) {
    engine::Texture2D picture(width, height);
    picture.Fill(engine::Color32::From(color));
    return picture.EncodeToJPG(95);
}

// Built from the iterators, so zero bytes inside a JPEG are copied too and do not cut the reply
// body short.
std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// googletest builds a new fixture for each test, so counted statistics, stored keys and recorded
// requests do not carry over from one test to the next.
class RModelWorkTest : public ::testing::Test {
protected:
    RModelWorld w;
    // Bound while the fixture is constructed, so w must stay declared above it: members are
    // initialised in declaration order and this one reads w.model.
    RModel& m = *w.model;
};

TEST_F(RModelWorkTest, WithoutARecordUnderCreationEveryOperationDoesNothingAndGettersAnswerZero) {
    const std::pair<const char*, std::function<void(RModel&)>> operations[] = {
        {"ResetTempPlimmoVariables", [](RModel& r) { r.ResetTempPlimmoVariables(); }},
        {"SetName", [](RModel& r) { r.SetName("n"); }},
        {"SetType", [](RModel& r) { r.SetType("FullScreen"); }},
        {"SetShape", [](RModel& r) { r.SetShape("Star"); }},
        {"SetColor", [](RModel& r) { r.SetColor(1, 0, 0, 1); }},
        {"AddGlue", [](RModel& r) { r.AddGlue(1); }},
        {"AddBorax", [](RModel& r) { r.AddBorax(1); }},
        {"AddWater", [](RModel& r) { r.AddWater(1); }},
        {"SetGlue", [](RModel& r) { r.SetGlue(5); }},
        {"SetBorax", [](RModel& r) { r.SetBorax(5); }},
        {"SetWater", [](RModel& r) { r.SetWater(5); }},
        {"FixIngredientsLimits", [](RModel& r) { r.FixIngredientsLimits(); }},
        {"SetTempIconPath", [](RModel& r) { r.SetTempIconPath("/Prev_0.jpg"); }},
        {"SetSpriteToImage", [](RModel& r) { r.SetSpriteToImage(nullptr); }},
        {"AddCreatedPlimmo", [](RModel& r) { r.AddCreatedPlimmo(); }},
    };
    engine::LogCapture log;
    for (const auto& [name, operation] : operations) {
        operation(m);
        // Some work runs only a frame after the call, so the frame gives a delayed effect the
        // chance to show before the record is checked.
        w.world.RunFrames(1);
        EXPECT_EQ(m.GetCreatePlimmo(), nullptr) << name;
    }
    EXPECT_EQ(m.GetGlue(), 0);
    EXPECT_EQ(m.GetWater(), 0);
    EXPECT_EQ(m.GetBorax(), 0);
    // The lasting traces are checked once for the whole table: no picture request from
    // SetTempIconPath or SetSpriteToImage, no profile entry and no upload from AddCreatedPlimmo.
    EXPECT_TRUE(w.http->requests().empty());
    EXPECT_TRUE(m.GetProfilePlimmo().empty());
    EXPECT_TRUE(w.backend->uploads.empty());
}

TEST_F(RModelWorkTest, TheRecipeKeepsItsLowerLimitsAndBoraxIsReadBackAtMostAHundred) {
    m.ResetTempPlimmo();
    m.SetGlue(10);
    m.SetBorax(50);
    m.SetWater(0);
    m.FixIngredientsLimits();
    // Glue 10 is raised to its lower limit of 30 and water 0 to 8, while borax 50 passes
    // unchanged.
    EXPECT_EQ(m.GetGlue(), 30);
    EXPECT_EQ(m.GetBorax(), 50);
    EXPECT_EQ(m.GetWater(), 8);
    // FixIngredientsLimits is not called again: 100.5 is read back as 100, and the record's own
    // field holds 100 as well by then.
    m.SetBorax(100.5f);
    EXPECT_EQ(m.GetBorax(), 100);
    EXPECT_EQ(m.GetCreatePlimmo()->Borax, 100);
    m.ResetTempPlimmoVariables();
    // The reset leaves the amounts at 0, below the limits of 30 and 8, so those limits are not
    // applied by resetting.
    EXPECT_EQ(m.GetGlue() + m.GetBorax() + m.GetWater(), 0);
}

// ---- statistics

StatsHolder StoredStats(engine::Store& store) {
    StatsHolder stats;
    // Reads the stored text and not the model's live holder, so it shows what a restarted app
    // would find. EXPECT_TRUE does not stop the test: if the text does not parse, the caller goes
    // on with whatever the holder contains, hence the size checks before indexing.
    EXPECT_TRUE(engine::json::FromJson(store.GetString(StoreKeys::Stats), stats));
    return stats;
}

TEST_F(RModelWorkTest, StatsAreWrittenAtPauseAndQuitNotAtResume) {
    // Two plays of one slime share one entry: the clicks give used_count 1 + 1 = 2, the times give
    // time_spent 11 + 4 = 15.
    m.AddClickStats("slimy-1", false);
    m.AddTimeStats("slimy-1", 11, false); // 10.2 s played, rounded up by the caller
    m.AddClickStats("slimy-1", false);
    m.AddTimeStats("slimy-1", 4, false);

    // Resume has to come first. After a pause the key would exist already, and its presence would
    // say nothing about resume.
    w.world.SendApplicationPause(false);
    EXPECT_FALSE(w.store->HasKey(StoreKeys::Stats));
    w.world.SendApplicationPause(true);
    StatsHolder stored = StoredStats(*w.store);
    ASSERT_EQ(stored.holder.size(), 1u);
    EXPECT_EQ(stored.holder[0].used_count, 2);
    EXPECT_EQ(stored.holder[0].time_spent, 15);
    // The pause must also flush the store and not just set the key, because a paused app can be
    // ended without a quit message.
    EXPECT_FALSE(w.store->HasUnsavedChanges());

    m.AddTimeStats("", 5, false); // no check for an empty identifier here
    w.world.SendApplicationQuit();
    stored = StoredStats(*w.store);
    ASSERT_EQ(stored.holder.size(), 2u);
    EXPECT_EQ(stored.holder[1].identifier, "");
    // No click was counted for this identifier: AddTimeStats creates the missing entry itself and
    // starts it with one use.
    EXPECT_EQ(stored.holder[1].used_count, 1);
    EXPECT_EQ(stored.holder[1].time_spent, 5);
}

TEST_F(RModelWorkTest, StatsTakenByTheBackendAreClearedAndRefusedOnesAreTriedThreeTimesThenKept) {
    m.AddClickStats("slimy-1", false);
    m.AddTimeStats("slimy-1", 6, false);
    // Puts the key into the store first, so that its absence after the upload proves a removal.
    m.SaveStatsLocaly();
    w.model->StartRoutine(m.UploadStatsToServer(0));
    w.world.RunFrames(3);
    // The number in the recorded text is the count of entries in the holder, here the single
    // slime.
    EXPECT_EQ(w.backend->calls, std::vector<std::string>{"PostState 1"});
    EXPECT_FALSE(w.store->HasKey(StoreKeys::Stats));

    w.backend->calls.clear();
    // From here the backend double answers false. No play is counted between the two uploads, so
    // the 6 seconds checked at the end are those added at the top.
    w.backend->statsAccepted = false;
    w.model->StartRoutine(m.UploadStatsToServer(0));
    // More frames than the four tries are given, so that a routine that went on trying would show
    // up as a larger count.
    w.world.RunFrames(10);
    EXPECT_EQ(w.backend->calls.size(), 4u) << "the first try and three more";
    ASSERT_EQ(StoredStats(*w.store).holder.size(), 1u);
    EXPECT_EQ(StoredStats(*w.store).holder[0].time_spent, 6);
}

TEST_F(RModelWorkTest, NothingIsWrittenAtPauseBeforeAnySlimeWasCounted) {
    w.world.SendApplicationPause(true);
    EXPECT_FALSE(w.store->HasKey(StoreKeys::Stats));
    // Unlike the pause, this call is expected to leave a stored holder that parses, even though it
    // has no entries.
    m.UploadingStates(false);
    EXPECT_TRUE(StoredStats(*w.store).holder.empty());
}

TEST_F(RModelWorkTest, AFeaturedSlimeIsTimedInBothHoldersAlsoWhenTheMainOneKnowsIt) {
    m.AddClickStats("slimy-1", false);
    m.AddTimeStats("slimy-1", 3, false);
    // The flag true counts the play in the featured holder in addition to the main one. Main ends
    // with 1 + 1 = 2 uses and 3 + 6 = 9 seconds, featured with just the second play: 1 use and 6
    // seconds.
    m.AddClickStats("slimy-1", true);
    m.AddTimeStats("slimy-1", 6, true);

    const CategoryStats& main = m.GetCategoryStats()->holder.at(0);
    EXPECT_EQ(main.used_count, 2);
    EXPECT_EQ(main.time_spent, 9);
    // ASSERT ends the test here, so the optional is not dereferenced below when it is empty.
    ASSERT_TRUE(m.GetFeaturedStats().has_value());
    const CategoryStats& featured = m.GetFeaturedStats()->holder.at(0);
    EXPECT_EQ(featured.identifier, "slimy-1");
    EXPECT_EQ(featured.used_count, 1);
    EXPECT_EQ(featured.time_spent, 6);
}

// ---- sprinkles

class RecordingBowl : public engine::Component, public ContentSprinklerRemoval {
public:
    // Only notes the index, in call order. Comparing the list with {1} later also shows that the
    // calls for 3 and -1 did not reach the bowl.
    void RemoveSprinkleAt(int id) override { removed.push_back(id); }
    std::vector<int> removed;
};

TEST_F(RModelWorkTest, RemovingASprinkleEmptiesTheBowlGroupAndFreesOnlyItsSlot) {
    for (bool withBowl : {true, false}) {
        SCOPED_TRACE(withBowl ? "with a bowl" : "without a bowl");
        // Each pass needs its own world, otherwise the bowl of the first pass would still be there
        // in the pass without one.
        RModelWorld fresh;
        RModel& model = *fresh.model;
        RecordingBowl* bowl =
            withBowl ? &fresh.world.CreateObject("Bowl").AddComponent<RecordingBowl>() : nullptr;
        model.InitSprinkles();
        for (int slot = 1; slot <= 3; ++slot) {
            // SetSprinklesID counts slots from 1, whereas RemoveSprinkle and IsSprinkleSlotFree
            // count from 0. RemoveSprinkle(1) therefore frees the slot that got "kind2", and 3 is
            // already past the end.
            model.SetSprinklesID(slot);
            model.SetSprinklesType("kind" + std::to_string(slot));
        }
        engine::LogCapture log;
        model.RemoveSprinkle(1);
        model.RemoveSprinkle(3); // no such slot
        model.RemoveSprinkle(-1);

        EXPECT_TRUE(model.IsSprinkleSlotFree(1));
        EXPECT_FALSE(model.IsSprinkleSlotFree(0));
        EXPECT_FALSE(model.IsSprinkleSlotFree(2));
        // Removal also makes the freed slot the current one: index 1 is answered although 3 was
        // set last, and the type read there is empty.
        EXPECT_EQ(model.GetSprinkleID(), 1);
        EXPECT_EQ(model.GetCurrentSingleSprinkle()->Type, "");
        model.SetSprinklesID(3);
        EXPECT_EQ(model.GetCurrentSingleSprinkle()->Type, "kind3");
        if (bowl) {
            EXPECT_EQ(bowl->removed, std::vector<int>{1});
        }
        // Without a bowl the slot is still freed and the lack is logged once. The two calls for
        // slots that do not exist add no such message.
        EXPECT_EQ(log.Count("no bowl"), withBowl ? 0 : 1);
    }
}

// ---- pictures

TEST_F(RModelWorkTest, APictureLoadThatEndsLateWritesIntoTheRecordItWasStartedFor) {
    m.ResetTempPlimmo();
    m.SetTempIconPath("/Prev_4.jpg");
    // The request goes out within SetTempIconPath, and the recording client leaves it open until
    // Respond, which lets the test choose when the load ends.
    ASSERT_EQ(w.http->requests().size(), 1u);
    EXPECT_EQ(w.http->requests()[0].url, *w.data->FileUrl("/Prev_4.jpg"));
    // The picture arrives only after the wizard started a new slime.
    m.ResetTempPlimmo();

    // A picture that really decodes, so the empty Image below cannot be explained by a failed
    // load.
    const std::vector<std::uint8_t> jpeg = Jpeg(8, 4, {0, 0, 1, 1});
    ASSERT_TRUE(w.http->Respond(engine::RecordingHttpClient::Reply(0, AsText(jpeg))));
    w.world.RunFrames(2);

    EXPECT_EQ(m.GetCreatePlimmo()->Image, "") << "the newer record is left alone";
    EXPECT_EQ(m.GetCreatePlimmo()->Icon, "");
}

TEST_F(RModelWorkTest, AnImageShowsThePictureReadThroughItsFileAddressAndTheRecordKeepsItAsBase64) {
    // The recording client would leave the request open until a test answers it; reading a file
    // address needs the real one.
    w.UseCurl();
    ASSERT_TRUE(w.data->Write("/Prev_2.jpg", Jpeg(16, 8, {1, 0, 0, 1})));
    auto& image = w.world.CreateObject("Picture").AddComponent<engine::Image>();
    m.ResetTempPlimmo();
    // Set directly on the record and not through SetTempIconPath, which would start a picture load
    // of its own.
    m.GetCreatePlimmo()->Icon = "/Prev_2.jpg";

    m.SetSpriteToImage(&image);
    // The real client finishes after an unknown number of frames. The loop stops once the record
    // has its picture and gives up after 120 frames, so a failed load ends in the assertions below
    // and not in a hang.
    for (int i = 0; i < 120 && m.GetCreatePlimmo()->Image.empty(); ++i)
        w.world.RunFrames(1);

    ASSERT_NE(image.sprite(), nullptr);
    EXPECT_EQ(image.sprite()->texture()->width(), 16);
    EXPECT_EQ(image.sprite()->pivot(), engine::Vector2(0.5f, 0.5f));
    const engine::crypto::CryptoResult bytes = engine::crypto::Base64Decode(m.GetCreatePlimmo()->Image);
    ASSERT_TRUE(bytes.Ok());
    engine::Texture2D decoded;
    ASSERT_TRUE(decoded.LoadImage(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.bytes.data()), bytes.bytes.size())));
    EXPECT_EQ(decoded.width(), 16);
    // Samples the middle of the 16 by 8 picture. Pure red comes back slightly changed from JPEG,
    // hence a bound of 0.8 and not equality with 1.
    EXPECT_GT(decoded.GetPixel(8, 4).r, 0.8f);
}

TEST_F(RModelWorkTest, APictureNameThatWouldLeaveTheDataFolderIsNeverRead) {
    m.ResetTempPlimmo();
    engine::LogCapture log;
    // The name climbs one level out of the data folder. It must be turned down before any request
    // is made, with a single log line.
    m.SetTempIconPath("/../secret.jpg");
    EXPECT_TRUE(w.http->requests().empty());
    EXPECT_EQ(log.Count("refused"), 1);
}

// ---- rating

TEST_F(RModelWorkTest, ARatingIsSentOneFrameLaterOnlyFromARegisteredDevice) {
    m.PostRating(5, "nice");
    w.world.RunFrames(2);
    // The unregistered rating is dropped, not queued: once the device is registered, only the
    // second rating appears in the calls.
    EXPECT_TRUE(w.backend->calls.empty());

    w.store->SetInt(StoreKeys::DeviceRegistered, 1);
    m.PostRating(4, "good");
    EXPECT_TRUE(w.backend->calls.empty());
    w.world.RunFrames(1);
    EXPECT_EQ(w.backend->calls, std::vector<std::string>{"RateTheApp 4 good"});
}

// ---- tables

TEST_F(RModelWorkTest, CategoryColoursComeFromTheTableAndOtherNamesGetANewRandomColour) {
    const std::pair<const char*, engine::Color> rows[] = {
        {"Slimy", {0.941f, 0.501f, 0.082f, 1}},
        {"Favorite", {1, 0.9f, 0, 1}},
        {"Planets", {0.133f, 0.549f, 0.803f, 1}},
        {"Shapes", {0.984f, 0.403f, 0.325f, 1}},
    };
    for (const auto& [name, color] : rows)
        EXPECT_EQ(m.GetCategoryColor(name), color) << name;
    // A name outside the table is not remembered, so two calls draw two colours. The world's
    // random source has a fixed seed, which keeps the outcome the same on every run.
    const engine::Color a = m.GetCategoryColor("Mystery");
    const engine::Color b = m.GetCategoryColor("Mystery");
    EXPECT_NE(a, b);
    for (const engine::Color& c : {a, b}) {
        // In HSV the largest channel equals the value, and at saturation 1 the smallest is 0. The
        // checks thus ask for full saturation and a value of at least 0.5, with 1e-5 left for
        // float rounding.
        const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
        EXPECT_GE(high, 0.5f - 1e-5f);
        EXPECT_NEAR(low, 0, 1e-5f) << "saturation 1";
        EXPECT_EQ(c.a, 1);
    }
}

TEST_F(RModelWorkTest, TheColourButtonsAreThePickerThenTenSwatchesInOrder) {
    const std::vector<ButtonInfo> buttons = m.GetColors();
    ASSERT_EQ(buttons.size(), 11u);
    EXPECT_EQ(buttons[0].buttonName, "Temp.Set.Color.Multi");
    EXPECT_FALSE(buttons[0].color);
    // The numbers are positions in the whole button list. The picker takes 0, so 1 is the first
    // swatch and 10 the last.
    const std::pair<int, engine::Color> samples[] = {{1, {1, 0, 0, 1}},
                                                     {3, {0.917f, 0.705f, 0.176f, 1}},
                                                     {8, {1, 0.9215686f, 0.0156863f, 1}},
                                                     {10, {0, 1, 0, 1}}};
    for (const auto& [index, color] : samples) {
        EXPECT_EQ(buttons[index].buttonName, "Temp.Set.Color");
        EXPECT_TRUE(buttons[index].color);
        // The colour of a swatch travels as JSON text in the button's notification, so it is
        // parsed back before the comparison.
        EXPECT_EQ(ColorJson::Read(buttons[index].notification, "swatch"), color) << index;
    }
}

TEST_F(RModelWorkTest, BackgroundAndSprinkleButtonsFollowTheSceneModelInOrder) {
    // The scene model sits on the same object as the data model. Only its background list is
    // filled here, so the sprinkle buttons at the end come out empty.
    auto& scene = m.gameObject().AddComponent<WModel>();
    for (const char* name : {"Beach", "Stars"}) {
        auto texture = std::make_shared<engine::Texture2D>(4, 4);
        texture->SetName(name);
        scene.BackgroundTextures.push_back(texture);
    }
    const std::vector<ButtonInfo> backgrounds = m.GetBackgrounds();
    ASSERT_EQ(backgrounds.size(), 2u);
    EXPECT_EQ(backgrounds[1].buttonName, "Temp.BG");
    EXPECT_EQ(backgrounds[1].notification, "Stars");
    ASSERT_NE(backgrounds[1].sprite, nullptr);
    EXPECT_EQ(backgrounds[1].sprite->texture(), scene.BackgroundTextures[1]);
    EXPECT_TRUE(m.GetSprinkles().empty());
}

TEST_F(RModelWorkTest, SpriteLookUpsFindTheFirstOfThatExactName) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    auto named = [&](const char* name) {
        auto sprite = engine::Sprite::Create(texture);
        sprite->SetName(name);
        return sprite;
    };
    auto first = named("Slimy Active");
    // Two different sprites carry the name "Slimy Active". Comparing with the pointer of the
    // earlier one shows that list order decides between duplicates.
    m.CategorySpritesHighlighted = {named("Slimy Inactive"), first, named("Slimy Active")};
    m.EmojiSprites = {named("smile")};
    EXPECT_EQ(m.GetCategorySpriteHighlighted("Slimy Active"), first);
    EXPECT_EQ(m.GetCategorySpriteHighlighted("slimy active"), nullptr);
    // Each look-up searches its own list: the highlighted sprites and the emoji are not found
    // through the other getters, which answer null.
    EXPECT_EQ(m.GetCategorySprite("Slimy Active"), nullptr);
    EXPECT_NE(m.GetEmojiSprite("smile"), nullptr);
    EXPECT_EQ(m.GetSpecificPlimmoSprite("smile"), nullptr);
}

// ---- the catalogue

class CatalogueTest : public ::testing::Test {
protected:
    void UseCatalogue(const std::string& json) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the resources are created over the folder. A second call overwrites the
        // file and replaces the service.
        std::ofstream(w.temp.Path() / "plimmoApiSLimes_ALL_Sample 3.json") << json;
        w.world.SetService(
            std::make_shared<engine::Resources>(std::vector<std::filesystem::path>{w.temp.Path()}));
    }
    RModelWorld w;
};

TEST_F(CatalogueTest, AnUnknownSlimeIsDrawnOnlyFromCategoriesThatHoldSlimesAndNoneWithoutAny) {
    UseCatalogue(R"({"status":200,"data":[{"identifier":"empty","slimes":[]},
        {"identifier":"fruits","slimes":[{"identifier":"fruits-1"},{"identifier":"fruits-2"}]},
        {"identifier":"none","slimes":[]}]})");
    EXPECT_EQ(w.model->GetPlimmoInfo("fruits-2")->identifier, "fruits-2");
    // Two of the three categories are empty. If the draw picked among all of them, twenty hits in
    // a row on "fruits" would be practically impossible.
    for (int i = 0; i < 20; ++i) {
        std::optional<PlimmoInfo> drawn = w.model->GetPlimmoInfo("gone-7");
        ASSERT_TRUE(drawn.has_value());
        EXPECT_TRUE(drawn->identifier.starts_with("fruits-"));
    }
    UseCatalogue(R"({"status":200,"data":[{"identifier":"empty","slimes":[]}]})");
    // With no slime to draw from, the answer is an empty optional.
    EXPECT_FALSE(w.model->GetPlimmoInfo("gone-7").has_value());
}

TEST_F(CatalogueTest, ASlimeFindsItsCategoryRowAndItsLastPlaceInIt) {
    UseCatalogue(R"({"data":[{"identifier":"fruits","slimes":[{"identifier":"fruits-1"},
        {"identifier":"fruits-2"},{"identifier":"fruits-2"}]}]})");
    PlimmoJson slime;
    slime.ID = "fruits-2";
    // Starts at a value that is no valid place, so the results below must have been written by the
    // call.
    int index = -1;
    auto row = w.model->GetCategoryFromSlime(slime, index);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->size(), 3u);
    // "fruits-2" stands at places 1 and 2, and the later one wins.
    EXPECT_EQ(index, 2);
    slime.ID = "bread-1";
    EXPECT_FALSE(w.model->GetCategoryFromSlime(slime, index).has_value());
    // A miss sets the index to 0, which is also a valid place, so callers must test the returned
    // row and not the index.
    EXPECT_EQ(index, 0);
}

} // namespace
} // namespace plimmo::test
