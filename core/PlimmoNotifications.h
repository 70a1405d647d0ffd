/*
 * Fixes the text of the paths that controllers are notified with, so that senders and receivers
 * share one spelling. The data model puts some of them into button records, as RModel::GetColors
 * does with SetTempColor, and a receiver recognises its work by comparing the path it is given.
 * The values view string literals, which live for the whole run, so a path can be kept as a view
 * without a copy. The constants are declared first and then gathered in one list at the end, which
 * has to follow them.
 */
#pragma once
// The vocabulary of the notification bus: every path a controller is notified with, as constants.
// A shape path is also the name of the shape template it builds. Plain constants; nothing to own.
//
// Compare them with std::string or std::string_view paths; `All` lists every constant in declaration
// order for code and tests that walk the whole vocabulary.

#include <array>
#include <string_view>

namespace plimmo {

// The value is what travels, not the constant's name, and the two can differ: CreateBlueSlime is
// "SlimeBlue" and CreateBreadPatternA is "BurgerPattern". Compare whole strings, because some
// values begin others: "Orange" begins "OrangeGravel" and "MagicPlimmo" begins "MagicPlimmoB".
// Static constexpr members are implicitly inline, so including the header in many sources still
// gives one definition of each.
struct PlimmoNotifications {
    // Shape paths run from here to CreateBasketball. A slime record keeps a template name in
    // ShapeName and is written to the store, so after a value is changed here the slimes already
    // saved still carry the old one.
    static constexpr std::string_view CreateGingerMan = "GingerMan";
    static constexpr std::string_view CreateStrawBerry = "Strawberry";
    static constexpr std::string_view CreateHeart = "Heart";
    static constexpr std::string_view CreateCircle = "Circle";
    static constexpr std::string_view CreateStar = "Star";
    static constexpr std::string_view CreatePopsicle = "Popsicle";
    // Comparison goes by exact letters: this value has a capital M inside, while "Strawberry"
    // above has a small b, so neither can be guessed from its constant.
    static constexpr std::string_view CreateWatermelon = "WaterMelon";
    static constexpr std::string_view CreateTomato = "Tomato";
    static constexpr std::string_view CreateCanteloupe = "Canteloupe";
    static constexpr std::string_view CreatePomegreante = "Pomegreante";
    static constexpr std::string_view CreateOrange = "Orange";
    static constexpr std::string_view CreateKiwi = "Kiwi";
    static constexpr std::string_view CreateSquare = "Square";
    static constexpr std::string_view CreateTriangle = "Triangle";
    static constexpr std::string_view CreateDiamond = "Diamond";
    static constexpr std::string_view CreateHexagon = "Hexago";
    static constexpr std::string_view CreateCandyCane = "CandyCane";
    static constexpr std::string_view CreateChristmasTree = "ChristmasTree";
    static constexpr std::string_view CreateSantaHat = "SantasHat";
    static constexpr std::string_view CreateSnowMan = "SnowMan";
    static constexpr std::string_view CreateSock = "ChristmasSock";
    static constexpr std::string_view CreateEarth = "Earth";
    static constexpr std::string_view CreateJupiter = "Jupiter";
    static constexpr std::string_view CreateUranus = "Uranus";
    static constexpr std::string_view CreateMoon = "Moon";
    static constexpr std::string_view CreateNeptune = "Neptune";
    static constexpr std::string_view CreateVenus = "Venus";
    static constexpr std::string_view CreateMars = "Mars";
    static constexpr std::string_view CreateBagel = "Bagel";
    static constexpr std::string_view CreateBread = "Bread";
    static constexpr std::string_view CreateCroissant = "Croissant";
    static constexpr std::string_view CreateToast = "Toast";
    static constexpr std::string_view CreateWaffle = "Waffle";
    static constexpr std::string_view CreateDonut = "Donut";
    static constexpr std::string_view CreateCake = "Cake";
    static constexpr std::string_view CreateCookie = "Cookie";
    static constexpr std::string_view CreateCupCake = "CupCake";
    static constexpr std::string_view CreatePie = "Pie";
    static constexpr std::string_view CreateIceCream = "IceCream";
    static constexpr std::string_view CreateVolleyBall = "VolleyBall";
    static constexpr std::string_view CreateBaseBall = "BaseBall";
    static constexpr std::string_view CreateFootBall = "FootBall";
    static constexpr std::string_view CreateTennisBall = "TennisBall";
    static constexpr std::string_view CreateBasketball = "BasketBall";
    // From here to AddToFavorite the paths stand for actions and settings, not for shapes. A dot
    // is no sure sign of that kind: "AddFavorite", "CreateScreenShot", "ResetMat" and
    // "TurnOnBackground" have none.
    static constexpr std::string_view ChangeLanguage = "App.Language";
    static constexpr std::string_view ResetPlimmo = "Plimmo.Reset";
    // Shares the beginning "Acceleration." with SetAcceleration and differs after the dot, so a
    // test on the prefix would take one for the other.
    static constexpr std::string_view EnableDisableAcceleration = "Acceleration.Control";
    static constexpr std::string_view SetAcceleration = "Acceleration.State";
    static constexpr std::string_view ToggleMustReturn = "Plimmo.Return";
    static constexpr std::string_view DestroyCurrentPlimmo = "Plimmo.Destroy";
    static constexpr std::string_view EditModePlimmo = "Display.Put";
    // "Liquid.Put" and "Liquid.Remove" are actions, while "Liquid1" to "Liquid6" further down name
    // things to create; a test for the beginning "Liquid" would catch both groups.
    static constexpr std::string_view PutLiquid = "Liquid.Put";
    static constexpr std::string_view RemoveLiquid = "Liquid.Remove";
    static constexpr std::string_view SetPlimmoColor = "MixingPlimmo.Color";
    static constexpr std::string_view AddSprinkle = "Mixplimmo.AddSprinkle";
    static constexpr std::string_view RemoveMixSprinkles = "Remove.MixSprinkles";
    static constexpr std::string_view PickfromGallery = "Image.FromGallery";
    static constexpr std::string_view AddToFavorite = "AddFavorite";
    // The same text is also one of the two values of PlimmoJson::Type, next to "Shape". There it
    // is a kind of slime and here a path, and nothing ties the two together, so a change of one
    // does not reach the other.
    static constexpr std::string_view CreateFullScreen = "FullScreen";
    // The pattern values follow no single scheme: the second Christmas pattern adds 2 to the
    // first, sports, planets and shapes end in A and B, fruits and desserts in 1 and 2, and the
    // bread pair is named after a burger and a croissant. Use the constant instead of building the
    // text from a category and a letter.
    static constexpr std::string_view CreateChristamsPatternA = "ChristmasPattern";
    static constexpr std::string_view CreateChristamsPatternB = "ChristmasPattern2";
    static constexpr std::string_view CreateSportsPatternA = "SportsPatternA";
    static constexpr std::string_view CreateSportsPatternB = "SportsPatternB";
    static constexpr std::string_view CreatePlanetPatternA = "PlanetPatternA";
    static constexpr std::string_view CreatePlanetPatternB = "PlanetPatternB";
    static constexpr std::string_view CreateFruitsPatternA = "FruitsPattern1";
    static constexpr std::string_view CreateFruitsPatternB = "FruitsPattern2";
    static constexpr std::string_view CreateShapesPatternA = "ShapesPatternA";
    static constexpr std::string_view CreateShapesPatternB = "ShapesPatternB";
    static constexpr std::string_view CreateBreadPatternA = "BurgerPattern";
    static constexpr std::string_view CreateBreadPtternB = "CroissantPattern";
    static constexpr std::string_view CreateDessertsPatternA = "DessertsPattern1";
    static constexpr std::string_view CreateDessertsPatternB = "DessertsPattern2";
    // The first of the six carries no letter and the others add B to F, so "MagicPlimmoA" matches
    // nothing. The RegularPlimmo group below is built the same way.
    static constexpr std::string_view CreateMagicClayA = "MagicPlimmo";
    static constexpr std::string_view CreateMagicClayB = "MagicPlimmoB";
    static constexpr std::string_view CreateMagicClayC = "MagicPlimmoC";
    static constexpr std::string_view CreateMagicClayD = "MagicPlimmoD";
    static constexpr std::string_view CreateMagicClayE = "MagicPlimmoE";
    static constexpr std::string_view CreateMagicClayF = "MagicPlimmoF";
    static constexpr std::string_view CreateClayA = "RegularPlimmo";
    static constexpr std::string_view CreateClayB = "RegularPlimmoB";
    static constexpr std::string_view CreateClayC = "RegularPlimmoC";
    static constexpr std::string_view CreateClayD = "RegularPlimmoD";
    static constexpr std::string_view CreateClayE = "RegularPlimmoE";
    static constexpr std::string_view CreateClayF = "RegularPlimmoF";
    static constexpr std::string_view CreateSlimy1 = "Slimy1";
    static constexpr std::string_view CreateSlimy2 = "Slimy2";
    static constexpr std::string_view CreateSlimy3 = "Slimy3";
    // In this group the word order turns round between constant and value: CreateRedSlime is
    // "SlimeRed" and CreateMultyi2Slime is "SlimeMulti2".
    static constexpr std::string_view CreateBlueSlime = "SlimeBlue";
    static constexpr std::string_view CreateRedSlime = "SlimeRed";
    static constexpr std::string_view CreatePurpleSlime = "SlimePurple";
    static constexpr std::string_view CreateMultyi1Slime = "SlimeMulti1";
    static constexpr std::string_view CreateMultyi2Slime = "SlimeMulti2";
    static constexpr std::string_view CreateMultyi3Slime = "SlimeMulti3";
    static constexpr std::string_view CreateBlueScales = "BlueScales";
    static constexpr std::string_view CreateBlueSofa = "BlueSofa";
    static constexpr std::string_view CreateDirtastic = "DirtTastic";
    static constexpr std::string_view CreateOrangeGravel = "OrangeGravel";
    static constexpr std::string_view CreatePurpleWall = "PurpleWall";
    static constexpr std::string_view CreateRedDune = "RedDune";
    static constexpr std::string_view CreateYellowSand = "YellowSand";
    static constexpr std::string_view CreateLiquid1 = "Liquid1";
    static constexpr std::string_view CreateLiquid2 = "Liquid2";
    static constexpr std::string_view CreateLiquid3 = "Liquid3";
    static constexpr std::string_view CreateLiquid4 = "Liquid4";
    static constexpr std::string_view CreateLiquid5 = "Liquid5";
    static constexpr std::string_view CreateLiquid6 = "Liquid6";
    static constexpr std::string_view CreateFlowy1 = "Flowy1";
    static constexpr std::string_view CreateFlowy2 = "Flowy2";
    static constexpr std::string_view CreateFlowy3 = "Flowy3";
    static constexpr std::string_view CreateFlowy4 = "Flowy4";
    static constexpr std::string_view CreateFlowy5 = "Flowy5";
    static constexpr std::string_view CreateFlowy6 = "Flowy6";
    // The shape paths end above this line. This value begins with "Create", which no shape value
    // does, so that beginning cannot be used to pick out the shapes.
    static constexpr std::string_view TakeShot = "CreateScreenShot";
    static constexpr std::string_view ResetOriginalImage = "ResetMat";
    static constexpr std::string_view ShowBackGround = "TurnOnBackground";
    // RModel::GetBackgrounds puts this path on its buttons together with the name of the
    // background texture. The value lies outside the "Temp.Set." prefix of the paths that follow.
    static constexpr std::string_view SetTempBackground = "Temp.BG";
    static constexpr std::string_view SetTempGlue = "Temp.Set.Glue";
    static constexpr std::string_view SetTempWater = "Temp.Set.Water";
    static constexpr std::string_view SetTempBorax = "Temp.Set.Borax";
    // Goes with a colour written as JSON text with the keys r, g, b and a: RModel::GetColors makes
    // ten buttons with this path, one for each swatch.
    static constexpr std::string_view SetTempColor = "Temp.Set.Color";
    // Extends the value of SetTempColor, so a receiver that tested for that beginning would take
    // this path for a single colour. RModel::GetColors gives it to its first button, whose text is
    // empty.
    static constexpr std::string_view SetTempColorMulti = "Temp.Set.Color.Multi";
    static constexpr std::string_view SetTempShapes = "Temp.Set.Shape";
    // RModel::GetSprinkles pairs this path with the name of a sprinkle template. The four sprinkle
    // values share the middle part "Sprikles", and a path typed by hand with another spelling
    // would not match.
    static constexpr std::string_view SetTempSprinklesType = "Temp.Set.Sprikles.Type";
    static constexpr std::string_view SetTempSprinklesMulti = "Temp.Set.Sprikles.Multi";
    static constexpr std::string_view SetTempSprinklesColor = "Temp.Set.Sprikles.Color";
    static constexpr std::string_view SetTempSprinklesID = "Temp.Set.Sprikles.ID";
    static constexpr std::string_view ClickOnSpecificCategory = "Stats.Category.Click";

