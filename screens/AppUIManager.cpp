/*
 * Gives the rest of the app one object to call for screens, slimes and dialogs. Calls about
 * start-up, slime sessions and navigation go on to three components on the same object, while the
 * dialog, the loading panel and the coin counters are handled here through fields. The components
 * are looked up on each call and may be absent: actions are then skipped and questions answered
 * with false. Awake reports such gaps in the log, and the per-frame work waits until the start-up
 * sequence allows it.
 */
#include "screens/AppUIManager.h"

#include "core/Debugger.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "screens/DynamicPopUp.h"
#include "screens/ScreenNavigator.h"
#include "screens/SlimeSession.h"
#include "screens/StartUpSequence.h"
#include "screens/detail/PanelOps.h"

namespace plimmo {

namespace {

// It only reports: nothing is added and Awake goes on, which fits the null checks in the
// forwarding methods below.
template <class Part> void RequirePart(const engine::GameObject& object, const char* name) {
    if (!object.GetComponent<Part>())
        engine::Log::Error(std::string("AppUIManager on \"") + object.name() + "\" has no " + name +
                           " beside it: the scene builder adds it with the UI root; what it does is skipped");
}

} // namespace

void AppUIManager::Awake() {
    // A canvas on this object wins; the search through the world is only the second choice.
    engine::Canvas* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!canvas) canvas = world().FindObjectOfType<engine::Canvas>(true);
    // The object is kept rather than the component, so GetCanvas fetches the component again each
    // time.
    _canvas = canvas ? &canvas->gameObject() : nullptr;
    // Shown here as well, so the start-up is covered even if the panel was left hidden in the
    // scene.
    detail::Show(_loadingPanel, true);
    RequirePart<StartUpSequence>(gameObject(), "StartUpSequence");
    RequirePart<SlimeSession>(gameObject(), "SlimeSession");
    RequirePart<ScreenNavigator>(gameObject(), "ScreenNavigator");
}

// The per-frame handler: off until the start-up has finished.
void AppUIManager::Update() {
    StartUpSequence* start = startUp();
    // Without a start-up component nothing below runs either, so play time isn't counted.
    if (!start || !start->perFrameOn()) return;
    // Called on every frame once the handler is on, and before play time is counted for that
    // frame.
    start->FirstFrameLandingCheck();
    if (auto* slimes = session()) slimes->CountPlayTime();
}

// ---- start-up and landing: the start-up sequence's

StartUpSequence* AppUIManager::startUp() const {
    // Null when the component is missing, so each caller tests it. Nothing is cached, and a
    // component added later is found by the next call.
    return gameObject().GetComponent<StartUpSequence>();
}

// Awaiting the sequence keeps this routine running until the start-up is done. With no sequence it
// ends at once, so its end alone doesn't prove that a start-up took place.
engine::Routine AppUIManager::Init() {
    if (StartUpSequence* start = startUp()) co_await start->Init();
}

void AppUIManager::OpenLogin() {
    if (auto* start = startUp()) start->OpenLogin();
}

void AppUIManager::OpenWelcomeSlime() {
    if (auto* start = startUp()) start->OpenWelcomeSlime();
}

// False also when there is no start-up sequence, not only when the landing page is closed.
bool AppUIManager::landingPage() const {
    const StartUpSequence* start = startUp();
    return start && start->landingPage();
}

// ---- opening and closing a slime: the session's

SlimeSession* AppUIManager::session() const {
    // Same rule as startUp(): looked up on each call, and null if the component isn't there.
    return gameObject().GetComponent<SlimeSession>();
}

// The three OpenGame overloads differ only in what they pass on; the argument types pick the
// matching overload of the session.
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

// False means either that no game is running or that there is no session to ask.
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

// The action is moved into the session. Without a session it is dropped unrun, so a caller can't
// count on it being called.
void AppUIManager::DoFadeRoutine(Action action) {
    if (auto* slimes = session()) slimes->DoFadeRoutine(std::move(action));
}

void AppUIManager::CreatedNewPlimmo() {
    if (auto* slimes = session()) slimes->CreatedNewPlimmo();
}

// `cancel` is handed over in the same way and is lost if there is no session.
void AppUIManager::RunAd(Action cancel) {
    if (auto* slimes = session()) slimes->RunAd(std::move(cancel));
}

void AppUIManager::WatchedAd() {
    if (auto* slimes = session()) slimes->WatchedAd();
}

void AppUIManager::CheckBoughtSuccessful(const PlimmoJson& plimmoJson) {
    if (auto* slimes = session()) slimes->CheckBoughtSuccessful(plimmoJson);
}

// ---- navigation: the navigator's

