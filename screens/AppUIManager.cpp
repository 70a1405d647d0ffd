// AppUIManager: creation, the start-up sequence, the landing and the small look-ups.

#include "screens/AppUIManager.h"

#include "core/ButtonInfo.h"
#include "core/Debugger.h"
#include "core/PlimmoApp.h"
#include "core/PlimmoSpriteTable.h"
#include "core/RModel.h"
#include "core/UICommenPanel.h"
#include "economy/PriceManager.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/CatalogueSplit.h"
#include "screens/CoinOfTheDay.h"
#include "screens/CommunityPanel.h"
#include "screens/CreatePanel.h"
#include "screens/DynamicPopUp.h"
#include "screens/FingerPanel.h"
#include "screens/HeaderPanel.h"
#include "screens/HomePanel.h"
#include "screens/InGamePanel.h"
#include "screens/Multiplayerprofile.h"
#include "screens/PlimmoOfTheDayPanel.h"
#include "screens/ProfilePanel.h"
#include "screens/RatingPanel.h"
#include "screens/ScreenNavigator.h"
#include "screens/ShopPanel.h"
#include "screens/ShopifyStoreDisplay.h"
#include "screens/SlimeSession.h"
#include "screens/TutorialPanel.h"
#include "screens/UILowerPanel.h"
#include "screens/detail/Prefs.h"

