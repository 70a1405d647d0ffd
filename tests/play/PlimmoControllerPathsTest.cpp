#include "engine/base/Event.h"
#include "tests/play/PlimmoControllerTestScene.h"

#include <functional>

namespace plimmo::test {
namespace {

using Calls = std::vector<std::string>;

class PlimmoControllerPaths : public ControllerScene {
protected:
    void SetUp() override { data->ResetTempPlimmo(); }
    // Dereferences without a check, which holds only because SetUp has already put a slime under
    // creation in place.
    const PlimmoJsonOwnResponse& Created() { return *data->GetCreatePlimmo(); }
};

// Temp.Set.Color takes its colour as JSON text and refuses an engine::Color, while
// MixingPlimmo.Color wants exactly that object.
const std::string kBlue = R"({"r":0.0,"g":0.0,"b":1.0,"a":1.0})";

TEST_F(PlimmoControllerPaths, EveryPathReachesItsHandlerWithItsPayload) {
    struct Row {
        std::string path;
        NotificationData payload;
        Calls calls;                  // what the stand-ins were asked, in order
        std::function<void()> effect; // what the models show afterwards; may be empty
    };
    // The effects capture by reference and run inside the loop below, right after their own
    // notification, so they see the state that path has just left.
    const std::vector<Row> rows = {
        {"Liquid.Put", {}, {"bowl ripples"}, {}},
        {"Liquid.Remove", {}, {"bowl pokes"}, {}},
        {"Temp.Set.Glue", {2.5f}, {}, [&] { EXPECT_FLOAT_EQ(Created().Glue, 2.5f); }},
        {"Temp.Set.Water", {1.5f}, {}, [&] { EXPECT_FLOAT_EQ(Created().Water, 1.5f); }},
        {"Temp.Set.Borax", {0.5f}, {}, [&] { EXPECT_FLOAT_EQ(Created().Borax, 0.5f); }},
        {"MixingPlimmo.Color", {engine::Color(1, 0, 0, 1)}, {"bowl colour 1 0 0 1 blended"}, {}},
        {"Temp.Set.Color",
         {kBlue},
         {"bowl colour 0 0 1 1 blended", "tab buttons on", "header buttons on"},
         [&] { EXPECT_EQ(Created().PlimmoColor, engine::Color(0, 0, 1, 1)); }},
        {"Temp.Set.Color.Multi", {}, {"colour picker opened", "tab buttons off", "header buttons off"}, {}},
        {"Temp.Set.Sprikles.Type",
         {std::string("Stars")},
         {"sprinkle colour picker on", "tab buttons off", "header buttons off"},
         [&] {
             EXPECT_FALSE(data->IsSprinkleSlotFree(0));
             EXPECT_EQ(data->GetCurrentSingleSprinkle()->Type, "Stars");
         }},
        {"Temp.Set.Sprikles.ID", {2}, {}, [&] { EXPECT_FALSE(data->IsSprinkleSlotFree(1)); }},
        {"Mixplimmo.AddSprinkle",
         {SingleSprinkle{.Type = "Hearts", .MultiColors = true}},
         {"bowl free group", "slot 0 shows Hearts", "bowl drops Hearts mixed"},
         {}},
        {"Remove.MixSprinkles", {}, {"bowl emptied"}, {}},
        {"Stats.Category.Click",
         {std::string("slimy-1"), false},
         {},
         [&] { EXPECT_EQ(data->GetCategoryStats()->holder.at(0).identifier, "slimy-1"); }},
        {"App.Language", {std::string("Arabic")}, {"language Arabic"}, {}},
        {"Image.FromGallery",
         {},
         {},
         [&] {
             ASSERT_EQ(gallery->requests.size(), 1u);
             EXPECT_EQ(gallery->requests[0].title, "Select a PNG image");
             EXPECT_EQ(gallery->requests[0].mimeType, "image/png");
         }},
        {"ResetMat", {}, {}, [&] { EXPECT_TRUE(makeReal->skip); }},
        {"Acceleration.State", {true}, {}, [&] { EXPECT_TRUE(scene->UseAcceleration); }},
        {"Acceleration.Control", {}, {}, [&] { EXPECT_TRUE(scene->UseAcceleration); }},
        {"Plimmo.Return", {}, {}, [&] { EXPECT_TRUE(scene->MustReturn); }},
        {"TurnOnBackground", {false}, {}, [&] { EXPECT_FALSE(BackgroundShown()); }},
        {"CreateScreenShot", {}, {"preview shot"}, {}},
        {"Temp.BG",
         {std::string("marble")},
         {},
         [&] {
             EXPECT_EQ(Created().Background, "marble");
             EXPECT_EQ(BackgroundTexture(), "marble");
         }},
        {"Display.Put", {false}, {}, [&] { EXPECT_FALSE(putView->gameObject().activeSelf()); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        data->ResetTempPlimmo();
        data->SetSprinklesID(0);
        // The rows share one scene, and Acceleration.Control toggles. Without this line the
        // Acceleration.State row would leave tilt on, and the toggle after it would turn it off
        // and fail its check.
        scene->UseAcceleration = false;
        log.calls.clear();
        Notify(row.path, row.payload);
        EXPECT_EQ(log.calls, row.calls);
        if (row.effect) row.effect();
    }
}

TEST_F(PlimmoControllerPaths, APayloadOfTheWrongTypeOrLengthEndsThePathWithOneLogLine) {
    // Nothing is converted: 42 is no name, 2.0f is no whole-number ID and 1 is no flag. The length
    // counts too, as Stats.Category.Click needs a flag after its name. The last row shows that a
    // shape path is just as strict, since it takes a record and not text.
    const std::vector<std::pair<std::string, NotificationData>> rows = {
        {"Temp.Set.Shape", {42}},
        {"Temp.Set.Glue", {std::string("lots")}},
        {"Temp.Set.Water", {}},
        {"MixingPlimmo.Color", {std::string("red")}},
        {"Temp.Set.Color", {std::string("not json")}},
        {"Temp.Set.Color", {engine::Color(1, 0, 0, 1)}},
        {"Temp.Set.Sprikles.Type", {7}},
        {"Temp.Set.Sprikles.ID", {2.0f}},
        {"Temp.Set.Sprikles.Multi", {std::string("true")}},
        {"Temp.Set.Sprikles.Color", {}},
        {"Mixplimmo.AddSprinkle", {std::string("Stars")}},
        {"Stats.Category.Click", {std::string("slimy-1")}},
        {"App.Language", {}},
        {"Acceleration.State", {1}},
        {"TurnOnBackground", {}},
        {"Temp.BG", {false}},
        {"Display.Put", {std::string("yes")}},
        {"Heart", {std::string("a record?")}},
    };
    for (const auto& [path, payload] : rows) {
        SCOPED_TRACE(path);
        log.calls.clear();
        engine::LogCapture capture;
        Notify(path, payload);
        EXPECT_TRUE(log.calls.empty());
        // Exactly one: none would mean a silent refusal, and two that the path went on after its
        // first failure.
        EXPECT_EQ(capture.Count("path ended"), 1);
    }
    // Checked once, after all rows, since a refused payload may not leave anything half done. Glue
    // is still the 0 it had after the reset.
    EXPECT_FALSE(scene->UseAcceleration);
    EXPECT_TRUE(BackgroundShown());
    EXPECT_TRUE(putView->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Created().Glue, 0.0f);
    EXPECT_FALSE(data->GetCategoryStats().has_value());
}

TEST_F(PlimmoControllerPaths, ASprinkleColourChoiceDropsThatSprinkleIntoTheBowlBeforeTheRowsShowAgain) {
    Notify("Temp.Set.Sprikles.Type", {std::string("Stars")});
    // Picking the type makes calls of its own, such as switching the header buttons off; they are
    // dropped so that only the colour choice is compared.
    log.calls.clear();
    Notify("Temp.Set.Sprikles.Color", {kBlue});
    EXPECT_EQ(log.calls, (Calls{"header buttons on", "bowl free group", "slot 0 shows Stars",
                                "bowl drops Stars 0 0 1 1", "slots left 1", "sprinkle rows shown"}));

    Notify("Temp.Set.Sprikles.Type", {std::string("Hearts")});
    log.calls.clear();
    Notify("Temp.Set.Sprikles.Multi", {true});
    // Compared with a single colour, the mixed choice also turns the tab buttons on and drops the
    // sprinkle as "mixed" without a colour. In both, the drop comes before the rows are shown.
    EXPECT_EQ(log.calls,
              (Calls{"header buttons on", "tab buttons on", "bowl free group", "slot 0 shows Hearts",
                     "bowl drops Hearts mixed", "slots left 0", "sprinkle rows shown"}));
}

TEST_F(PlimmoControllerPaths, APickWithEverySlotTakenOpensThePopUpAndChangesNoSlot) {
    // Three picks use up every slot, so the next one has nowhere to go.
    for (const char* type : {"Stars", "Hearts", "Dots"})
        Notify("Temp.Set.Sprikles.Type", {std::string(type)});
    log.calls.clear();
    Notify("Temp.Set.Sprikles.Type", {std::string("Moons")});
    EXPECT_EQ(log.calls, (Calls{"sprinkle rows shown", "slots full pop-up"}));
    EXPECT_EQ(data->CurrentSprinkleSlotNumber(), 3);
    // Dots, the third pick, is still current: the refused Moons must not overwrite it.
    EXPECT_EQ(data->GetCurrentSingleSprinkle()->Type, "Dots");
}

TEST_F(PlimmoControllerPaths, AnEmptySprinkleNameTakesNoSlotAndOnlyWritesTheEmptyType) {
    Notify("Temp.Set.Sprikles.Type", {std::string("Stars")});
    data->SetSprinklesID(2); // slot 1 taken and current
    data->SetSprinklesType("Hearts");
    data->SetSprinklesID(0);
    // Leaves slot 0 free again, so an empty name that wrongly claimed a free slot would show up in
    // the check of slot 0 below.
    data->SetSprinklesID(2);
    log.calls.clear();

    Notify("Temp.Set.Sprikles.Type", {std::string()});
    EXPECT_TRUE(log.calls.empty());
    EXPECT_TRUE(data->IsSprinkleSlotFree(0));
    EXPECT_EQ(data->CurrentSprinkleSlotNumber(), 1);
    EXPECT_EQ(data->GetCurrentSingleSprinkle()->Type, "");
}

TEST_F(PlimmoControllerPaths, ASprinkleWithNoFreeBowlGroupIsStillDroppedWithoutASlotButton) {
    // With -1 for the free group there is no number to choose a slot button by, so the "slot 0
    // shows" call falls away while the drop itself still happens.
    sprinkler->freeId = -1;
    engine::LogCapture capture;
    Notify("Mixplimmo.AddSprinkle", {SingleSprinkle{.Type = "Stars", .MultiColors = true}});
    EXPECT_EQ(log.calls, (Calls{"bowl free group", "bowl drops Stars mixed"}));
    EXPECT_TRUE(capture.Contains("every bowl group is taken"));
}

TEST_F(PlimmoControllerPaths, TheLanguageEventIsRaisedAfterTheLanguageIsLoaded) {
    engine::Subscription listening =
        PlimmoControllerBase::OnLanguageChanged().Subscribe([&] { log.Add("labels relabelled"); });
    Notify("App.Language", {std::string("Arabic")});
    EXPECT_EQ(log.calls, (Calls{"language Arabic", "labels relabelled"}));
}

TEST_F(PlimmoControllerPaths, TiltToggledTwiceIsAsItWas) {
    // Both starting values are needed: a handler that just turned tilt on would pass when starting
    // from true and fail only from false.
    for (bool start : {false, true}) {
        scene->UseAcceleration = start;
        Notify("Acceleration.Control");
        Notify("Acceleration.Control");
        EXPECT_EQ(scene->UseAcceleration, start);
    }
}

TEST_F(PlimmoControllerPaths, ACallToAComponentTheSceneLacksIsSkippedWithOneLogLine) {
    scene->ControlLiquid.Reset();
    engine::LogCapture capture;
    for (const char* path : {"Liquid.Put", "Liquid.Remove", "Remove.MixSprinkles"})
        Notify(path);
    Notify("MixingPlimmo.Color", {engine::Color::White()});
    // Four paths were sent and four lines say "skipped", but only three name the mixing bowl, so
    // the wording is not the same for all of them.
    EXPECT_EQ(capture.Count("no mixing bowl"), 3);
    EXPECT_EQ(capture.Count("skipped"), 4);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(PlimmoControllerPaths, AGalleryPickWaitsWhileThePickerIsBusy) {
    gallery->busy = true;
    Notify("Image.FromGallery");
    // While the picker is busy it is not even asked, so no picture can arrive later from this
    // notification.
    EXPECT_TRUE(gallery->requests.empty());
}

} // namespace
} // namespace plimmo::test
