/*
 * Takes the UI from a loaded scene to its first usable screen. Awake makes sure a current-slime
 * record is stored. Init lets one run of RunInit through at a time, which finds the screens,
 * splits the catalogue, awaits each screen's set-up in turn and then calls Land. The screens found
 * are written into the AppUIManager that ui() returns, so FindScreens has to come before the steps
 * that read them. Land picks a screen from the stored MultiBack and FBMulti keys; when it goes
 * straight home it leaves _landingPage false, and FirstFrameLandingCheck completes the landing.
 */
#include "screens/StartUpSequence.h"

#include "core/ButtonInfo.h"
#include "core/PlimmoApp.h"
#include "core/PlimmoNotifications.h"
#include "core/PlimmoSpriteTable.h"
#include "core/RModel.h"
#include "core/StoreKeys.h"
#include "core/UICommenPanel.h"
#include "economy/PriceManager.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "screens/AppUIManager.h"
#include "screens/CoinOfTheDay.h"
#include "screens/CommunityPanel.h"
#include "screens/CreatePanel.h"
#include "screens/DynamicPopUp.h"
#include "screens/FingerPanel.h"
#include "screens/HeaderPanel.h"
#include "screens/HomePanel.h"
#include "screens/InGamePanel.h"
#include "screens/Multiplayerprofile.h"
#include "screens/PlimmoButton.h"
#include "screens/PlimmoOfTheDayPanel.h"
#include "screens/ProfilePanel.h"
#include "screens/RatingPanel.h"
#include "screens/ScreenNavigator.h"
#include "screens/ShopPanel.h"
#include "screens/ShopifyStoreDisplay.h"
#include "screens/TutorialPanel.h"
#include "screens/UILowerPanel.h"
#include "screens/detail/CatalogueOpenKeys.h"
#include "screens/detail/PanelOps.h"
#include "screens/detail/Prefs.h"

