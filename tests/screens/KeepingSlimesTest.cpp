// Keeping slimes on the real main scene: a slime made through the creation paths, kept in the own list
// with its picture, found again after the app starts over; the lists after a damaged store; the usage
// statistics of catalogue slimes written at pause. Pictures of the reopened slime and of an image
// filled from the picture file are saved beside the test program.

#include "core/PlimmoApp.h"
#include "core/PlimmoNotifications.h"
#include "core/RModel.h"
#include "core/StoreKeys.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/json/Json.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ManualClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/AppUIManager.h"
#include "screens/PlimmoButton.h"
#include "screens/SlimeSession.h"
#include "tests/core/RecordingBackendCalls.h"
#include "tests/screens/ScreensPictureTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace plimmo::test {
namespace {

constexpr const char* kCreatedId = "7-Star-47.5-3-4-2027 9-05-00 AM";
const engine::Color kShotColor{1, 0.45f, 0.1f, 1};

// One launch of the main scene over the store file and data folder that every launch shares.
struct Launch {
    Launch(const std::filesystem::path& storeFile, std::shared_ptr<engine::DataFolder> data)
        : store(std::make_shared<engine::Store>(storeFile)), s(std::make_unique<ScreensWorld>(store, data)) {}

    // Start-up to its end on home, with a recording backend client on the root and the clock set.
    void Start(bool slimeView) {
        store->SetInt(StoreKeys::AcceptedTerms, 1);
        store->SetInt(StoreKeys::FBMulti, 0);
        s->Start({}, slimeView);
        s->RunFrames(60);
        // The scene's backend client gives way to the recording one.
        if (auto* client =
                dynamic_cast<engine::Component*>(s->app().gameObject().GetComponent<BackendCalls>()))
            s->world.Destroy(*client);
        s->RunFrames(1);
        backend = &s->app().gameObject().AddComponent<RecordingBackendCalls>();
        // Pictures of the data folder are read through their "file://" addresses.
        engine::HttpClient::Install(s->world, std::make_shared<engine::CurlHttpClient>());
        dynamic_cast<engine::ManualClock&>(*s->world.Service<engine::Clock>())
            .SetUtcNow(engine::DateTime(2027, 3, 4, 9, 5, 0));
    }
    RModel& model() const { return *s->app().GetModel<RModel>(); }
    void Notify(std::string_view path, const NotificationData& data = {}) const {
        s->app().Notify(std::string(path), nullptr, data);
    }
    // Quits as the program's shell does: the quit calls, then a save.
    void Quit() {
        s->world.SendApplicationQuit();
        EXPECT_TRUE(store->Save().ok);
    }
    bool RunUntilFadeEnds() const {
        return s->RunUntil([this] { return !s->ui()._fadeImage->enabled(); });
    }

    std::shared_ptr<engine::Store> store;
    std::unique_ptr<ScreensWorld> s;
    RecordingBackendCalls* backend = nullptr;
};

std::vector<std::string> Ids(const std::vector<PlimmoJsonOwnResponse>& slimes) {
    std::vector<std::string> ids;
    for (const auto& slime : slimes)
        ids.push_back(slime.ID);
    return ids;
}

// The store file and the data folder every launch of a test shares.
struct SharedFiles {
    engine::test::TempDataFolder folder;
    std::filesystem::path storeFile = folder.Path() / "store.db";
    std::shared_ptr<engine::DataFolder> data = std::make_shared<engine::DataFolder>(folder.Path() / "data");
};

class KeepingSlimesTest : public ::testing::Test, protected SharedFiles {};

class KeepingSlimesPictureTest : public ScreensPictureTest<KeepingSlimesPictureTest>, protected SharedFiles {
protected:
    // The wizard's way through its steps, as its screens send it over the bus.
    void CreateThroughTheWizard(Launch& first) {
        RModel& m = first.model();
        m.ResetTempPlimmo(); // the wizard starts
        first.Notify(PlimmoNotifications::SetTempShapes, {std::string("Star")});
        first.Notify(PlimmoNotifications::SetTempBackground, {std::string("grass")});
        m.ResetTempPlimmoVariables(); // the recipe step opens
        for (int frame = 0; frame < 95; ++frame)
            first.Notify(PlimmoNotifications::SetTempGlue, {m.variableSpeed});
        for (int frame = 0; frame < 40; ++frame)
            first.Notify(PlimmoNotifications::SetTempWater, {m.variableSpeed});
        for (int frame = 0; frame < 30; ++frame)
            first.Notify(PlimmoNotifications::SetTempBorax, {m.variableSpeed});
        first.Notify(PlimmoNotifications::SetTempColor, {std::string(R"({"r":0,"g":0,"b":1,"a":1})")});
        m.InitSprinkles(); // the sprinkle step opens
        first.Notify(PlimmoNotifications::SetTempSprinklesType, {std::string("Hearts")});
        first.Notify(PlimmoNotifications::SetTempSprinklesColor,
                     {std::string(R"({"r":1,"g":1,"b":0,"a":1})")});
        // The preview shot, then the naming step.
        engine::Texture2D shot(256, 256);
        shot.Fill(engine::Color32::From(kShotColor));
        ASSERT_TRUE(data->Write("/Prev_0.jpg", shot.EncodeToJPG(95)));
        m.SetTempIconPath("/Prev_0.jpg");
        m.FixIngredientsLimits();
        m.SetName("Starry");
        first.s->RunFrames(5);
    }

