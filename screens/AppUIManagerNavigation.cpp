// AppUIManager: moving between the main screens, the header modes they use and the tab buttons.

#include "core/PlimmoApp.h"
#include "core/UICommenPanel.h"
#include "core/WModel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "screens/AppUIManager.h"
#include "screens/CommunityPanel.h"
#include "screens/CreatePanel.h"
#include "screens/HeaderPanel.h"
#include "screens/HomePanel.h"
#include "screens/InGamePanel.h"
#include "screens/LerpPages.h"
#include "screens/ProfilePanel.h"
#include "screens/ShopifyStoreDisplay.h"
#include "screens/UILowerPanel.h"
#include "screens/detail/Prefs.h"

namespace plimmo {

namespace {

// Two separate numberings: the first line is for MoveToButton on the tab bar, the second for
// MoveToPage on the page strip. The profile, for example, is tab 3 but page 4, so a value from one
// line must not be passed to the other call.
constexpr int kCommunityTab = 0, kHomeTab = 2, kProfileTab = 3, kSettingsTab = 4;
constexpr int kCommunityPage = 0, kHomePage = 1, kProfilePage = 4, kSettingsPage = 7;

// True only if the panel's parents are active too; a missing panel counts as not shown.
template <class Panel> bool Shown(const engine::Ref<Panel>& panel) {
    return panel && panel->gameObject().activeInHierarchy();
}

// Just switches the object off, whereas ForceClose below leaves the closing to the panel's own
// method.
template <class Panel> void Hide(const engine::Ref<Panel>& panel) {
    if (panel) panel->gameObject().SetActive(false);
}

template <class Panel> void ForceClose(const engine::Ref<Panel>& panel) {
    if (panel) panel->ForceClose();
}

template <class Panel> void ForceOpen(const engine::Ref<Panel>& panel) {
    if (panel) panel->ForceOpen();
}

using Look = HeaderPanel::SpriteChoices;

} // namespace

// Removes what an open slime or the wizard left in the scene, and is shared by the moves to
// another screen. Without the app root it does nothing.
void AppUIManager::ClearSlimeScene() {
    PlimmoApp* root = app();
    if (!root) return;
    root->Notify("Plimmo.Destroy");
    root->Notify("Remove.MixSprinkles");
    if (WModel* scene = root->GetModel<WModel>(); scene && scene->ShapeBackground)
        scene->ShapeBackground->SetActive(false);
}

void AppUIManager::ShowCoins() {
    if (_headerPanel && _headerPanel->_coinsHolder) _headerPanel->_coinsHolder->SetActive(true);
}

void AppUIManager::ProfileHeader() {
    if (!_headerPanel) return;
    _headerPanel->SetProfile(nullptr, nullptr, "", homeColor);
    _headerPanel->SetHeader(nullptr, nullptr, "", false, false, Look::Purple);
    _headerPanel->SetHeaderSprite(Look::Purple);
}

// Ignored while the tab bar is not clickable. A scene without a tab bar has no such block.
void AppUIManager::OpenHome() {
    if (_lowerPanel && !_lowerPanel->clickable) return;
    ClearSlimeScene();
    _currentOpenPanel = _homePanel.get();
    // The header follows unless a slime is on screen; the wizard's header is always replaced.
    if (Shown(_createPanel) || !Shown(_ingamePanel)) {
        if (_headerPanel) _headerPanel->SetHeaderSprite(Look::Purple);
        ShowCoins();
        ProfileHeader();
    }
    // Kept as the way back to this screen; CreateButton hands the stored action to the wizard.
    _lastOpenPanelAction = [this] { OpenHome(); };
    ForceClose(_createPanel);
    ForceOpen(_homePanel);
    if (_lowerPanel) {
        _lowerPanel->MoveToButton(kHomeTab);
        _lowerPanel->Open();
    }
    if (lerpPages) lerpPages->MoveToPage(kHomePage);
}

void AppUIManager::OpenProfile() {
    Hide(_communityPanel);
    Hide(_storePanel);
    ForceClose(_createPanel);
    ClearSlimeScene();
    // The child count is tested first because GetChild(0) needs a child to return.
    if (Multiplayerpanel && Multiplayerpanel->childCount() > 0)
        Multiplayerpanel->GetChild(0).SetActive(false);
    if (_profilePanel) _profilePanel->gameObject().SetActive(true);
    // The null third argument makes a later tap on the profile tab unlock the create and store
    // tabs. The first argument is set, so the settings tab does not do so.
    ResetButton(_profilePanel.get(), _profilePanel.get(), nullptr);
    ForceClose(_settingsPanel);
    ShowCoins();
    ProfileHeader();
    _currentOpenPanel = _profilePanel.get();
    _lastOpenPanelAction = [this] { OpenProfile(); };
    if (_lowerPanel) {
        _lowerPanel->Open();
        _lowerPanel->MoveToButton(kProfileTab);
    }
    if (lerpPages) lerpPages->MoveToPage(kProfilePage);
    const detail::Prefs prefs(world());
    // A one-shot request to land on the player's own slimes: 1 presses that button and is set back
    // to 0, so the next visit opens normally. The key is not the `profileBack` that the closing of
    // a slime reads.
    if (prefs.Int("profileback1") == 1) {
        if (_profilePanel && _profilePanel->ownSlimesButton) _profilePanel->ownSlimesButton->onClick.Invoke();
        prefs.SetInt("profileback1", 0);
    }
}

void AppUIManager::OpenCommunity() {
    // Repeated requests are dropped. The first test matters when nothing is current and the scene
    // has no community panel: two nulls would otherwise count as already open.
    if (_currentOpenPanel && _currentOpenPanel == _communityPanel.get()) return;
    ForceClose(_createPanel);
    ClearSlimeScene();
    Hide(_storePanel);
    ForceClose(_profilePanel);
    ForceClose(_settingsPanel);
    ShowCommunityPanel();
    if (_lowerPanel) _lowerPanel->Open();
}

// What both ways into the community do once the other screens are closed.
void AppUIManager::ShowCommunityPanel() {
    if (_communityPanel) _communityPanel->gameObject().SetActive(true);
    if (_profilePanel) _profilePanel->fromUpload = false;
    ShowCoins();
    // The panel's object was activated above, before these calls run on it.
    if (_communityPanel) {
        _communityPanel->OnOpenPanel();
        _communityPanel->OpenCommunity();
        _communityPanel->CloseChat();
    }
    _lastOpenPanelAction = [this] { OpenCommunity(); };
    SetCommunityHeader();
    // Both ways into the community compare against this value, so it has to be set for a second
    // request to be recognised.
    _currentOpenPanel = _communityPanel.get();
}

// The tab's way in. Unlike OpenCommunity it respects the bar's clickable state and also moves the
// tab marker and the page strip; it leaves the profile and settings panels to themselves.
void AppUIManager::OpenCommunityWithButton() {
    if (_currentOpenPanel && _currentOpenPanel == _communityPanel.get()) return;
    if (_lowerPanel && !_lowerPanel->clickable) return;
    ForceClose(_createPanel);
    ClearSlimeScene();
    Hide(_storePanel);
    ShowCommunityPanel();
    if (_lowerPanel) {
        _lowerPanel->Open();
        _lowerPanel->MoveToButton(kCommunityTab);
    }
    if (lerpPages) lerpPages->MoveToPage(kCommunityPage);
}

// Sets the header, the tab and the way back but does not open the settings panel: CallOnClick and
// ClickSettingsTab do that right after calling this.
void AppUIManager::OpenSettings() {
    if (_headerPanel) {
        _headerPanel->SetHeader(nullptr, "", homeColor);
        _headerPanel->SetHeaderSprite(Look::Purple);
    }
    ShowCoins();
    ForceClose(_createPanel);
    // Releases the open lock, so a slime can be opened again from here on.
    _avoidError = false;
    ClearSlimeScene();
    _currentOpenPanel = _settingsPanel.get();
    // The way back is CallOnClick and not this function, because only the former opens the panel
    // as well.
    _lastOpenPanelAction = [this] { CallOnClick(); };
    if (_lowerPanel) {
        _lowerPanel->Open();
        _lowerPanel->MoveToButton(kSettingsTab);
    }
}

void AppUIManager::CallOnClick() {
    if (_headerPanel) _headerPanel->SetHeaderSprite(Look::Purple);
    ForceClose(_createPanel);
    OpenSettings();
    ForceOpen(_settingsPanel);
    ForceClose(_profilePanel);
    ForceClose(_communityPanel);
    Hide(_storePanel);
    // OpenSettings moved the tab marker only, so the page strip is moved here.
    if (lerpPages) lerpPages->MoveToPage(kSettingsPage);
}

void AppUIManager::CreateButton() {
    ForceClose(_profilePanel);
    ForceOpen(_createPanel);
    ForceClose(_settingsPanel);
    ForceClose(_homePanel);
    // The wizard turns this on; PrepareSlime sends the same message with false when a slime is
    // opened.
    if (PlimmoApp* root = app()) root->Notify("Display.Put", nullptr, {true});
    // StartCreating must receive the previous screen's action before it is overwritten two lines
    // below. In the other order the wizard would be given an action that opens the wizard again.
    if (_createPanel) _createPanel->StartCreating(_lastOpenPanelAction);
    _currentOpenPanel = _createPanel.get();
    _lastOpenPanelAction = [this] { CreateButton(); };
    Hide(_storePanel);
    if (Multiplayerpanel && Multiplayerpanel->childCount() > 0)
        Multiplayerpanel->GetChild(0).SetActive(false);
    Hide(_communityPanel);
    if (_lowerPanel) _lowerPanel->Close();
}

// Ends on the profile screen: OpenProfile sets the header, the tab, the page and the way back.
void AppUIManager::BackToHomeFromCreate() {
    ForceOpen(_profilePanel);
    ClearSlimeScene();
    ForceClose(_createPanel);
    OpenProfile();
}

void AppUIManager::SetCommunityHeader() {
    if (_headerPanel) _headerPanel->SetCommunity(nullptr, nullptr, "COMMUNITY");
}

void AppUIManager::ResetButton(UICommenPanel* forHome, UICommenPanel* forCreate, UICommenPanel* forProfile) {
    (void)forCreate;
    // OpenProfile calls this on each visit. Without the clearing, listeners would pile up and one
    // tap would run several moves.
    for (const auto* button : {&_profile, &_create, &_home})
        if (*button) (*button)->onClick.RemoveAllListeners();
    // The arguments are only compared with null; no pointer is kept by the listeners.
    const bool unlockFromProfile = forProfile == nullptr;
    const bool unlockFromSettings = forHome == nullptr;
    if (_profile)
        _profile->onClick.AddListener([this, unlockFromProfile] { ClickProfileTab(unlockFromProfile); },
                                      this);
    if (_create)
        _create->onClick.AddListener(
            [this] {
                if (_lowerPanel && !_lowerPanel->clickable) return;
                DoFadeRoutine([this] { CreateButton(); });
            },
            this);
    if (_home)
        _home->onClick.AddListener([this, unlockFromSettings] { ClickSettingsTab(unlockFromSettings); },
                                   this);
}

void AppUIManager::ClickProfileTab(bool unlock) {
    if (_lowerPanel && !_lowerPanel->clickable) return;
    ForceClose(_createPanel);
    // A panel already on screen is refreshed through OnOpenPanel; otherwise it is opened.
    if (Shown(_profilePanel))
        _profilePanel->OnOpenPanel();
    else
        ForceOpen(_profilePanel);
    if (_headerPanel) _headerPanel->SetProfile(nullptr, nullptr, "", homeColor);
    _currentOpenPanel = _profilePanel.get();
    _lastOpenPanelAction = [this] { OpenProfile(); };
    Hide(_storePanel);
    ProfileHeader();
    ShowCoins();
    if (_lowerPanel) _lowerPanel->MoveToButton(kProfileTab);
    if (lerpPages) lerpPages->MoveToPage(kProfilePage);
    // Undoes ButtonsState(false) on the create and store tabs when the listener was bound with a
    // null `forProfile`.
    if (unlock) ButtonsState(true);
}

void AppUIManager::ClickSettingsTab(bool unlock) {
    if (_lowerPanel && !_lowerPanel->clickable) return;
    ForceClose(_createPanel);
    // Comes first because it sets the header, tab and way back without opening the panel; the next
    // line opens it.
    OpenSettings();
    ForceOpen(_settingsPanel);
    _currentOpenPanel = _settingsPanel.get();
    _lastOpenPanelAction = [this] { CallOnClick(); };
    if (_headerPanel) _headerPanel->SetHeaderSprite(Look::Purple);
    ShowCoins();
    Hide(_storePanel);
    if (unlock) ButtonsState(true);
    if (lerpPages) lerpPages->MoveToPage(kSettingsPage);
}

// The profile and settings tabs are not touched here. LockButtons calls this around both fades.
void AppUIManager::ButtonsState(bool state) {
    if (_create) _create->SetInteractable(state);
    if (_store) _store->SetInteractable(state);
}

engine::GameObject* AppUIManager::MultiplayerPage() const {
    return Multiplayerpanel.get();
}

} // namespace plimmo
