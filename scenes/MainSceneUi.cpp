/*
 * Builds the screen tree below the app root and fills an AppUIManager with pointers to the panels
 * it made. BuildMainSceneUi creates one UiKit, registers the home templates, sets up the ad
 * managers, then runs a chain of builders that hang their objects on one canvas. The builders
 * share state through the AppUIManager they are given, so order counts: the tab listeners are
 * bound through the _lowerPanel that the tab bar builder stored. Listeners capture engine::Ref
 * handles and test them at each click instead of holding bare pointers.
 */
#include "scenes/MainSceneUi.h"

#include "core/CatalogueRecords.h"
#include "core/LocalizedText.h"
#include "core/RModel.h"
#include "economy/ads/AdMobManager.h"
#include "economy/ads/VungleAdManager.h"
#include "engine/base/Environment.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/StandInRewardedAds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/SceneResources.h"
#include "scenes/detail/HomeTemplates.h"
#include "scenes/detail/MainScenePopUps.h"
#include "scenes/detail/UiKit.h"
#include "screens/AppUIManager.h"
#include "screens/CommunityPanel.h"
#include "screens/CreatePanel.h"
#include "screens/FingerPanel.h"
#include "screens/HeaderPanel.h"
#include "screens/HomePanel.h"
#include "screens/InGamePanel.h"
#include "screens/LerpPages.h"
#include "screens/Multiplayerprofile.h"
#include "screens/ProfilePanel.h"
#include "screens/ScreenNavigator.h"
#include "screens/SlimeSession.h"
#include "screens/StartUpSequence.h"
#include "screens/UILowerPanel.h"

#include <array>

