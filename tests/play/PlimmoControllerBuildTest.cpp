/*
 * Builds slimes and clays by notification and checks what each build leaves in the scene: the
 * shown object, its material, background, finger handles, bubble cycles and solver values. The
 * fixture registers six templates, and a path equal to a template's name builds it, with or
 * without a record as payload. A soft slime is then reached through CurrentPlimmoHandler and a
 * clay through SpecialClay. Many tests build twice in a row, because much of what is checked is
 * whether the earlier slime's state is cleared, replaced or kept. Where a routine does the work,
 * frames or game time must pass before the check.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/softbody/ParticleActor.h"
#include "engine/softbody/ParticleHandle.h"
#include "engine/softbody/Solver.h"
#include "play/CategoryIdentifier.h"
#include "play/MultipleHandlerinput.h"
#include "tests/play/PlimmoControllerTestScene.h"

#include <cstdio>
#include <filesystem>
#include <set>

namespace plimmo::test {
namespace {

using Calls = std::vector<std::string>;

class PlimmoControllerBuild : public ControllerScene {
protected:
    // The first argument doubles as the notification path, and the second is the category on which
    // backgrounds and bubble handling depend. Renaming either here breaks the tests that rely on
    // it, such as Earth, whose backgrounds come from Planets.
    void SetUp() override {
        AddSoftShape("Heart", "Shapes", SlimeType::Shape);
        AddSoftShape("Earth", "Planets", SlimeType::Shape);
        AddSoftShape("Slimy1", "Slimy", SlimeType::FullScreen);
        AddSoftShape("Liquid1", "Liquid", SlimeType::FullScreen);
        AddClayShape("RegularPlimmo", "Clay", "regular");
        AddClayShape("MagicPlimmo", "MagicPlimmo", "magic");
    }

    MultiFingerDistance* Shown() const { return scene->CurrentPlimmoHandler.get(); }
    // Falls back to the clay when no soft slime is shown, so colour and material checks work for
    // both kinds. It dereferences what it finds, so call it only after a build that succeeded.
    engine::MeshRenderer& RendererOfShown() {
        engine::GameObject* slime = Shown() ? &Shown()->gameObject() : scene->SpecialClay.get();
        return *slime->GetComponent<engine::MeshRenderer>();
    }
    // Bubbles made while `seconds` of game time pass.
    int BubblesDuring(float seconds) {
        // The counter is a running total, so only the difference belongs to this span of time.
        const int before = *bubblesMade;
        world.AdvanceSeconds(seconds);
        return *bubblesMade - before;
    }
};

TEST_F(PlimmoControllerBuild, AShapeNameBuildsThatSlimeUnderTheViewInPlaceOfTheShownOne) {
    Notify("Heart");
    EXPECT_EQ(ShownSlimesAfterFrame(), Calls{"Heart"});
    Notify("Slimy1");
    EXPECT_EQ(ShownSlimesAfterFrame(), Calls{"Slimy1"});
    ASSERT_NE(Shown(), nullptr);
    // The handler and tempObject have to lead to the same object; if one lagged behind, later
    // steps would work on two different slimes.
    EXPECT_EQ(&Shown()->gameObject(), controller->tempObject.get());
    EXPECT_EQ(scene->OriginalMaterial->name(), "Slimy1");
}

TEST_F(PlimmoControllerBuild, AnUnknownPathBuildsNothingAndLeavesTheShownSlimeDestroyed) {
    Notify("Heart");
    engine::LogCapture capture;
    Notify("Nope");
    EXPECT_TRUE(capture.Contains("File Does Not Exist in Shape array = Nope"));
    // The old slime goes even though nothing takes its place, so whatever runs after a failed
    // build must cope with a null handler. The fingers are switched off as well, having nothing
    // left to hold.
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(ShownSlimesAfterFrame().empty());
    for (auto* finger : fingers)
        EXPECT_FALSE(finger->activeSelf());
}

TEST_F(PlimmoControllerBuild, ACommandNameGivenAsAShapeNameIsNotRunAsACommand) {
    Notify("Heart");
    data->ResetTempPlimmo();
    engine::LogCapture capture;
    // Each of these runs a command when it is sent as a path. Sent as a payload it is only looked
    // up among the templates, which is why each one must log the missing name.
    for (const char* command :
         {"Acceleration.Control", "Plimmo.Return", "Liquid.Put", "Temp.Set.Color.Multi"}) {
        Notify("Temp.Set.Shape", {std::string(command)});
        EXPECT_TRUE(capture.Contains(std::string("File Does Not Exist in Shape array = ") + command))
            << command;
    }
    // Calls the builder directly, without a path. The empty call log below shows that no preview
    // shot was taken, which is what CreateScreenShot does as a command.
    controller->BuildShapeNamed("CreateScreenShot", {});
    EXPECT_FALSE(scene->UseAcceleration);
    EXPECT_FALSE(scene->MustReturn);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_TRUE(ShownSlimesAfterFrame().empty());
}

TEST_F(PlimmoControllerBuild, OpeningALiquidTwiceKeepsExactlyOneBubbleCycle) {
    Notify("Liquid1");
    Notify("Liquid1");
    EXPECT_EQ(controller->RunningBubbleCycles(), 1);
    // Nine bubbles per 1.84 s from one cycle; two cycles would make twice as many.
    const int made = BubblesDuring(3.68f);
    // 3.68 s is two spans of 1.84 s, so one cycle makes up to about 18 bubbles. The lower bound
    // leaves room for a few less, while a second cycle would bring about 36 and break the upper
    // one.
    EXPECT_GE(made, 14);
    EXPECT_LE(made, 18);
    EXPECT_EQ(controller->RunningBubbleCycles(), 1);
}

TEST_F(PlimmoControllerBuild, BubbleCyclesStopOnDestroyAndOnACatalogueBuildOfAStillCategory) {
    Notify("Liquid1");
    Notify("Plimmo.Destroy");
    EXPECT_EQ(controller->RunningBubbleCycles(), 0);
    // The count of cycles alone would not show that bubbles have really stopped, so time is run as
    // well.
    EXPECT_EQ(BubblesDuring(2.0f), 0);

    Notify("Liquid1");
    Notify("Earth");                                    // Planets: not a category that touches the bubbles
    Notify("Slimy1", {Record("Slimy1", "FullScreen")}); // with a record: bubbles untouched
    EXPECT_EQ(controller->RunningBubbleCycles(), 1);
    // The same name as in the build before, now without a record: it is the missing record that
    // makes this build stop the cycle.
    Notify("Slimy1");
    EXPECT_EQ(controller->RunningBubbleCycles(), 0);
}

TEST_F(PlimmoControllerBuild, ARecordWithATypeOtherThanShapeGivesASpringySlime) {
    // Heart's template is of type Shape, so the FullScreen rows show that the record's type wins
    // over the template's. The match is exact, down to upper and lower case: "shape" does not
    // count as Shape.
    const std::pair<std::string, SlimeType> rows[] = {{"Shape", SlimeType::Shape},
                                                      {"FullScreen", SlimeType::FullScreen},
                                                      {"", SlimeType::FullScreen},
                                                      {"shape", SlimeType::FullScreen}};
    for (const auto& [type, expected] : rows) {
        Notify("Heart", {Record("Heart", type)});
        ASSERT_NE(Shown(), nullptr);
        EXPECT_EQ(Shown()->ThisSlimeType, expected) << '"' << type << '"';
        world.RunFrames(2); // the grab routine decides the spring from the type
        EXPECT_EQ(Shown()->ShouldIComeBack, expected == SlimeType::FullScreen) << '"' << type << '"';
    }
}

TEST_F(PlimmoControllerBuild, ASlimeRunsOnItsOwnSolverValuesWhateverSlimeWasShownBefore) {
    PlimmoJson dry = Record("Slimy1", "FullScreen");
    dry.Water = 0; // the stiffest damping a recipe gives
    Notify("Slimy1", {dry});
    ASSERT_NE(Shown(), nullptr);
    // This reference is read again after Slimy1 has been replaced, so the test relies on one
    // solver that outlives each slime and serves the next. That sharing is also how one slime's
    // values could leak into another.
    const engine::Solver& solver = Shown()->actor->solver();
    EXPECT_FLOAT_EQ(solver.ActiveParameters().damping, 0.9999999f);

    Notify("Heart");
    // The template's values must still hold once the solver has been stepping for a while, not
    // just at the moment of the build.
    world.RunFrames(2);
    const engine::SolverParameters& active = solver.ActiveParameters();
    const engine::SolverParameters own = TemplateSolverSettings();
    EXPECT_FLOAT_EQ(active.damping, own.damping) << "the catalogue slime's damping is its template's";
    EXPECT_EQ(active.gravity, own.gravity);
    EXPECT_EQ(active.substeps, own.substeps);
    EXPECT_FLOAT_EQ(active.maxSubstepLength, own.maxSubstepLength);

    PlimmoJson wet = Record("Heart", "Shape");
    wet.Water = 100;
    Notify("Heart", {wet});
    // The order within a build matters: the template's values go in first and the recipe then
    // overwrites the damping. The other way round, this 0.9 would be lost. Water 0 gave 0.9999999
    // and water 100 gives 0.9, so more water means a lower damping value.
    EXPECT_FLOAT_EQ(solver.ActiveParameters().damping, 0.9f) << "a record's recipe still comes after";
}

TEST_F(PlimmoControllerBuild, ARecordWhoseBackgroundNamesNoTextureShowsTheFirstTexture) {
    for (const char* name : {"NoSuchTexture", ""}) {
        PlimmoJson record = Record("Heart", "Shape");
        record.Background = name;
        Notify("Heart", {record});
        EXPECT_EQ(BackgroundTexture(), "first") << '"' << name << '"';
    }
    // The counterpart to the loop: a background stuck on the first texture would pass every check
    // above, but not this one.
    PlimmoJson known = Record("Heart", "Shape");
    known.Background = "grass";
    Notify("Heart", {known});
    EXPECT_EQ(BackgroundTexture(), "grass");
    EXPECT_TRUE(BackgroundShown());
}

TEST_F(PlimmoControllerBuild, AFullScreenTemplateWithAShapeRecordKeepsItsShapeBehindAHiddenBackground) {
    Notify("Temp.Set.Shape", {std::string("Slimy1")});
    ASSERT_NE(Shown(), nullptr);
    // Slimy1's template is FullScreen, yet chosen through Temp.Set.Shape it becomes a Shape slime.
    // Its background stays hidden all the same, unlike that of Heart with a Shape record, so
    // ThisSlimeType alone does not tell whether a background is shown.
    EXPECT_EQ(Shown()->ThisSlimeType, SlimeType::Shape);
    EXPECT_FALSE(BackgroundShown());
    EXPECT_EQ(BackgroundTexture(), "first");
    EXPECT_FALSE(putView->gameObject().activeSelf());
}

TEST_F(PlimmoControllerBuild, ASlimeUnderCreationTakesItsTypeFromTheTemplateBeingBuilt) {
    // Puts a slime under creation in place. Without this call GetCreatePlimmo gives null, and the
    // checks below would dereference it.
    data->ResetTempPlimmo();
    Notify("Temp.Set.Shape", {std::string("Slimy1")});
    EXPECT_EQ(data->GetCreatePlimmo()->ShapeName, "Slimy1");
    EXPECT_EQ(data->GetCreatePlimmo()->Type, "FullScreen");
    Notify("Temp.Set.Shape", {std::string("Heart")});
    EXPECT_EQ(data->GetCreatePlimmo()->Type, "Shape");

    // A record naming no template, or a clay one, leaves the type as it is.
    for (const char* named : {"Gone", "RegularPlimmo"}) {
        // A marker that no template carries, so it survives only if the build leaves the type
        // alone.
        data->SetType("kept");
        // The path still names Heart, whose template would write "Shape". That "kept" stays shows
        // the type is looked up by the name in the record and not by the path.
        Notify("Heart", {Record(named, "Shape")});
        EXPECT_EQ(data->GetCreatePlimmo()->Type, "kept") << named;
    }
}

TEST_F(PlimmoControllerBuild, AShapeChosenWithoutASlimeUnderCreationIsStillBuilt) {
    // With null here there is nowhere to write the shape's name or type; the build has to leave
    // that out and carry on.
    ASSERT_EQ(data->GetCreatePlimmo(), nullptr);
    Notify("Temp.Set.Shape", {std::string("Heart")});
    EXPECT_EQ(ShownSlimesAfterFrame(), Calls{"Heart"});
    EXPECT_EQ(data->GetCreatePlimmo(), nullptr);
}

TEST_F(PlimmoControllerBuild, ASoftBodyBindsBothFingersToItsActor) {
    Notify("Heart");
    auto* actor = Shown()->gameObject().GetComponent<engine::ParticleActor>();
    // Each finger has two links to the slime, from its handle to the actor and from its input
    // script to the handler. Both must move to the new slime together, or one finger would be tied
    // to two slimes.
    for (auto* finger : fingers) {
        EXPECT_TRUE(finger->activeSelf());
        EXPECT_EQ(finger->GetComponent<engine::ParticleHandleComponent>()->actor().get(), actor);
        EXPECT_EQ(finger->GetComponent<MultipleHandlerinput>()->AnchorScript.get(), Shown());
    }
}

TEST_F(PlimmoControllerBuild, AClayTemplateLeavesBothFingerHandlesInactive) {
    Notify("Heart");
    Notify("RegularPlimmo");
    EXPECT_EQ(Shown(), nullptr);
    ASSERT_TRUE(scene->SpecialClay);
    EXPECT_FALSE(BackgroundShown());
    for (auto* finger : fingers)
        EXPECT_FALSE(finger->activeInHierarchy());
    // Looking again three frames later catches a routine that would switch the fingers back on
    // after the build has ended.
    world.RunFrames(3);
    for (auto* finger : fingers)
        EXPECT_FALSE(finger->activeInHierarchy());
}

TEST_F(PlimmoControllerBuild, DestroyingTheSlimeClearsAndDisablesBothFingerHandles) {
    Notify("Heart");
    world.RunFrames(1);
    for (auto* handle : handles) {
        // Handles start out disabled and empty, so they are enabled and given a particle by hand;
        // otherwise the checks after the destroy would pass without it doing anything.
        handle->SetEnabled(true);
        ASSERT_TRUE(handle->AddParticle(0, {0.0f, 0.0f, 1.2f}, 0.0f));
    }
    Notify("Plimmo.Destroy");
    for (auto* handle : handles) {
        EXPECT_EQ(handle->heldCount(), 0);
        EXPECT_FALSE(handle->enabled());
        EXPECT_FALSE(handle->gameObject().activeSelf());
    }
    Notify("Earth");
    for (auto* handle : handles) {
        // Two switches are involved: the build turns the finger's object on, but its handle
        // component stays off until a touch.
        EXPECT_TRUE(handle->gameObject().activeSelf());
        EXPECT_FALSE(handle->enabled()) << "a finger switches its handle on when it touches";
    }
}

TEST_F(PlimmoControllerBuild, ARecordColoursTheSlimeAndPushesItsRecipeToTheClayItNames) {
    PlimmoJson record = Record("MagicPlimmo", "Shape");
    record.PlimmoColor = engine::Color(0, 1, 0, 1);
    record.Glue = 40, record.Water = 60, record.Borax = 20;
    Notify("MagicPlimmo", {record});
    // The whole list is compared, so the order glue, water, borax is part of the check, as is the
    // absence of any sprinkle call for a record without sprinkles.
    EXPECT_EQ(log.calls, (Calls{"sculptmagic glue 40", "sculptmagic water 60", "sculptmagic borax 20"}));
    EXPECT_EQ(RendererOfShown().drawMaterial()->color(), engine::Color(0, 1, 0, 1));

    log.calls.clear();
    record.Sprinkle = std::make_shared<Sprinkles>();
    record.Sprinkle->PerSprinkle.push_back({.Type = "Stars"}); // no sprinkle template has that name
    engine::LogCapture capture;
    // The record was made for MagicPlimmo, but the path now names RegularPlimmo, and the path
    // decides: the recipe goes to sculpt and not to sculptmagic.
    Notify("RegularPlimmo", {record});
    EXPECT_TRUE(capture.Contains("File Does Not Exist in Shape array"));
    // The kind without a template is still counted, hence "clay sprinkles 1", and the sprinkles
    // are handed over before the recipe.
    EXPECT_EQ(log.calls, (Calls{"clay sprinkles 1", "sculpt glue 40", "sculpt water 60", "sculpt borax 20"}));
}

TEST_F(PlimmoControllerBuild, ARecordsSprinklesBecomeTheSlimesSprinkleKindsAnUnknownOneEmpty) {
    AddSprinkleTemplate("Stars");
    PlimmoJson record = Record("Heart", "Shape");
    record.Sprinkle = std::make_shared<Sprinkles>();
    record.Sprinkle->PerSprinkle = {{.Type = "Stars", .SprinkleColor = engine::Color(1, 0, 0, 1)},
                                    {.Type = "Gone", .MultiColors = true}};
    engine::LogCapture capture;
    Notify("Heart", {record});
    // Stars is found and logs nothing, so the single message belongs to Gone.
    EXPECT_EQ(capture.Count("File Does Not Exist in Shape array"), 1);
    ASSERT_EQ(Shown()->SprinkleTemplates.size(), 2u);
    EXPECT_EQ(Shown()->SprinkleTemplates[0].shortName(), "Stars");
    // The unknown kind keeps its place as an empty entry, because templates, colours and mixed
    // flags are matched by index. Without it there would be one template beside two flags.
    EXPECT_TRUE(Shown()->SprinkleTemplates[1].empty());
    EXPECT_EQ(Shown()->MultiCol_Arr, (std::vector<bool>{false, true}));
    EXPECT_EQ(Shown()->SprinkleColor_Arr[0], engine::Color(1, 0, 0, 1));
    world.RunFrames(3);
    EXPECT_TRUE(Shown()->youhavefreedom) << "grabbing starts although one kind has no template";
}

TEST_F(PlimmoControllerBuild, EveryBuildHidesTheMultiplayerPage) {
    for (const char* shape : {"Heart", "RegularPlimmo"}) {
        // Switched on again before each build, or the second round would pass on what the first
        // one left behind.
        multiplayerFirstChild->SetActive(true);
        Notify(shape);
        EXPECT_FALSE(multiplayerFirstChild->activeSelf()) << shape;
    }
}

TEST_F(PlimmoControllerBuild, ResetParksTheFingersAndResetsTheShownSlime) {
    Notify("Heart");
    world.RunFrames(1);
    // Gives one handle something to hold, so that the zero after the reset is the work of the
    // reset.
    handles[0]->SetEnabled(true);
    handles[0]->AddParticle(1, {0.0f, 0.0f, 1.2f}, 0.0f);
    Notify("Plimmo.Reset");
    for (auto* finger : fingers)
        EXPECT_EQ(finger->transform().position(), engine::Vector3(-150.0f, 0.0f, 0.0f));
    EXPECT_EQ(handles[0]->heldCount(), 0);

    Notify("MagicPlimmo");
    // Drops the calls made by the build, leaving only what the reset asks of the clay. With a clay
    // shown, the same path ends in the clay's own reset.
    log.calls.clear();
    Notify("Plimmo.Reset");
    EXPECT_EQ(log.calls, Calls{"sculptmagic reset"});
}

TEST_F(PlimmoControllerBuild, AGalleryPictureReplacesTheTextureUntilResetMatPutsTheMaterialBack) {
    Notify("Heart", {Record("Heart", "Shape")});
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "plimmo-gallery-test.png";
    // The long side is twice 1024 and the ratio is 4:1, so bringing it down to 1024 halves both
    // sides: 2048 by 512 becomes 1024 by 256. A square picture could not show that the ratio is
    // kept.
    engine::Texture2D wide(2048, 512);
    wide.Fill(engine::Color32(10, 200, 30, 255));
    const auto png = wide.EncodeToPNG();
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(png.data(), 1, png.size(), out);
    std::fclose(out);

    engine::LogCapture capture;
    Notify("Image.FromGallery");
    EXPECT_TRUE(capture.Contains("Permission result: Granted"));
    gallery->Choose(file.string());
    // The file goes away before anything is checked, so the picture has to be read in full while
    // Choose runs.
    std::filesystem::remove(file);
    EXPECT_TRUE(capture.Contains("Image path: " + file.string()));
    const engine::Material& shown = *RendererOfShown().drawMaterial();
    ASSERT_NE(shown.mainTexture(), nullptr);
    EXPECT_EQ(shown.mainTexture()->width(), 1024);
    EXPECT_EQ(shown.mainTexture()->height(), 256);
    EXPECT_EQ(shown.color(), engine::Color::White());

    Notify("ResetMat");
    EXPECT_EQ(RendererOfShown().drawMaterial()->name(), "Heart");
    // Heart's own material has no texture, so null here, together with the name, shows that
    // nothing of the picture remains.
    EXPECT_EQ(RendererOfShown().drawMaterial()->mainTexture(), nullptr);
}

TEST_F(PlimmoControllerBuild, AGalleryPictureThatDoesNotLoadChangesNothing) {
    Notify("Heart");
    // Kept to compare identity, not looks: even an equal copy of the material would fail, after
    // the failed load as well as after the cancelled pick.
    const engine::Material* before = RendererOfShown().drawMaterial();
    engine::LogCapture capture;
    Notify("Image.FromGallery");
    gallery->Choose("/no/such/picture.png");
    EXPECT_TRUE(capture.Contains("Couldn't load texture from /no/such/picture.png"));
    Notify("Image.FromGallery");
    gallery->Cancel();
    EXPECT_EQ(RendererOfShown().drawMaterial(), before);
}

TEST_F(PlimmoControllerBuild, AShapeSlimeDrawsItsBackgroundFromItsCategory) {
    std::set<std::string> seen;
    // The texture varies from build to build, so one build cannot show both. If the three variants
    // are equally likely, only one of them gives PlanetsPattern1, and missing it forty times has a
    // chance of (2/3)^40, about one in ten million.
    for (int i = 0; i < 40; ++i) {
        Notify("Earth");
        EXPECT_TRUE(BackgroundShown());
        seen.insert(BackgroundTexture());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"PlanetsPattern1", "PlanetPattern2"}));
}

TEST(PlimmoControllerBackgrounds, TheBackgroundTableNamesItsTexturesExactlyAndVariantsAlike) {
    // The names are compared letter for letter, odd spellings included, so a change to the
    // controller's table needs the same change here. Where two columns agree, that texture is
    // simply reached by two variants.
    struct Row {
        const char* category;
        const char* r0;
        const char* r1;
        const char* r2;
    } rows[] = {
        {"Desserts", "DessertsPattern1", "DessefrtsPattern2", "DessefrtsPattern2"},
        {"Slimy", "marble", "SeamlessLeather", "marble"},
        {"Christmas", "ChristmasPattern", "ChristmasPattern2", "ChristmasPattern2"},
        {"Shapes", "ShapesPattern1", "ShapesPattern2", "ShapesPattern2"},
        {"Bread", "BreadPattern1", "BreadPattern2", "BreadPattern2"},
        {"Planets", "PlanetsPattern1", "PlanetPattern2", "PlanetPattern2"},
        {"Fruits", "FruitPattern1", "FruitPattern1", "FruitsPattern2"},
        {"SportsBalls", "grass", "SeamlessConcrete", "SportsPattern2"},
    };
    // Each category is tried as it stands and with one "x" added, so "Planetsx" gets the textures
    // of "Planets". The match goes no further: "Planetsxx" and the lower-case "planets" in the
    // loop below get null.
    for (const Row& row : rows)
        for (const std::string& category : {std::string(row.category), std::string(row.category) + "x"}) {
            EXPECT_STREQ(PlimmoController::BackgroundTextureFor(category, 0), row.r0) << category;
            EXPECT_STREQ(PlimmoController::BackgroundTextureFor(category, 1), row.r1) << category;
            EXPECT_STREQ(PlimmoController::BackgroundTextureFor(category, 2), row.r2) << category;
        }
    for (const char* other : {"Liquid", "Flowy", "Clay", "x", "Planetsxx", "planets"})
        EXPECT_EQ(PlimmoController::BackgroundTextureFor(other, 0), nullptr) << other;
}

} // namespace
} // namespace plimmo::test