    // An image in the middle of the canvas, above everything.
    engine::Image& PictureOnCanvas(ScreensWorld& s) {
        engine::GameObject& holder = s.world.CreateObject("LoadedPicture", &s.ui().gameObject());
        auto& rect = holder.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({600, 600});
        return holder.AddComponent<engine::Image>();
    }
};

TEST_F(KeepingSlimesPictureTest, ACreatedSlimeIsKeptWithItsPictureAndOpensFromItsRecordAfterARestart) {
    Launch first(storeFile, data);
    first.Start(false);
    first.store->SetInt(StoreKeys::NextPlimmoId, 7);
    CreateThroughTheWizard(first);
    PlimmoJsonOwnResponse saved;
    saved.ID = "community-1";
    saved._id = "srv-c1";
    saved.ShapeName = "Heart";
    first.model().SaveFromCommunity(saved);

    first.s->ui().CreatedNewPlimmo();
    first.s->RunFrames(30);

    RModel& m = first.model();
    ASSERT_NE(m.GetCreatePlimmo(), nullptr);
    EXPECT_EQ(m.GetCreatePlimmo()->ID, kCreatedId);
    EXPECT_FALSE(m.GetCreatePlimmo()->Image.empty()) << "the preview was read into the record";
    EXPECT_TRUE(data->Exists(std::string("/") + kCreatedId));
    EXPECT_FALSE(data->Exists("/Prev_0.jpg"));
    ASSERT_FALSE(m.GetProfilePlimmo().empty());
    const PlimmoJsonOwnResponse kept = m.GetProfilePlimmo().front();
    EXPECT_EQ(kept.ID, kCreatedId);
    EXPECT_EQ(kept.Glue, 47.5f);
    EXPECT_EQ(kept.Background, "grass");
    ASSERT_EQ(first.backend->uploads.size(), 1u);
    const PlimmoJson& sent = first.backend->uploads[0];
    ASSERT_TRUE(sent.Sprinkle);
    ASSERT_EQ(sent.Sprinkle->PerSprinkle.size(), 1u) << "only the slot that was filled";
    EXPECT_EQ(sent.Sprinkle->PerSprinkle[0].Type, "Hearts");
    EXPECT_EQ(sent.Sprinkle->PerSprinkle[0].SprinkleColor, engine::Color(1, 1, 0, 1));
    first.Quit();
    first.s.reset();

    // The app starts again over the same store and data folder.
    Launch second(storeFile, data);
    second.Start(true);
    Attach(*second.s);
    RModel& again = second.model();
    EXPECT_EQ(Ids(again.GetProfilePlimmo()), std::vector<std::string>{kCreatedId});
    EXPECT_EQ(Ids(again.GetSavedPlimmo()), std::vector<std::string>{"community-1"});
    EXPECT_EQ(second.store->GetInt(StoreKeys::NextPlimmoId), 8);

    second.s->ui().OpenGame(again.GetProfilePlimmo().front());
    ASSERT_TRUE(second.RunUntilFadeEnds());
    second.s->RunFrames(30);
    EXPECT_EQ(second.s->ShownSlime(), "Star");
    EXPECT_TRUE(second.s->ui().inGame());
    EXPECT_TRUE(again.GetIsInGame()) << "the data model answers what the UI root knows";
    Frame("keeping-reopened-slime.png");

    engine::Image& picture = PictureOnCanvas(*second.s);
    again.StartRoutine(again.LoadTextureForImage(std::string("/") + kCreatedId, &picture));
    ASSERT_TRUE(second.s->RunUntil([&] { return picture.sprite() != nullptr; }, 120));
    second.s->RunFrames(2);
    EXPECT_EQ(picture.sprite()->texture()->width(), 256);
    const engine::Texture2D frame = Frame("keeping-picture-from-file.png");
    const engine::Color centre = frame.GetPixel(frame.width() / 2, frame.height() / 2);
    EXPECT_NEAR(centre.r, kShotColor.r, 0.06f);
    EXPECT_NEAR(centre.g, kShotColor.g, 0.06f);
    EXPECT_NEAR(centre.b, kShotColor.b, 0.06f);
}

TEST_F(KeepingSlimesTest, DamagedListsReadAsEmptyAndTheirTextStaysAsideAcrossStarts) {
    const std::string damagedOwn = R"({"data":[{"ID":"lost-1","Glue":)";
    const std::string damagedSaved = "[not json";
    {
        engine::Store seed(storeFile);
        seed.SetString(StoreKeys::DevicePlimmo, damagedOwn);
        seed.SetString(StoreKeys::SavedPlimmo, damagedSaved);
        ASSERT_TRUE(seed.Save().ok);
    }
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "first start" : "second start");
        Launch launch(storeFile, data);
        launch.Start(false);
        EXPECT_TRUE(launch.model().GetProfilePlimmo().empty());
        EXPECT_TRUE(launch.model().GetSavedPlimmo().empty());
        launch.Quit();
        EXPECT_EQ(launch.store->GetString("DevicePlimmoUnreadable"), damagedOwn);
        EXPECT_EQ(launch.store->GetString("SavedPlimmoUnreadable"), damagedSaved);
        EXPECT_EQ(launch.store->GetString(StoreKeys::DevicePlimmo), damagedOwn);
        EXPECT_EQ(launch.store->GetString(StoreKeys::SavedPlimmo), damagedSaved);
    }

    // The user's next change writes a list of its own; the damaged text is still aside.
    Launch later(storeFile, data);
    later.Start(false);
    PlimmoJsonOwnResponse saved;
    saved.ID = "community-2";
    later.model().SaveFromCommunity(saved);
    EXPECT_EQ(Ids(later.model().GetSavedPlimmo()), std::vector<std::string>{"community-2"});
    EXPECT_EQ(later.store->GetString("SavedPlimmoUnreadable"), damagedSaved);
    EXPECT_EQ(later.store->GetString(StoreKeys::DevicePlimmo), damagedOwn);
}