namespace plimmo {

namespace {

using detail::Palette;
using detail::UiKit;
using engine::GameObject;

// Canvas units, used twice: as the height of the header bar and as the top inset of the page
// contents. At the reference height of 2436, a list inset by both bars keeps 2436 - 300 - 240 =
// 1896.
constexpr float kHeaderHeight = 300.0f;
constexpr float kTabBarHeight = 240.0f;
// The catalogue category whose first slime welcomes the player once per launch.
constexpr const char* kWelcomeCategory = "Planets";

// Reads the built-in catalogue afresh and returns a copy of the first category whose identifier
// matches, so the result does not depend on the parsed catalogue, which ends with this call.
PlimmoCategories WelcomeCategory(const engine::World& world) {
    CategoryHolder catalogue;
    // A resource that can't be loaded leaves the catalogue empty, and the search below then finds
    // nothing.
    if (auto text = SceneResources(world).LoadText(RModel::kCatalogueResource))
        engine::json::FromJson(text->text, catalogue, {.what = "the built-in catalogue"});
    for (const PlimmoCategories& category : catalogue.data)
        if (category.identifier == kWelcomeCategory) return category;
    // With no match the caller gets a default-made category, not an error.
    return {};
}

// Makes a full-size page with a gradient behind it. The title serves both as the first text of the
// heading and as its key in the language tables, so rewording it here also changes the key. An
// empty title makes no heading, as for the home page.
GameObject& Page(const UiKit& kit, GameObject& pages, const std::string& name, const std::string& title) {
    GameObject& page = kit.Fill(name, pages);
    GameObject& background = kit.Fill("BG", page);
    kit.Picture(background, UiKit::Gradient(Palette::Paper, Palette::Page), engine::Color::White());
    if (!title.empty()) {
        // The offset counts from the page's top edge: -300 - 100 = -400, which is 100 units below
        // the header's lower edge.
        GameObject& heading = kit.Rect("Heading", page, {0, 1}, {1, 1}, {0, 140}, {0, -kHeaderHeight - 100});
        engine::Text& label = kit.Label("Text", heading, title, 80);
        label.SetFontStyle(engine::FontStyle::Bold);
        UiKit::Localize(label, title);
    }
    return page;
}

// A line of explanation in the middle of a page; `key` names its text in the language tables.
void Note(const UiKit& kit, GameObject& page, const std::string& key, const std::string& text) {
    // Anchored across the full width, so the negative size is a margin: on a parent 1125 wide the
    // text gets 1125 - 160 = 965.
    GameObject& rect = kit.Rect("Note", page, {0, 0.5f}, {1, 0.5f}, {-160, 300}, {0, 0});
    UiKit::Localize(kit.Label("Text", rect, text, 54), key);
}

// Home: the category list between the header and the tab bar, and the hidden single-category page.
HomePanel& BuildHome(const UiKit& kit, GameObject& page) {
    auto& home = page.AddComponent<HomePanel>();
    GameObject& list = kit.Fill("Categories", page, {0, kTabBarHeight}, {0, kHeaderHeight});
    // The picture is fully clear: it draws nothing, but gives the list a surface that a drag can
    // land on.
    kit.Picture(list, nullptr, engine::Color::Clear());
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    GameObject& viewport = kit.Fill("Viewport", list);
    viewport.AddComponent<engine::RectMask2D>();
    // Starts with no height; the size fitter below sets it from the grid. Three rows, for example,
    // need 30 + 3 * kRowHeight + 2 * 16 + 60.
    GameObject& content = kit.Rect("Content", viewport, {0.5f, 1}, {0.5f, 1}, {1095, 0}, {0, 0});
    auto& contentRect = *engine::RectTransform::Of(content);
    // With the pivot on the top edge the content grows downwards as rows are added, and the first
    // row keeps its place.
    contentRect.SetPivot({0.5f, 1});
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({1110, detail::kRowHeight});
    grid.SetSpacing({0, 16});
    grid.SetConstraint(engine::GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(1);
    grid.SetPadding({.top = 30, .bottom = 60});
    grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::FitMode::PreferredSize);
    scroll.SetViewport(engine::RectTransform::Of(viewport));
    scroll.SetContent(&contentRect);

    GameObject& specific = kit.Fill("SpecificCategory", page, {0, kTabBarHeight}, {0, kHeaderHeight});
    specific.AddComponent<engine::ScrollRect>().SetHorizontal(false);
    kit.Fill("Holder", specific);
    kit.Rect("SpecificText", specific, {0, 1}, {1, 1}, {0, 120}, {0, -60}).AddComponent<engine::Text>();
    kit.Rect("SpecificImage", specific, {0, 1}, {0, 1}, {100, 100}, {80, -60}).AddComponent<engine::Image>();
    return home;
}

// Spreads one ProfilePanel over three pages: the two buttons stand on its own page, the scrollers
// they belong to on ownPage and savedPage. Both of those must therefore exist before this call.
ProfilePanel& BuildProfile(const UiKit& kit, GameObject& page, GameObject& ownPage, GameObject& savedPage) {
    auto& profile = page.AddComponent<ProfilePanel>();
    engine::Ref<ProfilePanel> panel = &profile;
    // The two buttons are 460 wide and centred at -250 and 250, so their inner edges lie at -20
    // and 20, a gap of 40.
    profile.ownSlimesButton =
        &kit.TextButton("MySlimesButton", page, "My slimes", {460, 150}, {-250, 0}, Palette::Purple);
    UiKit::Localize(UiKit::LabelOf(*profile.ownSlimesButton), "My slimes");
    profile.savedSlimesButton =
        &kit.TextButton("SavedSlimesButton", page, "Saved", {460, 150}, {250, 0}, Palette::Pink);
    UiKit::Localize(UiKit::LabelOf(*profile.savedSlimesButton), "Saved");
    profile.ownScroller = &kit.Fill("OwnScroller", ownPage, {0, kTabBarHeight}, {0, kHeaderHeight});
    profile.savedScroller = &kit.Fill("SavedScroller", savedPage, {0, kTabBarHeight}, {0, kHeaderHeight});
    Note(kit, *profile.ownScroller, "OwnSlimesNote", "The slimes you make will show here.");
    Note(kit, *profile.savedScroller, "SavedSlimesNote", "The slimes you save will show here.");
    return profile;
}

// The pages of the strip, in page order; the screens are the pages.
void BuildPages(const UiKit& kit, GameObject& canvas, AppUIManager& ui) {
    // Creates all eight pages first and lists them in the strip afterwards, because the profile
    // builder needs the pages on both sides of its own.
    GameObject& pages = kit.Fill("Pages", canvas);
    auto& strip = pages.AddComponent<LerpPages>();

    GameObject& community = Page(kit, pages, "CommunityPanel", "COMMUNITY");
    community.AddComponent<CommunityPanel>();
    Note(kit, community, "CommunityNote", "Slimes shared by other players will show here.");
    // Stored before the loop below, which uses this field to tell the home page from the others.
    ui._homePanel = &BuildHome(kit, Page(kit, pages, "HomePanel", ""));
    GameObject& edit = Page(kit, pages, "EditPage", "Edit profile");
    GameObject& own = Page(kit, pages, "MySlimes", "My slimes");
    GameObject& profilePage = Page(kit, pages, "ProfilePanel", "Profile");
    GameObject& saved = Page(kit, pages, "SavedSlimes", "Saved slimes");
    BuildProfile(kit, profilePage, own, saved);
    ui.mySlimes = &own;
    ui.savedSlimes = &saved;
    GameObject& finger = Page(kit, pages, "FingerPage", "Finger effects");
    ui._fingerPanel = &finger.AddComponent<FingerPanel>();
    GameObject& settings = Page(kit, pages, "SettingsPanel", "Settings");
    ui._settingsPanel = &settings.AddComponent<UICommenPanel>();
    Note(kit, settings, "SettingsNote", "Sound, music and language settings come here.");

    // The order of this list gives each page its index in the strip: community 0, home 1, edit 2,
    // own slimes 3, profile 4, saved 5, finger 6, settings 7. A page put in the middle shifts all
    // later ones. Home alone stays active.
    for (GameObject* page :
         {&community, &ui._homePanel->gameObject(), &edit, &own, &profilePage, &saved, &finger, &settings}) {
        strip.pages.push_back(engine::RectTransform::Of(*page));
        if (page != &ui._homePanel->gameObject()) page->SetActive(false);
    }
    ui.lerpPages = &strip;
}

// These two screens hang directly on the canvas and are not in the strip's page list. Both start
// switched off.
void BuildCreateAndInGame(const UiKit& kit, GameObject& canvas, AppUIManager& ui) {
    GameObject& createPage = Page(kit, canvas, "CreatePanel", "Create");
    auto& create = createPage.AddComponent<CreatePanel>();
    Note(kit, createPage, "CreateNote", "The slime workshop opens here soon.");
    engine::Ref<CreatePanel> wizard = &create;
    engine::Button& back =
        kit.TextButton("Back", createPage, "Back", {360, 140}, {0, 300}, Palette::Purple, {0.5f, 0});
    UiKit::Localize(UiKit::LabelOf(back), "Back");
    // The callback is looked up at click time, so one that is assigned after this build still
    // takes effect. While none is set, a tap does nothing.
    back.onClick.AddListener([wizard] {
        if (wizard && wizard->_back) wizard->_back();
    });
    createPage.SetActive(false);
    ui._createPanel = &create;

    GameObject& inGame = kit.Fill("InGamePanel", canvas);
    ui._ingamePanel = &inGame.AddComponent<InGamePanel>();
    inGame.SetActive(false);
}

// The sign of x picks the side: a negative x is measured from the header's right edge, any other
// from the left. So -300 lies 300 units in from the right, and 110 lies 110 in from the left. The
// button starts hidden and has no listener yet.
engine::Button& HeaderButton(const UiKit& kit, GameObject& header, const std::string& name,
                             std::shared_ptr<engine::Sprite> icon, float x) {
    engine::Button& button =
        kit.IconButton(name, header, std::move(icon), {150, 150}, {x, 100}, {x < 0 ? 1.0f : 0.0f, 0});
    button.gameObject().SetActive(false);
    return button;
}

// Builds the bar with its colour layers, title, coin counter and buttons. Children are told apart
// by position as well as by name, so new ones belong after the black overlay, where they don't
// shift the first four.
void BuildHeader(const UiKit& kit, GameObject& canvas, AppUIManager& ui) {
    GameObject& header = kit.Rect("Header", canvas, {0, 1}, {1, 1}, {0, kHeaderHeight}, {0, 0});
    // The pivot on the top edge makes offset 0 place the whole bar inside the canvas, from 0 down
    // to -300.
    engine::RectTransform::Of(header)->SetPivot({0.5f, 1});
    kit.Picture(header, nullptr, Palette::Purple);
    auto& panel = header.AddComponent<HeaderPanel>();

    kit.Rect("Top", header, {0, 0}, {1, 0}, {0, 10}, {0, 5});
    // Child 1 of the header: three gradients of the same full size, one on another. While all are
    // transparent the plain purple of the header shows.
    GameObject& colors = kit.Fill("Colors", header);
    // White with alpha 0: a white tint leaves the gradient's own colours alone, so raising the
    // alpha is enough to bring a layer in.
    const engine::Color clear(1, 1, 1, 0);
    panel.redH = &kit.Picture(kit.Fill("Red", colors),
                              UiKit::Gradient({1.0f, 0.35f, 0.45f}, {1.0f, 0.6f, 0.4f}), clear);
    panel.purpleH =
        &kit.Picture(kit.Fill("Purple", colors), UiKit::Gradient(Palette::Pink, Palette::Purple), clear);
    panel.rainbowH = &kit.Picture(kit.Fill("Rainbow", colors),
                                  UiKit::Gradient({0.4f, 0.8f, 1.0f}, {1.0f, 0.6f, 0.9f}), clear);
    // The modes count on the order: the strip is child 0, the title's holder 2, the black overlay 3.
    GameObject& titleHolder = kit.Fill("TextHolder", header, {200, 0}, {200, 0});
    engine::Text& title = kit.Label("Text", titleHolder, "", 64, engine::Color::White());
    // Added directly rather than through UiKit::Localize, as the title starts empty and has no
    // fixed key at this point.
    title.gameObject().AddComponent<LocalizedText>();
    panel._textInfo = &title;
    GameObject& black = kit.Fill("Black", header);
    kit.Picture(black, nullptr, engine::Color::Black());
    black.SetActive(false);

    GameObject& coins = kit.Rect("CoinsHolder", header, {1, 0}, {1, 0}, {300, 110}, {-190, 100});
    kit.Picture(coins, kit.panel, engine::Color(0.2f, 0.1f, 0.3f, 0.35f), true);
    kit.Picture(kit.Rect("Coin", coins, {0, 0.5f}, {0, 0.5f}, {86, 86}, {56, 0}), kit.coin, Palette::Gold);
    // Leaves room for the coin: the text area is 300 - 110 = 190 wide and moved right by 50, so it
    // runs from 105 to 295. The coin, 86 wide around 56, ends at 99.
    engine::Text& coinText =
        kit.Label("CoinText", kit.Rect("Amount", coins, {0, 0}, {1, 1}, {-110, 0}, {50, 0}), "0", 62,
                  engine::Color::White());
    coinText.SetFontStyle(engine::FontStyle::Bold);
    UiKit::FitNumber(coinText);
    panel._coinsHolder = &coins;
    ui.coinList.push_back(&coinText);

    // The three back buttons and PreviousButton share one spot, so two of them shown together
    // would cover each other.
    HeaderButton(kit, header, "BackButton", kit.back, 110);
    HeaderButton(kit, header, "BackButton 2", kit.back, 110);
    HeaderButton(kit, header, "BackButton 3", kit.back, 110);
    HeaderButton(kit, header, "PreviousButton", kit.back, 110);
    HeaderButton(kit, header, "NextButton", kit.back, -110);
    // From here the buttons step left by 180, which leaves 30 between neighbours 150 wide. The
    // last, at -840, reaches 915 from the right edge; at width 1125 that is 210 from the left, 25
    // beyond the back button's edge at 185.
    HeaderButton(kit, header, "OpenInMultiplayer", kit.circle, -300);
    panel._shareButton = &HeaderButton(kit, header, "ShareButton", kit.circle, -480);
    panel._saveButton = &HeaderButton(kit, header, "SaveButton", kit.lock, -660);
    panel._shareButtonCommunity = &HeaderButton(kit, header, "ShareCommunity", kit.circle, -840);
    // The strip under the bar carries the name: both go while a slime is played.
    GameObject& extra = kit.Rect("Extra Panel", header, {0, 0}, {1, 0}, {0, 12}, {0, 6});
    kit.Picture(extra, nullptr, engine::Color(1, 1, 1, 0.5f));
    GameObject& logo = kit.Rect("Logo", extra, {0, 0}, {0, 0}, {560, 170}, {330, 100});
    engine::Text& name = kit.Label("Text", logo, "Plimmo", 110, engine::Color::White());
    name.SetFontStyle(engine::FontStyle::Bold);
    name.SetAlignment(engine::TextAnchor::MiddleLeft);
    kit.Rect("IncreatePanel", header, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Hangs under the bar: centred 200 below its lower edge and 300 high, it covers 50 to 350
    // below it.
    panel.inGamePopUp = &kit.Rect("InGamePopUp", header, {0.5f, 0}, {0.5f, 0}, {600, 300}, {0, -200});
    panel.inGamePopUp->SetActive(false);
    ui._headerPanel = &panel;
}

void BuildTabBar(const UiKit& kit, GameObject& canvas, AppUIManager& ui) {
    GameObject& bar = kit.Rect("LowerPanel", canvas, {0, 0}, {1, 0}, {0, kTabBarHeight}, {0, 0});
    engine::RectTransform::Of(bar)->SetPivot({0.5f, 0});
    kit.Picture(bar, nullptr, Palette::Paper);
    auto& lower = bar.AddComponent<UILowerPanel>();
    lower.selectedColor = Palette::Purple;
    lower.unselectedColor = Palette::Paper;
    lower.selectedLabelColor = engine::Color::White();
    lower.unselectedLabelColor = Palette::Purple;
    auto& row = bar.AddComponent<engine::HorizontalLayoutGroup>();
    // At the reference width the five tabs share 1125 - 2 * 24 - 4 * 16 = 1013 units, about 202
    // each.
    row.SetPadding({.left = 24, .right = 24, .top = 28, .bottom = 36});
    row.SetSpacing(16);
    GameObject& extra = kit.Rect("Extra Panel", bar, {0, 1}, {1, 1}, {0, 8}, {0, 0});
    kit.Picture(extra, nullptr, engine::Color(0.56f, 0.36f, 0.9f, 0.3f));
    // Without this the row would treat the thin line as one more cell and push the tabs aside.
    extra.AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);

    struct Tab {
        const char* name;
        const char* label;
        std::shared_ptr<engine::Sprite> icon;
    };
    // The object name and the visible label differ: "Store" shows Community and "Multiplayer"
    // shows Home. BindSceneTabs finds tabs by name, while the label is also the language key. The
    // array order becomes the order of lower.buttons.
    const std::array<Tab, 5> tabs = {{{"Store", "Community", kit.circle},
                                      {"Create", "Create", kit.round},
                                      {"Multiplayer", "Home", kit.circle},
                                      {"Profile", "Profile", kit.round},
                                      {"Settings", "Settings", kit.circle}}};
    for (const Tab& tab : tabs) {
        // Made with no size or position of its own; the layout row supplies both.
        GameObject& button = kit.Rect(tab.name, bar, {0, 0}, {0, 0}, {0, 0}, {0, 0});
        kit.Picture(button, kit.panel, Palette::Paper, true);
        button.AddComponent<engine::Button>();
        // The icon takes no pointer hits, which leaves them to the tab's own picture behind it.
        kit.Picture(kit.Rect("Image", button, {0.5f, 1}, {0.5f, 1}, {70, 70}, {0, -55}), tab.icon,
                    Palette::Purple)
            .SetRaycastTarget(false);
        engine::Text& label = kit.Label("Text", button, tab.label, 40, Palette::Purple);
        auto& labelRect = *engine::RectTransform::Of(label.gameObject());
        // Moves the label to a strip at the tab's foot, from 12 to 76 above it. In a tab 240 - 28
        // - 36 = 176 high the icon ends 86 above the foot, so 10 units stay between them.
        labelRect.SetAnchors({0, 0}, {1, 0});
        labelRect.SetSizeDelta({-12, 64});
        labelRect.SetAnchoredPosition({0, 44});
        // A longer translation shrinks from 40 down to 24 to fit the narrow tab.
        label.SetBestFit(true);
        label.SetBestFitMinSize(24);
        label.SetBestFitMaxSize(40);
        UiKit::Localize(label, tab.label);
        lower.buttons.push_back(engine::RectTransform::Of(button));
    }
    ui._lowerPanel = &lower;
}

// The tabs that the scene binds itself: community and home.
void BindSceneTabs(GameObject& bar, AppUIManager& ui) {
    engine::Ref<AppUIManager> root = &ui;
    // The result of Find is used directly, so this name and the one below must stay equal to those
    // in the tab table.
    if (auto* community = bar.Find("Store")->GetComponent<engine::Button>())
        community->onClick.AddListener([root] {
            if (root) root->OpenCommunityWithButton();
        });
    if (auto* home = bar.Find("Multiplayer")->GetComponent<engine::Button>())
        home->onClick.AddListener([root] {
            if (root) root->OpenHome();
        });
}

void BuildMultiplayerPage(const UiKit& kit, GameObject& canvas, AppUIManager& ui) {
    GameObject& page = kit.Fill("MultiplayerPage", canvas);
    GameObject& profile = kit.Fill("MultiplayerPanel", page);
    profile.AddComponent<Multiplayerprofile>();
    profile.SetActive(false);
    // The field holds the outer page, which stays active, and not the child named
    // "MultiplayerPanel", which starts hidden.
    ui.Multiplayerpanel = &page;
}

void BuildAds(engine::World& world) {
    // A service that is already present is kept. This comes before the managers are added, because
    // their object is not below the inactive app root and so is not held back with it.
    if (!world.Service<engine::RewardedAds>()) engine::StandInRewardedAds::Install(world);
    GameObject& ads = world.CreateObject("Ads");
    ads.AddComponent<AdMobManager>();
    ads.AddComponent<VungleAdManager>();
}

} // namespace

AppUIManager& BuildMainSceneUi(engine::World& world, engine::GameObject& appRoot) {
    // Shared ownership lets the registered templates keep the kit after this call returns.
    auto kit = std::make_shared<const UiKit>(world);
    detail::RegisterHomeTemplates(kit);
    BuildAds(world);

    GameObject& canvas = kit->Rect("Canvas", appRoot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1125, 2436});
    auto& ui = canvas.AddComponent<AppUIManager>();
    canvas.AddComponent<ScreenNavigator>();
    canvas.AddComponent<SlimeSession>();
    canvas.AddComponent<StartUpSequence>();
    ui.inCreateColor = Palette::Pink;
    ui.homeColor = UiKit::Gradient(Palette::Pink, Palette::Purple);
    ui.planetCategory = WelcomeCategory(world);

    // The call order is also the sibling order on the canvas: pages first, then the full screens,
    // the two bars, and last the pop-ups and overlays.
    BuildPages(*kit, canvas, ui);
    BuildCreateAndInGame(*kit, canvas, ui);
    BuildMultiplayerPage(*kit, canvas, ui);
    BuildHeader(*kit, canvas, ui);
    BuildTabBar(*kit, canvas, ui);
    // Must follow BuildTabBar, which sets _lowerPanel and creates the buttons looked up here.
    BindSceneTabs(ui._lowerPanel->gameObject(), ui);
    detail::BuildPopUps(*kit, canvas, ui);
    detail::BuildOverlays(*kit, canvas, ui);
    return ui;
}

} // namespace plimmo