namespace plimmo {

namespace {

// Null when the named object isn't there or lacks the component, so a field filled through this
// must be tested before use.
template <class T> T* On(engine::GameObject* under, const std::string& name) {
    engine::GameObject* found = AppUIManager::GetTransform(under, name);
    return found ? found->GetComponent<T>() : nullptr;
}

// Text that reads as a slime record; "" and anything else mean "no current slime".
bool IsSlimeRecord(const std::string& text) {
    // An array, a number or a quoted string parses too, but isn't an object and so doesn't count
    // as a record.
    auto value = engine::json::Parse(text);
    return value && value->is_object();
}

// Clears the running flag however the routine ends: finished, or stopped with its owner.
struct RunningFlag {
    // Refers to the component's own flag. As a local of the routine it is destroyed with the
    // routine's frame, even in mid-wait; a plain assignment after the co_await would be skipped
    // then, and later starts would wait for ever.
    bool& flag;
    ~RunningFlag() { flag = false; }
};

} // namespace

void StartUpSequence::Awake() {
    perFrame_ = false;
    StoreDefaultCurrentSlime();
}

void StartUpSequence::StoreDefaultCurrentSlime() {
    const detail::Prefs prefs(world());
    // Both tests are needed: a key that exists but holds unreadable text is replaced as well. A
    // record that reads as an object is kept whatever its fields are.
    if (prefs.Has(StoreKeys::CurrentSlime) && IsSlimeRecord(prefs.String(StoreKeys::CurrentSlime))) return;
    PlimmoJson record;
    record.ShapeName = std::string(PlimmoNotifications::CreateLiquid1);
    prefs.SetString(StoreKeys::CurrentSlime, engine::json::ToJson(record));
    prefs.Flush();
}

// ---- the start-up sequence

engine::Routine StartUpSequence::Init() {
    // The waiting start also resumes when the first run was stopped part-way, because the flag is
    // cleared then too; it returns without carrying on the remaining steps.
    if (initRunning_) {
        // A second start while one runs waits for that one and adds nothing of its own.
        co_await engine::WaitUntil{[this] { return !initRunning_; }};
        co_return;
    }
    // Set before the first wait, so a start made while RunInit is suspended already sees it.
    initRunning_ = true;
    RunningFlag running{initRunning_};
    co_await RunInit();
}

engine::Routine StartUpSequence::RunInit() {
    AppUIManager& root = ui();
    // Step 0: what the steps need.
    FindScreens();
    if (root._fingerPanel) root._fingerPanel->Init();
    if (DynamicPopUp* dialog = root._dynamicPopUp.get()) {
        dialog->Getref();
        dialog->gameObject().SetActive(false);
    }
    FollowCoins();
    PlimmoApp* rootApp = app();
    RModel* model = rootApp ? rootApp->GetModel<RModel>() : nullptr;
    // With no app or no model an empty holder is split, and the start-up goes on without catalogue
    // content.
    catalogue_ = CatalogueSplit::Of(model ? model->GetMainMenu() : CategoryHolder{});
    canvasWidth_ = CanvasWidth();
    if (auto* shop = root._shopPanel ? root._shopPanel->GetComponent<ShopPanel>() : nullptr)
        co_await shop->Init();
    co_await SetUpScreens(); // steps 1 to 11

    // Step 12.
    if (root._ratingPanel) co_await root._ratingPanel->CustomInit();
    detail::ShowPanel(root._plimmoOfTheDay, false);
    detail::ShowPanel(root._bonusCoinsPanel, false);
    // Comes after SetUpScreens because landing opens screens and may click the profile panel's
    // buttons, which have to be set up by then.
    Land();
    root.ResetButton(root._profilePanel.get(), root._profilePanel.get(), nullptr);
    detail::Show(root._loadingPanel, false);
    // Turned on only after Land, so the landing choice is already made when per-frame work begins.
    perFrame_ = true;
    root.SetTextTrue();
    // The subscription made in FollowCoins reports changes only, so the starting amount is written
    // here; 0 without a price manager.
    root.SetCoinText(Prices() ? Prices()->coins() : 0);
}

// A start-up run again replaces its listener instead of adding one.
void StartUpSequence::FollowCoins() {
    if (!Prices()) return;
    // The callback holds a Ref and tests it instead of capturing this, so a coin change arriving
    // after the component is gone does nothing.
    engine::Ref<StartUpSequence> self = this;
    coinsChanged_ = Prices()->OnCoinsChanged.Subscribe([self](int coins) {
        if (self) self->ui().SetCoinText(coins);
    });
}

// Steps 1 to 11. Each screen's set-up routine is made in a statement of its own and awaited after it,
// so the arguments it copied are gone before the wait (no temporary lives across a suspension).
engine::Routine StartUpSequence::SetUpScreens() {
    AppUIManager& root = ui();
    engine::Canvas* canvas = root.GetCanvas();
    engine::Ref<StartUpSequence> self = this;
    const std::function<void(bool)> resetButtons = [self](bool state) {
        if (self) self->ui().ButtonsState(state);
    };
    const PlimmoButton::Open openCatalogue = [self](const PlimmoJsonOwnResponse& record,
                                                    const std::vector<PlimmoInfo>& plimmos, int index) {
        if (self) self->ui().OpenGame(record, plimmos, index);
    };
    const ProfilePanel::Open openRecord = [self](const PlimmoJsonOwnResponse& record) {
        if (self) self->ui().OpenGame(record);
    };
    const std::function<void()> backFromCreate = [self] {
        if (self) self->ui().BackToHomeFromCreate();
    };
    const std::function<void()> finishCreate = [self] {
        if (self) self->ui().CreatedNewPlimmo();
    };
    const std::vector<ButtonInfo> recipe = RecipeButtons();
    // Points into the member catalogue_, not into a local copy, so it stays valid across the waits
    // below as long as catalogue_ isn't reassigned meanwhile. Null when there is no trending
    // category.
    const PlimmoCategories* trending = catalogue_.trending ? &*catalogue_.trending : nullptr;

    // The order of the pushes is the order of the set-up: every Init comes before the first
    // CustomInit, so a panel with both has finished its Init by the time its CustomInit is
    // awaited. A missing panel just drops its steps.
    std::vector<engine::Routine> steps;
    if (root._headerPanel) steps.push_back(root._headerPanel->Init());
    if (root._profilePanel) steps.push_back(root._profilePanel->Init(canvasWidth_, resetButtons));
    if (root._communityPanel) steps.push_back(root._communityPanel->Init(canvasWidth_, resetButtons));
    if (root._createPanel) steps.push_back(root._createPanel->Init(canvasWidth_, resetButtons));
    if (root._settingsPanel) steps.push_back(root._settingsPanel->Init(canvasWidth_, nullptr));
    if (root._ingamePanel) steps.push_back(root._ingamePanel->Init(canvasWidth_, nullptr));
    if (root._communityPanel) steps.push_back(root._communityPanel->CustomInit(canvas));
    if (root._homePanel)
        steps.push_back(root._homePanel->CustomInit(canvas, catalogue_.categories, trending, openCatalogue));
    if (root._createPanel)
        steps.push_back(root._createPanel->CustomInit(root._headerPanel.get(), root.inCreateColor, canvas,
                                                      backFromCreate, finishCreate, {}, recipe, {}, {}, {}));
    if (root._profilePanel) steps.push_back(root._profilePanel->CustomInit(canvas, openRecord));
    if (root._ingamePanel) steps.push_back(root._ingamePanel->CustomInit());
    // One step at a time: the next is awaited only when the previous has ended. The vector isn't
    // changed during the loop, so the reference held across each wait stays valid.
    for (engine::Routine& step : steps)
        co_await std::move(step);
}

// Looks under three roots: the canvas, the lower bar and this component's own object. The header,
// home, create, settings, in-game, shop and rating panels aren't looked up here; they must already
// be set for their steps to run.
void StartUpSequence::FindScreens() {
    AppUIManager& root = ui();
    engine::GameObject* canvas = root._canvas.get();
    root._profilePanel = On<ProfilePanel>(canvas, "ProfilePanel");
    root._communityPanel = On<CommunityPanel>(canvas, "CommunityPanel");
    engine::GameObject* bar = root._lowerPanel ? &root._lowerPanel->gameObject() : nullptr;
    // The home button is the scene object named "Settings"; renaming that object would leave _home
    // null.
    root._home = On<engine::Button>(bar, "Settings");
    root._create = On<engine::Button>(bar, "Create");
    root._profile = On<engine::Button>(bar, "Profile");
    // Community and profile share one button, so a state or listener set through either field
    // affects both.
    root._community = root._profile;
    root._store = On<engine::Button>(bar, "Store");
    root._multiplayer = On<engine::Button>(bar, "Multiplayer");
    engine::GameObject* own = &gameObject();
    root._tutorialPanel = On<TutorialPanel>(own, "Tutorial Panel");
    root._plimmoOfTheDay = On<PlimmoOfTheDayPanel>(own, "PlimmoOfTheDay");
    root._bonusCoinsPanel = On<CoinOfTheDay>(own, "DailyBonus");
    root._storePanel = On<ShopifyStoreDisplay>(own, "StorePanel");
    root._multiplayerPanel = On<Multiplayerprofile>(own, "MultiplayerPanel");
}

// The wizard's three recipe buttons, each named by its ingredient.
std::vector<ButtonInfo> StartUpSequence::RecipeButtons() const {
    PlimmoApp* root = app();
    const auto* sprites = root ? root->GetModel<PlimmoSpriteTable>() : nullptr;
    if (!sprites)
        engine::Log::Info("StartUpSequence: the data model has no picture table; the recipe buttons and "
                          "the slime cards keep their templates' pictures");
    std::vector<ButtonInfo> recipe;
    // Without a picture table the list still has its three entries, each with a null picture.
    for (const char* name : {"glue", "borax", "water"})
        recipe.emplace_back(name, sprites ? sprites->GetSpecificPlimmoSprite(name) : nullptr, name, false);
    return recipe;
}

// The root canvas's width in canvas units.
float StartUpSequence::CanvasWidth() const {
    const engine::Canvas* canvas = ui().GetCanvas();
    if (!canvas) return 0;
    const auto* scaler = canvas->gameObject().GetComponent<engine::CanvasScaler>();
    // Dividing by the scale factor turns the rect's width into canvas units: a width of 1080 at a
    // factor of 2 gives 540. Without a scaler the width is used as it is.
    return canvas->rectTransform().rect().width / (scaler ? scaler->scaleFactor() : 1.0f);
}

// ---- the landing

void StartUpSequence::Land() {
    const detail::Prefs prefs(world());
    // Writes only a missing key, so a value left by an earlier run survives and decides the
    // landing below.
    const auto createIfAbsent = [&prefs](std::string_view key, int value) {
        if (prefs.Has(key)) return;
        prefs.SetInt(key, value);
        prefs.Flush();
    };
    createIfAbsent(StoreKeys::FBMulti, static_cast<int>(FacebookRoute::NotLanded));
    createIfAbsent(StoreKeys::MultiBack, static_cast<int>(ReturnScreen::None));
    const int fbMulti = prefs.Int(StoreKeys::FBMulti);
    const int multiBack = prefs.Int(StoreKeys::MultiBack);
    // Tested before FBMulti, so a pending return wins even if the login landing was never
    // completed. On a first run the keys have just been created as None and NotLanded, so this
    // test fails and the next one leads to OpenLogin.
    if (multiBack != static_cast<int>(ReturnScreen::None)) {
        _landingPage = true;
        LandAfterMatch(multiBack);
        return;
    }
    if (fbMulti != static_cast<int>(FacebookRoute::Landed)) {
        _landingPage = true;
        OpenLogin();
    } else {
        // The first frame finishes the landing (FirstFrameLandingCheck).
        ui().OpenHome();
    }
}

// The value comes from storage, so it may match no case; such a value goes to the login.
void StartUpSequence::LandAfterMatch(int multiBack) {
    AppUIManager& root = ui();
    ProfilePanel* profile = root._profilePanel.get();
    switch (static_cast<ReturnScreen>(multiBack)) {
    case ReturnScreen::Home:
        root.OpenHome();
        break;
    case ReturnScreen::OwnSlimes:
        root.OpenProfile();
        // The click comes after OpenProfile, so the list is chosen on a profile that is already
        // open.
        if (profile) detail::Click(profile->ownSlimesButton);
        break;
    case ReturnScreen::Community:
        root.OpenCommunityWithButton();
        break;
    case ReturnScreen::SavedSlimes:
        root.OpenProfile();
        if (profile) detail::Click(profile->savedSlimesButton);
        break;
    // Has its own ending because ForcePlimmos must follow the daily reward check, while the cases
    // that break share the check after the switch.
    case ReturnScreen::Profile:
        root.OpenProfile();
        CheckDailyReward();
        if (profile) profile->ForcePlimmos();
        FinishLandingKeys(true);
        return;
    default:
        // Here MultiBack keeps its stored value and no daily reward check is made directly;
        // OpenWelcomeSlime makes one if it opens the slime.
        OpenLogin();
        FinishLandingKeys(false);
        return;
    }
    CheckDailyReward();
    FinishLandingKeys(true);
}

// Marks the landing as done in either case, so a later start with no pending return goes home
// instead of to the login. One flush covers both writes.
void StartUpSequence::FinishLandingKeys(bool resetMultiBack) {
    const detail::Prefs prefs(world());
    if (resetMultiBack) prefs.SetInt(StoreKeys::MultiBack, static_cast<int>(ReturnScreen::None));
    prefs.SetInt(StoreKeys::FBMulti, static_cast<int>(FacebookRoute::Landed));
    prefs.Flush();
}

void StartUpSequence::FirstFrameLandingCheck() {
    // Makes the check run once: Land has already set the flag on its other routes, and the last
    // line here sets it for the home route.
    if (_landingPage) return;
    PlimmoApp* root = app();
    RModel* model = root ? root->GetModel<RModel>() : nullptr;
    // Without a model this counts as true, leaving the stored LandingPage text to decide alone.
    const bool hasLandingPage = model ? model->hasLandingPage : true;
    if (hasLandingPage && !detail::Prefs(world()).String(StoreKeys::LandingPage).empty()) OpenLogin();
    ui().OpenGameIfUnlocked();
    _landingPage = true;
}

void StartUpSequence::OpenLogin() {
    AppUIManager& root = ui();
    detail::ShowPanel(root._communityPanel, false);
    detail::ShowPanel(root._storePanel, false);
    detail::ShowPanel(root._multiplayerPanel, false);
    detail::ShowPanel(root._profilePanel, false);
    detail::ForceClose(root._settingsPanel);
    if (ScreenNavigator* screens = navigator())
        screens->Record(ScreenNavigator::ScreenOperation::OpenLogin, nullptr);
    if (HeaderPanel* header = root._headerPanel.get()) {
        header->SetHeaderSprite(HeaderPanel::SpriteChoices::Purple);
        header->SetAllTopOff();
    }
    root.OpenHome();
    detail::ForceOpen(root._homePanel);
    // While the terms aren't accepted the panel is shown and the welcome slime is held back.
    if (detail::Prefs(world()).Int(StoreKeys::AcceptedTerms) == 0) {
        detail::Show(root._termsPanel, true);
        return;
    }
    // The tab bar's slide that OpenHome started has just held the opens.
    root.SetAvoidError(false);
    // Has to follow the release above: with avoidError still set, OpenWelcomeSlime would return
    // before opening anything.
    OpenWelcomeSlime();
}

void StartUpSequence::OpenWelcomeSlime() {
    AppUIManager& root = ui();
    const detail::Prefs prefs(world());
    // Despite the key's name, a non-zero value means the welcome slime has already been opened.
    if (prefs.Int(StoreKeys::ShowWelcomeSlime) != 0) return;
    // Returns without setting the key, so a later call can still open the slime once the list has
    // entries. It also guards the front() below.
    if (root.planetCategory.slimes.empty()) return;
    // An open that would be ignored changes nothing, so the next slime close tries again.
    if (root.avoidError()) return;
    const PlimmoJsonOwnResponse record = root.planetCategory.slimes.front().ToRecord();
    detail::StoreCatalogueOpenKeys(prefs);
    // Index 0 has to match the record, which was made from the front of the same list.
    root.OpenGame(record, root.planetCategory.slimes, 0);
    // Set only after the guards have passed and the open was requested, so a skipped attempt isn't
    // counted as shown.
    prefs.SetInt(StoreKeys::ShowWelcomeSlime, 1);
    CheckDailyReward();
}

void StartUpSequence::CheckDailyReward() {
    if (PlimmoApp* root = app()) root->CheckDailyReward();
}

void StartUpSequence::OnApplicationQuit() {
    // Drops a return still pending at quit, so the next launch chooses between login and home by
    // FBMulti.
    detail::Prefs(world()).SetInt(StoreKeys::MultiBack, static_cast<int>(ReturnScreen::None));
}

} // namespace plimmo