namespace plimmo {

namespace {

constexpr const char* kCurrentSlimeKey = "NPlimmo";

template <class T> T* On(engine::GameObject* under, const std::string& name) {
    engine::GameObject* found = AppUIManager::GetTransform(under, name);
    return found ? found->GetComponent<T>() : nullptr;
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Text that reads as a slime record; "" and anything else mean "no current slime".
bool IsSlimeRecord(const std::string& text) {
    auto value = engine::json::Parse(text);
    return value && value->is_object();
}

// Clears the running flag however the routine ends: finished, or stopped with its owner.
struct RunningFlag {
    bool& flag;
    ~RunningFlag() { flag = false; }
};

} // namespace

void AppUIManager::Awake() {
    perFrame_ = false;
    engine::Canvas* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!canvas) canvas = world().FindObjectOfType<engine::Canvas>(true);
    _canvas = canvas ? &canvas->gameObject() : nullptr;
    Show(_loadingPanel.get(), true);
    StoreDefaultCurrentSlime();
}

void AppUIManager::StoreDefaultCurrentSlime() {
    const detail::Prefs prefs(world());
    if (prefs.Has(kCurrentSlimeKey) && IsSlimeRecord(prefs.String(kCurrentSlimeKey))) return;
    PlimmoJson record;
    record.ShapeName = "Liquid1";
    prefs.SetString(kCurrentSlimeKey, engine::json::ToJson(record));
    prefs.Flush();
}

engine::GameObject* AppUIManager::GetTransform(engine::GameObject* parent, const std::string& name) {
    return parent ? parent->FindDeep(name) : nullptr;
}

// ---- the start-up sequence

engine::Routine AppUIManager::Init() {
    if (initRunning_) {
        // A second start while one runs waits for that one and adds nothing of its own.
        co_await engine::WaitUntil{[this] { return !initRunning_; }};
        co_return;
    }
    initRunning_ = true;
    RunningFlag running{initRunning_};
    co_await RunInit();
}

engine::Routine AppUIManager::RunInit() {
    // Step 0: what the steps need.
    FindScreens();
    if (_fingerPanel) _fingerPanel->Init();
    if (_dynamicPopUp) {
        _dynamicPopUp->Getref();
        _dynamicPopUp->gameObject().SetActive(false);
    }
    // A start-up run again replaces its listener instead of adding one.
    if (PriceManager::instance)
        coinsChanged_ =
            PriceManager::instance->OnCoinsChanged.Subscribe([this](int coins) { SetCoinText(coins); });
    SplitCatalogue();
    std::vector<ButtonInfo> recipe;
    PlimmoApp* root = app();
    auto* sprites = root ? root->GetModel<PlimmoSpriteTable>() : nullptr;
    if (!sprites)
        engine::Log::Info("AppUIManager: the data model has no picture table yet; the recipe buttons and "
                          "the slime cards keep their templates' pictures");
    for (const char* name : {"glue", "borax", "water"})
        recipe.emplace_back(name, sprites ? sprites->GetSpecificPlimmoSprite(name) : nullptr, name, false);
    engine::Canvas* canvas = GetCanvas();
    const auto* scaler = canvas ? canvas->gameObject().GetComponent<engine::CanvasScaler>() : nullptr;
    canvasWidth_ =
        canvas ? canvas->rectTransform().rect().width / (scaler ? scaler->scaleFactor() : 1.0f) : 0;
    if (auto* shop = _shopPanel ? _shopPanel->GetComponent<ShopPanel>() : nullptr) co_await shop->Init();

    const auto resetButtons = [this](bool state) { ButtonsState(state); };
    if (_headerPanel) co_await _headerPanel->Init();                                 // 1
    if (_profilePanel) co_await _profilePanel->Init(canvasWidth_, resetButtons);     // 2
    if (_communityPanel) co_await _communityPanel->Init(canvasWidth_, resetButtons); // 3
    if (_createPanel) co_await _createPanel->Init(canvasWidth_, resetButtons);       // 4
    if (_settingsPanel) co_await _settingsPanel->Init(canvasWidth_, nullptr);        // 5
    if (_ingamePanel) co_await _ingamePanel->Init(canvasWidth_, nullptr);            // 6
    if (_communityPanel) co_await _communityPanel->CustomInit(canvas);               // 7
    if (_homePanel)                                                                  // 8
        co_await _homePanel->CustomInit(
            canvas, catalogue_.categories, catalogue_.trending ? &*catalogue_.trending : nullptr,
            [this](const PlimmoJsonOwnResponse& record, const std::vector<PlimmoInfo>& plimmos, int index) {
                OpenGame(record, plimmos, index);
            });
    if (_createPanel) // 9
        co_await _createPanel->CustomInit(
            _headerPanel.get(), inCreateColor, canvas, [this] { BackToHomeFromCreate(); },
            [this] { CreatedNewPlimmo(); }, {}, recipe, {}, {}, {});
    if (_profilePanel) // 10
        co_await _profilePanel->CustomInit(canvas,
                                           [this](const PlimmoJsonOwnResponse& record) { OpenGame(record); });
    if (_ingamePanel) co_await _ingamePanel->CustomInit(); // 11

    // Step 12.
    if (_ratingPanel) co_await _ratingPanel->CustomInit();
    if (_plimmoOfTheDay) _plimmoOfTheDay->gameObject().SetActive(false);
    if (_bonusCoinsPanel) _bonusCoinsPanel->gameObject().SetActive(false);
    Land();
    ResetButton(_profilePanel.get(), _profilePanel.get(), nullptr);
    Show(_loadingPanel.get(), false);
    perFrame_ = true;
    SetTextTrue();
    SetCoinText(PriceManager::instance ? PriceManager::instance->coins() : 0);
}

void AppUIManager::FindScreens() {
    engine::GameObject* canvas = _canvas.get();
    _profilePanel = On<ProfilePanel>(canvas, "ProfilePanel");
    _communityPanel = On<CommunityPanel>(canvas, "CommunityPanel");
    engine::GameObject* bar = _lowerPanel ? &_lowerPanel->gameObject() : nullptr;
    _home = On<engine::Button>(bar, "Settings");
    _create = On<engine::Button>(bar, "Create");
    _profile = On<engine::Button>(bar, "Profile");
    _community = _profile;
    _store = On<engine::Button>(bar, "Store");
    _multiplayer = On<engine::Button>(bar, "Multiplayer");
    engine::GameObject* own = &gameObject();
    _tutorialPanel = On<TutorialPanel>(own, "Tutorial Panel");
    _plimmoOfTheDay = On<PlimmoOfTheDayPanel>(own, "PlimmoOfTheDay");
    _bonusCoinsPanel = On<CoinOfTheDay>(own, "DailyBonus");
    _storePanel = On<ShopifyStoreDisplay>(own, "StorePanel");
    _multiplayerPanel = On<Multiplayerprofile>(own, "MultiplayerPanel");
}

void AppUIManager::SplitCatalogue() {
    PlimmoApp* root = app();
    RModel* model = root ? root->GetModel<RModel>() : nullptr;
    catalogue_ = CatalogueSplit::Of(model ? model->GetMainMenu() : CategoryHolder{});
}

// ---- the landing

void AppUIManager::Land() {
    const detail::Prefs prefs(world());
    for (const char* key : {"FBMulti", "MultiBack"})
        if (!prefs.Has(key)) {
            prefs.SetInt(key, -1);
            prefs.Flush();
        }
    const int fbMulti = prefs.Int("FBMulti");
    const int multiBack = prefs.Int("MultiBack");
    if (multiBack != -1) {
        _landingPage = true;
        LandAfterMatch(multiBack);
        return;
    }
    if (fbMulti != 0) {
        _landingPage = true;
        OpenLogin();
    } else {
        // The first frame finishes the landing (FirstFrameLandingCheck).
        OpenHome();
    }
}

void AppUIManager::LandAfterMatch(int multiBack) {
    const auto click = [](const engine::Ref<engine::Button>& button) {
        if (button) button->onClick.Invoke();
    };
    switch (multiBack) {
    case 0:
        OpenHome();
        break;
    case 2:
        OpenProfile();
        if (_profilePanel) click(_profilePanel->ownSlimesButton);
        break;
    case 3:
        OpenCommunityWithButton();
        break;
    case 5:
        OpenProfile();
        if (_profilePanel) click(_profilePanel->savedSlimesButton);
        break;
    case 6:
        OpenProfile();
        CheckDailyReward();
        if (_profilePanel) _profilePanel->ForcePlimmos();
        FinishLandingKeys(true);
        return;
    default:
        OpenLogin();
        FinishLandingKeys(false);
        return;
    }
    CheckDailyReward();
    FinishLandingKeys(true);
}

void AppUIManager::FinishLandingKeys(bool resetMultiBack) {
    const detail::Prefs prefs(world());
    if (resetMultiBack) prefs.SetInt("MultiBack", -1);
    prefs.SetInt("FBMulti", 0);
    prefs.Flush();
}

void AppUIManager::FirstFrameLandingCheck() {
    PlimmoApp* root = app();
    RModel* model = root ? root->GetModel<RModel>() : nullptr;
    const bool hasLandingPage = model ? model->hasLandingPage : true;
    if (hasLandingPage && !detail::Prefs(world()).String("LandingPage").empty()) OpenLogin();
    OpenGameIfUnlocked();
    _landingPage = true;
}

void AppUIManager::Update() {
    if (!perFrame_) return;
    if (!_landingPage) FirstFrameLandingCheck();
    if (auto* slimes = session()) slimes->CountPlayTime();
}

void AppUIManager::OpenLogin() {
    Show(_communityPanel ? &_communityPanel->gameObject() : nullptr, false);
    Show(_storePanel ? &_storePanel->gameObject() : nullptr, false);
    Show(_multiplayerPanel ? &_multiplayerPanel->gameObject() : nullptr, false);
    Show(_profilePanel ? &_profilePanel->gameObject() : nullptr, false);
    if (_settingsPanel) _settingsPanel->ForceClose();
    if (ScreenNavigator* screens = navigator())
        screens->Record(ScreenNavigator::ScreenOperation::OpenLogin, nullptr);
    if (_headerPanel) {
        _headerPanel->SetHeaderSprite(HeaderPanel::SpriteChoices::Purple);
        _headerPanel->SetAllTopOff();
    }
    OpenHome();
    if (_homePanel) _homePanel->ForceOpen();
    if (detail::Prefs(world()).Int("accepted-terms") == 0) {
        Show(_termsPanel.get(), true);
        return;
    }
    // The tab bar's slide that OpenHome started has just set it.
    SetAvoidError(false);
    OpenWelcomeSlime();
}

void AppUIManager::OpenWelcomeSlime() {
    const detail::Prefs prefs(world());
    if (prefs.Int("ShowWelcomeSlime") != 0) return;
    if (planetCategory.slimes.empty()) return;
    // An open that would be ignored changes nothing, so the next slime close tries again.
    if (avoidError()) return;
    const PlimmoJsonOwnResponse record = planetCategory.slimes.front().ToRecord();
    prefs.SetInt("CanShare", 0);
    prefs.SetInt("CanSave", 0);
    prefs.SetInt("Saved", -1);
    OpenGame(record, planetCategory.slimes, 0);
    prefs.SetInt("ShowWelcomeSlime", 1);
    CheckDailyReward();
}

void AppUIManager::CheckDailyReward() {
    if (PlimmoApp* root = app()) root->CheckDailyReward();
}

// ---- small operations

void AppUIManager::SetCoinText(int coin) {
    for (const auto& text : coinList)
        if (text) text->SetText(std::to_string(coin));
}

void AppUIManager::SetTextTrue() {
    for (const auto& text : coinList)
        if (text && text->gameObject().parent()) text->gameObject().parent()->SetActive(true);
}

engine::Canvas* AppUIManager::GetCanvas() const {
    return _canvas ? _canvas->GetComponent<engine::Canvas>() : nullptr;
}

void AppUIManager::CloseLogin() {
    Show(_loginPanel.get(), false);
}

void AppUIManager::SetloadingPanel(bool shown) {
    Show(_loadingPanel.get(), shown);
}

void AppUIManager::OpenFreePlimmoPanel() {
    Debugger::Log("The slime of the day is due; its pop-up comes later");
}

void AppUIManager::OpenCoinsPanel() {}

void AppUIManager::OnApplicationQuit() {
    detail::Prefs(world()).SetInt("MultiBack", -1);
}

// ---- navigation: the navigator's

ScreenNavigator* AppUIManager::navigator() const {
    return gameObject().GetComponent<ScreenNavigator>();
}

void AppUIManager::OpenHome() {
    if (auto* screens = navigator()) screens->OpenHome();
}

void AppUIManager::OpenProfile() {
    if (auto* screens = navigator()) screens->OpenProfile();
}

void AppUIManager::OpenCommunity() {
    if (auto* screens = navigator()) screens->OpenCommunity();
}

void AppUIManager::OpenCommunityWithButton() {
    if (auto* screens = navigator()) screens->OpenCommunityWithButton();
}

void AppUIManager::OpenSettings() {
    if (auto* screens = navigator()) screens->OpenSettings();
}

void AppUIManager::CallOnClick() {
    if (auto* screens = navigator()) screens->CallOnClick();
}

void AppUIManager::OpenCreate() {
    if (auto* screens = navigator()) screens->OpenCreate();
}

void AppUIManager::CreateButton() {
    if (auto* screens = navigator()) screens->CreateButton();
}

void AppUIManager::BackToHomeFromCreate() {
    if (auto* screens = navigator()) screens->BackToHomeFromCreate();
}

void AppUIManager::SetCommunityHeader() {
    if (auto* screens = navigator()) screens->SetCommunityHeader();
}

void AppUIManager::ResetButton(UICommenPanel* forHome, UICommenPanel* forCreate, UICommenPanel* forProfile) {
    if (auto* screens = navigator()) screens->ResetButton(forHome, forCreate, forProfile);
}

void AppUIManager::ButtonsState(bool state) {
    if (auto* screens = navigator()) screens->ButtonsState(state);
}

bool AppUIManager::avoidError() const {
    const ScreenNavigator* screens = navigator();
    return screens && screens->opensHeld();
}

void AppUIManager::SetAvoidError(bool held) {
    if (auto* screens = navigator()) screens->HoldOpens(held);
}

engine::GameObject* AppUIManager::MultiplayerPage() const {
    return Multiplayerpanel.get();
}

// ---- the generic dialog

engine::UiEvent<>* AppUIManager::OpenDynamicPanel(const std::string& title, const std::string& info,
                                                  const std::string& buttonName, float, bool primery) {
    if (!_dynamicPopUp) return nullptr;
    _dynamicPopUp->gameObject().SetActive(true);
    return _dynamicPopUp->OpenPopUp(title, info, buttonName, primery);
}

engine::UiEvent<>* AppUIManager::OpenDynamicPanel(const std::string& title, const std::string& info,
                                                  const std::string& buttonName, float, bool primery,
                                                  engine::GameObject*& BackEvent) {
    BackEvent = nullptr;
    if (!_dynamicPopUp) return nullptr;
    _dynamicPopUp->gameObject().SetActive(true);
    return _dynamicPopUp->OpenPopUp(title, info, buttonName, primery, BackEvent);
}

engine::UiEvent<>* AppUIManager::OpenDynamicPanel(const std::string& title, const std::string& info,
                                                  const std::string& buttonName, float, bool primery,
                                                  engine::UiEvent<>*& BackEvent,
                                                  const std::string& unlocalizedText) {
    BackEvent = nullptr;
    if (!_dynamicPopUp) return nullptr;
    _dynamicPopUp->gameObject().SetActive(true);
    return _dynamicPopUp->OpenPopUp(title, info, buttonName, primery, BackEvent, unlocalizedText);
}

engine::UiEvent<>* AppUIManager::OpenDynamicPanel(const std::string& title, const std::string& info,
                                                  const std::string& buttonName, float, bool primery,
                                                  const std::string& cancel, Action secondary,
                                                  engine::Button*& BackEvent) {
    BackEvent = nullptr;
    if (!_dynamicPopUp) return nullptr;
    _dynamicPopUp->gameObject().SetActive(true);
    return _dynamicPopUp->OpenPopUp(title, info, buttonName, primery, cancel, std::move(secondary),
                                    BackEvent);
}

void AppUIManager::OpenDynamicpanel2() {
    if (_dynamicPopUp1) _dynamicPopUp1->SetActive(true);
}

void AppUIManager::CloseDynamicpanel2() {
    if (_dynamicPopUp1) _dynamicPopUp1->SetActive(false);
}

// ---- opening and closing a slime: the session's

SlimeSession* AppUIManager::session() const {
    return gameObject().GetComponent<SlimeSession>();
}

void AppUIManager::OpenGame(const PlimmoJsonOwnResponse& plimmoJson) {
    if (auto* slimes = session()) slimes->OpenGame(plimmoJson);
}

void AppUIManager::OpenGame(const PlimmoJsonOwnResponseCommunity& plimmoJson,
                            const std::vector<PlimmoJsonOwnResponseCommunity>& communities, int id) {
    if (auto* slimes = session()) slimes->OpenGame(plimmoJson, communities, id);
}

void AppUIManager::OpenGame(const PlimmoJsonOwnResponse& plimmoJson, const std::vector<PlimmoInfo>& plimmos,
                            int id) {
    if (auto* slimes = session()) slimes->OpenGame(plimmoJson, plimmos, id);
}

void AppUIManager::OpenWithoutAnimation(const PlimmoJsonOwnResponse& plimmoJson) {
    if (auto* slimes = session()) slimes->OpenWithoutAnimation(plimmoJson);
}

void AppUIManager::OpenGameIfUnlocked() {
    if (auto* slimes = session()) slimes->OpenGameIfUnlocked();
}

bool AppUIManager::inGame() const {
    const SlimeSession* slimes = session();
    return slimes && slimes->inGame();
}

bool AppUIManager::slimeOpen() const {
    const SlimeSession* slimes = session();
    return slimes && slimes->slimeOpen();
}

void AppUIManager::ClosePlimmo(const std::string& identifier, const std::string& category, bool defaultPlimmo,
                               bool feature) {
    if (auto* slimes = session()) slimes->ClosePlimmo(identifier, category, defaultPlimmo, feature);
}

void AppUIManager::ClosePlimmoCommunity(const std::string& identifier, const std::string& category,
                                        bool defaultPlimmo, bool feature) {
    if (auto* slimes = session()) slimes->ClosePlimmoCommunity(identifier, category, defaultPlimmo, feature);
}

void AppUIManager::DoFadeRoutine(Action action) {
    if (auto* slimes = session()) slimes->DoFadeRoutine(std::move(action));
}

void AppUIManager::CreatedNewPlimmo() {
    if (auto* slimes = session()) slimes->CreatedNewPlimmo();
}

void AppUIManager::RunAd(Action cancel) {
    if (auto* slimes = session()) slimes->RunAd(std::move(cancel));
}

void AppUIManager::WatchedAd() {
    if (auto* slimes = session()) slimes->WatchedAd();
}

void AppUIManager::CheckBoughtSuccessful(const PlimmoJson& plimmoJson) {
    if (auto* slimes = session()) slimes->CheckBoughtSuccessful(plimmoJson);
}

} // namespace plimmo