ScreenNavigator* AppUIManager::navigator() const {
    // Third of the look-ups, with the same null rule as the other two.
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

// The three panels are passed on untested, so whether one may be null is up to the navigator.
void AppUIManager::ResetButton(UICommenPanel* forHome, UICommenPanel* forCreate, UICommenPanel* forProfile) {
    if (auto* screens = navigator()) screens->ResetButton(forHome, forCreate, forProfile);
}

void AppUIManager::ButtonsState(bool state) {
    if (auto* screens = navigator()) screens->ButtonsState(state);
}

// The flag itself lives in the navigator as its held state, and SetAvoidError is the matching
// setter. Without a navigator a set value is lost and this reads false.
bool AppUIManager::avoidError() const {
    const ScreenNavigator* screens = navigator();
    return screens && screens->opensHeld();
}

void AppUIManager::SetAvoidError(bool held) {
    if (auto* screens = navigator()) screens->HoldOpens(held);
}

// ---- small look-ups and the coin counters

engine::GameObject* AppUIManager::GetTransform(engine::GameObject* parent, const std::string& name) {
    // A null parent gives null, so look-ups can be chained without a test at each step.
    return parent ? parent->FindDeep(name) : nullptr;
}

// All counters in the list get the same number, so they can't drift apart. Empty entries are
// skipped.
void AppUIManager::SetCoinText(int coin) {
    for (const auto& text : coinList)
        if (text) text->SetText(std::to_string(coin));
}

// Switches on the parent of each counter, not the label itself: a label that was turned off on its
// own stays off. Entries without a parent are passed over.
void AppUIManager::SetTextTrue() {
    for (const auto& text : coinList)
        if (text && text->gameObject().parent()) text->gameObject().parent()->SetActive(true);
}

// Null before Awake has run, and afterwards if no canvas was found.
engine::Canvas* AppUIManager::GetCanvas() const {
    return _canvas ? _canvas->GetComponent<engine::Canvas>() : nullptr;
}

void AppUIManager::CloseLogin() {
    detail::Show(_loginPanel, false);
}

void AppUIManager::SetloadingPanel(bool shown) {
    detail::Show(_loadingPanel, shown);
}

void AppUIManager::OpenFreePlimmoPanel() {
    Debugger::Log("The slime of the day is due; its pop-up comes later");
}

void AppUIManager::OpenCoinsPanel() {}

// Hands out a plain pointer that may be null, so test it before use.
engine::GameObject* AppUIManager::MultiplayerPage() const {
    return Multiplayerpanel.get();
}

// ---- the generic dialog

engine::UiEvent<>* AppUIManager::OpenDynamicPanel(const std::string& title, const std::string& info,
                                                  const std::string& buttonName, float, bool primery) {
    // Null tells the caller that there is no dialog, so test the result before adding a listener
    // to it. The unnamed float is ignored in all four overloads.
    if (!_dynamicPopUp) return nullptr;
    // The dialog is built hidden, so it is switched on before it is filled: its components can
    // then wake before OpenPopUp works with them. The other overloads keep this order.
    _dynamicPopUp->gameObject().SetActive(true);
    return _dynamicPopUp->OpenPopUp(title, info, buttonName, primery);
}

engine::UiEvent<>* AppUIManager::OpenDynamicPanel(const std::string& title, const std::string& info,
                                                  const std::string& buttonName, float, bool primery,
                                                  engine::GameObject*& BackEvent) {
    // Cleared before the early return, so the caller doesn't go on with an old pointer when there
    // is no dialog.
    BackEvent = nullptr;
    if (!_dynamicPopUp) return nullptr;
    _dynamicPopUp->gameObject().SetActive(true);
    return _dynamicPopUp->OpenPopUp(title, info, buttonName, primery, BackEvent);
}

// Here the way back is returned as an event to listen to, where the overload above gives an
// object. `unlocalizedText` goes to the dialog as it is.
engine::UiEvent<>* AppUIManager::OpenDynamicPanel(const std::string& title, const std::string& info,
                                                  const std::string& buttonName, float, bool primery,
                                                  engine::UiEvent<>*& BackEvent,
                                                  const std::string& unlocalizedText) {
    BackEvent = nullptr;
    if (!_dynamicPopUp) return nullptr;
    _dynamicPopUp->gameObject().SetActive(true);
    return _dynamicPopUp->OpenPopUp(title, info, buttonName, primery, BackEvent, unlocalizedText);
}

// This one also takes the wording of the cancel button and an action for it, and returns the
// button itself. If no dialog is set, the action is dropped without being run.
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

// The twin has no component to fill it, so showing it is all there is to do; CloseDynamicpanel2
// undoes it. Both do nothing while the field is unset.
void AppUIManager::OpenDynamicpanel2() {
    if (_dynamicPopUp1) _dynamicPopUp1->SetActive(true);
}

void AppUIManager::CloseDynamicpanel2() {
    if (_dynamicPopUp1) _dynamicPopUp1->SetActive(false);
}

} // namespace plimmo