    // Kept in step with the constants by hand: a new constant needs an entry here and a higher
    // count. An entry without the higher count does not compile, but a higher count without an
    // entry does, and leaves an empty view at the end. The list stands after the constants because
    // the initializer of a static member sees only names declared before it. The 128 values all
    // differ, so a path found here belongs to one constant.
    static constexpr std::array<std::string_view, 128> All = {
        CreateGingerMan,
        CreateStrawBerry,
        CreateHeart,
        CreateCircle,
        CreateStar,
        CreatePopsicle,
        CreateWatermelon,
        CreateTomato,
        CreateCanteloupe,
        CreatePomegreante,
        CreateOrange,
        CreateKiwi,
        CreateSquare,
        CreateTriangle,
        CreateDiamond,
        CreateHexagon,
        CreateCandyCane,
        CreateChristmasTree,
        CreateSantaHat,
        CreateSnowMan,
        CreateSock,
        CreateEarth,
        CreateJupiter,
        CreateUranus,
        CreateMoon,
        CreateNeptune,
        CreateVenus,
        CreateMars,
        CreateBagel,
        CreateBread,
        CreateCroissant,
        CreateToast,
        CreateWaffle,
        CreateDonut,
        CreateCake,
        CreateCookie,
        CreateCupCake,
        CreatePie,
        CreateIceCream,
        CreateVolleyBall,
        CreateBaseBall,
        CreateFootBall,
        CreateTennisBall,
        CreateBasketball,
        ChangeLanguage,
        ResetPlimmo,
        EnableDisableAcceleration,
        SetAcceleration,
        ToggleMustReturn,
        DestroyCurrentPlimmo,
        EditModePlimmo,
        PutLiquid,
        RemoveLiquid,
        SetPlimmoColor,
        AddSprinkle,
        RemoveMixSprinkles,
        PickfromGallery,
        AddToFavorite,
        CreateFullScreen,
        CreateChristamsPatternA,
        CreateChristamsPatternB,
        CreateSportsPatternA,
        CreateSportsPatternB,
        CreatePlanetPatternA,
        CreatePlanetPatternB,
        CreateFruitsPatternA,
        CreateFruitsPatternB,
        CreateShapesPatternA,
        CreateShapesPatternB,
        CreateBreadPatternA,
        CreateBreadPtternB,
        CreateDessertsPatternA,
        CreateDessertsPatternB,
        CreateMagicClayA,
        CreateMagicClayB,
        CreateMagicClayC,
        CreateMagicClayD,
        CreateMagicClayE,
        CreateMagicClayF,
        CreateClayA,
        CreateClayB,
        CreateClayC,
        CreateClayD,
        CreateClayE,
        CreateClayF,
        CreateSlimy1,
        CreateSlimy2,
        CreateSlimy3,
        CreateBlueSlime,
        CreateRedSlime,
        CreatePurpleSlime,
        CreateMultyi1Slime,
        CreateMultyi2Slime,
        CreateMultyi3Slime,
        CreateBlueScales,
        CreateBlueSofa,
        CreateDirtastic,
        CreateOrangeGravel,
        CreatePurpleWall,
        CreateRedDune,
        CreateYellowSand,
        CreateLiquid1,
        CreateLiquid2,
        CreateLiquid3,
        CreateLiquid4,
        CreateLiquid5,
        CreateLiquid6,
        CreateFlowy1,
        CreateFlowy2,
        CreateFlowy3,
        CreateFlowy4,
        CreateFlowy5,
        CreateFlowy6,
        TakeShot,
        ResetOriginalImage,
        ShowBackGround,
        SetTempBackground,
        SetTempGlue,
        SetTempWater,
        SetTempBorax,
        SetTempColor,
        SetTempColorMulti,
        SetTempShapes,
        SetTempSprinklesType,
        SetTempSprinklesMulti,
        SetTempSprinklesColor,
        SetTempSprinklesID,
        ClickOnSpecificCategory,
    };
};

} // namespace plimmo