TEST_F(KeepingSlimesTest, ACatalogueSlimePlayedTwiceIsCountedInTheStatsWrittenAtPause) {
    Launch launch(storeFile, data);
    launch.Start(false);
    ScreensWorld& s = *launch.s;
    const auto play = [&](float seconds) {
        PlimmoButton* card = s.HomeCard("Planets-1");
        ASSERT_NE(card, nullptr);
        card->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
        ASSERT_TRUE(launch.RunUntilFadeEnds());
        ASSERT_TRUE(s.RunUntil(
            [&] { return s.ui().gameObject().GetComponent<SlimeSession>()->inGameTime() >= seconds; }, 1200));
        s.ui().ClosePlimmo("Planets-1", "", true, false);
        ASSERT_TRUE(launch.RunUntilFadeEnds());
        EXPECT_FALSE(launch.model().GetIsInGame());
        s.RunFrames(60); // the tab bar's slide back is over: home takes opens again
    };
    play(10.2f);
    play(3.95f); // closed within the frame that reaches 4 s of play

    s.world.SendApplicationPause(true);
    StatsHolder stats;
    ASSERT_TRUE(engine::json::FromJson(launch.store->GetString(StoreKeys::Stats), stats));
    ASSERT_EQ(stats.holder.size(), 1u);
    EXPECT_EQ(stats.holder[0].identifier, "Planets-1");
    EXPECT_EQ(stats.holder[0].used_count, 2);
    EXPECT_EQ(stats.holder[0].time_spent, 15);
}

TEST_F(KeepingSlimesTest, AFeaturedOpeningIsCountedInBothHolders) {
    Launch launch(storeFile, data);
    launch.Start(false);
    RModel& m = launch.model();
    m.AddClickStats("Planets-1", false); // opened from its row before
    PlimmoInfo earth;
    earth.identifier = "Planets-1";
    earth.name = "Earth";
    earth.cat_identifier = "Planets";
    PlimmoJsonOwnResponse featured = earth.ToRecord();
    featured.featured = true;
    launch.s->ui().OpenGame(featured, {earth}, 0);
    ASSERT_TRUE(launch.RunUntilFadeEnds());

    EXPECT_EQ(m.GetCategoryStats()->holder.at(0).used_count, 2);
    ASSERT_TRUE(m.GetFeaturedStats().has_value());
    ASSERT_EQ(m.GetFeaturedStats()->holder.size(), 1u);
    EXPECT_EQ(m.GetFeaturedStats()->holder[0].identifier, "Planets-1");
    EXPECT_EQ(m.GetFeaturedStats()->holder[0].used_count, 1);
}

} // namespace
} // namespace plimmo::test
