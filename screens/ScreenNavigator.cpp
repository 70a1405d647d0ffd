/*
 * Switches main screens by closing panels, clearing the slime scene, showing the new panel and
 * recording an enum value for the switch. Run maps that value back to a method, so
 * ReturnToLastScreen and the wizard's back replay a whole switch and do not restore saved state.
 * Panels are fetched from AppUIManager on each call. The listeners of the profile, create and
 * settings tabs are bound by ResetButton, which OpenProfile and OpenCreate call with different
 * unlock choices.
 */
#include "screens/ScreenNavigator.h"

#include "core/PlimmoApp.h"
#include "core/PlimmoNotifications.h"
#include "core/StoreKeys.h"
#include "core/UICommenPanel.h"
#include "core/WModel.h"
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
#include "screens/detail/PanelOps.h"
#include "screens/detail/Prefs.h"

#include <string>

namespace plimmo {

namespace {

using Look = HeaderPanel::SpriteChoices;
using Page = LerpPages::Page;
using Tab = UILowerPanel::Tab;
using detail::ForceClose;
using detail::ForceOpen;
using detail::ShowPanel;

// The highlight and the page strip are separate parts, so either may be missing and the other
// still moves.
void MoveTo(const AppUIManager& ui, Tab tab, Page page) {
    if (ui._lowerPanel) ui._lowerPanel->MoveToButton(tab);
    if (ui.lerpPages) ui.lerpPages->MoveToPage(page);
}

} // namespace

// ---- the screen to return to

void ScreenNavigator::Record(ScreenOperation reopen, UICommenPanel* current) {
    _currentOpenPanel = current;
    _lastOpenPanelAction = reopen;
}

// The replayed switch calls Record itself, so the recorded operation is still there for the next
// return.
void ScreenNavigator::ReturnToLastScreen() {
    if (_lastOpenPanelAction) Run(*_lastOpenPanelAction);
}

void ScreenNavigator::Run(ScreenOperation operation) {
    switch (operation) {
    case ScreenOperation::OpenHome:
        OpenHome();
        return;
    case ScreenOperation::OpenProfile:
        OpenProfile();
        return;
    case ScreenOperation::OpenCommunity:
        OpenCommunity();
        return;
    case ScreenOperation::OpenCreate:
        OpenCreate();
        return;
    case ScreenOperation::OpenLogin:
        ui().OpenLogin();
        return;
    case ScreenOperation::CallOnClick:
        CallOnClick();
        return;
    }
}

// The recorded operation as it is now, for the wizard's own back.
std::function<void()> ScreenNavigator::ReturnAction() {
    // Copies the operation as it is at this moment, so a later Record does not change where the
    // wizard's back leads. With nothing recorded yet the action does nothing.
    engine::Ref<ScreenNavigator> self = this;
    return [self, back = _lastOpenPanelAction] {
        if (self && back) self->Run(*back);
    };
}

// ---- what several switches share

bool ScreenNavigator::TabBarLocked() const {
    // A scene without a tab bar counts as unlocked, so the guarded switches still work there.
    return ui()._lowerPanel && !ui()._lowerPanel->clickable;
}

// Removes the slime and its sprinkles by notification and then hides the shape background, which
// is a scene object of its own. It leaves slimeOpen_ of SlimeSession and the open lock as they
// are.
void ScreenNavigator::ClearSlimeScene() {
    PlimmoApp* root = app();
    if (!root) return;
    root->Notify(std::string(PlimmoNotifications::DestroyCurrentPlimmo));
    root->Notify(std::string(PlimmoNotifications::RemoveMixSprinkles));
    if (WModel* scene = root->GetModel<WModel>(); scene && scene->ShapeBackground)
        scene->ShapeBackground->SetActive(false);
}

void ScreenNavigator::ShowCoins() {
    if (ui()._headerPanel) detail::Show(ui()._headerPanel->_coinsHolder, true);
}

// Blanks whatever title and actions the previous screen gave the header; both setters are needed
// to cover the profile and the plain header modes.
void ScreenNavigator::ProfileHeader() {
    HeaderPanel* header = ui()._headerPanel.get();
    if (!header) return;
    header->SetProfile(nullptr, nullptr, "", ui().homeColor);
    header->SetHeader(nullptr, nullptr, "", false, false, Look::Purple);
    header->SetHeaderSprite(Look::Purple);
}

// ---- main screens

void ScreenNavigator::OpenHome() {
    // Tested before anything changes, so an ignored call also leaves the recorded screen alone.
    // This holds for a replay through Run as well.
    if (TabBarLocked()) return;
    AppUIManager& root = ui();
    ClearSlimeScene();
    // The header follows unless a slime is on screen; the wizard's header is always replaced.
    if (detail::Shown(root._createPanel) || !detail::Shown(root._ingamePanel)) {
        if (root._headerPanel) root._headerPanel->SetHeaderSprite(Look::Purple);
        ShowCoins();
        ProfileHeader();
    }
    Record(ScreenOperation::OpenHome, root._homePanel.get());
    ForceClose(root._createPanel);
    ForceOpen(root._homePanel);
    MoveTo(root, Tab::Home, Page::Home);
    if (root._lowerPanel) root._lowerPanel->Open();
}

// Has no tab bar guard, as it also serves as a way back: Run, BackToHomeFromCreate and
// SlimeSession's return end here.
void ScreenNavigator::OpenProfile() {
    AppUIManager& root = ui();
    ShowPanel(root._communityPanel, false);
    ShowPanel(root._storePanel, false);
    ForceClose(root._createPanel);
    ClearSlimeScene();
    detail::HideFirstChild(root.Multiplayerpanel);
    ShowPanel(root._profilePanel, true);
    // The null third argument makes a later click on the profile tab unlock the create and store
    // tabs; the settings tab, given a panel as the first argument, does not.
    ResetButton(root._profilePanel.get(), root._profilePanel.get(), nullptr);
    ForceClose(root._settingsPanel);
    ShowCoins();
    ProfileHeader();
    Record(ScreenOperation::OpenProfile, root._profilePanel.get());
    if (root._lowerPanel) root._lowerPanel->Open();
    MoveTo(root, Tab::Profile, Page::Profile);
    const detail::Prefs prefs(world());
    // A one-time request: the value 1 selects the own-slime list and is set back to 0, so the next
    // opening keeps the list that was showing.
    if (prefs.Int(StoreKeys::ProfileBackToOwnSlimes) == 1) {
        if (root._profilePanel) detail::Click(root._profilePanel->ownSlimesButton);
        prefs.SetInt(StoreKeys::ProfileBackToOwnSlimes, 0);
    }
}

void ScreenNavigator::OpenCommunity() {
    AppUIManager& root = ui();
    // The first test matters when nothing is recorded and the scene has no community panel: both
    // sides would be null, compare equal and end the call.
    if (_currentOpenPanel && _currentOpenPanel == root._communityPanel.get()) return;
    ForceClose(root._createPanel);
    ClearSlimeScene();
    ShowPanel(root._storePanel, false);
    ForceClose(root._profilePanel);
    ForceClose(root._settingsPanel);
    ShowCommunityPanel();
    if (root._lowerPanel) root._lowerPanel->Open();
}

// What both ways into the community do once the other screens are closed.
void ScreenNavigator::ShowCommunityPanel() {
    AppUIManager& root = ui();
    ShowPanel(root._communityPanel, true);
    // Cleared on both ways in, so an earlier upload no longer marks the profile.
    if (root._profilePanel) root._profilePanel->fromUpload = false;
    ShowCoins();
    if (CommunityPanel* community = root._communityPanel.get()) {
        community->OnOpenPanel();
        community->OpenCommunity();
        community->CloseChat();
    }
    SetCommunityHeader();
    // Recorded last, because both callers compare the current panel with the community to decide
    // whether to run at all.
    Record(ScreenOperation::OpenCommunity, root._communityPanel.get());
}

// Differs from OpenCommunity in honouring the tab bar lock and in moving the highlight and the
// page; it does not close the profile or settings panels itself.
void ScreenNavigator::OpenCommunityWithButton() {
    AppUIManager& root = ui();
    if (_currentOpenPanel && _currentOpenPanel == root._communityPanel.get()) return;
    if (TabBarLocked()) return;
    ForceClose(root._createPanel);
    ClearSlimeScene();
    ShowPanel(root._storePanel, false);
    ShowCommunityPanel();
    if (root._lowerPanel) root._lowerPanel->Open();
    MoveTo(root, Tab::Community, Page::Community);
}

// Prepares the surroundings of the settings screen but does not open its panel. CallOnClick and
// ClickSettingsTab do that straight after calling it.
void ScreenNavigator::OpenSettings() {
    AppUIManager& root = ui();
    if (HeaderPanel* header = root._headerPanel.get()) {
        header->SetHeader(nullptr, "", root.homeColor);
        header->SetHeaderSprite(Look::Purple);
    }
    ShowCoins();
    ForceClose(root._createPanel);
    // Lets go of the lock that PrepareSlime took. Leaving a slime for settings does not pass
    // through SlimeSession's Close, so without this later requests to open a slime would be
    // ignored.
    HoldOpens(false);
    ClearSlimeScene();
    // Records CallOnClick, which opens the panel too; replaying this method alone would bring back
    // the header and highlight without the settings panel.
    Record(ScreenOperation::CallOnClick, root._settingsPanel.get());
    if (root._lowerPanel) {
        root._lowerPanel->Open();
        root._lowerPanel->MoveToButton(Tab::Settings);
    }
}

void ScreenNavigator::CallOnClick() {
    AppUIManager& root = ui();
    if (root._headerPanel) root._headerPanel->SetHeaderSprite(Look::Purple);
    ForceClose(root._createPanel);
    OpenSettings();
    ForceOpen(root._settingsPanel);
    ForceClose(root._profilePanel);
    ForceClose(root._communityPanel);
    ShowPanel(root._storePanel, false);
    if (root.lerpPages) root.lerpPages->MoveToPage(Page::Settings);
}

// Reached by replay and from other screens, so unlike CreateButton it rebinds the tabs and turns
// the header's buttons off.
void ScreenNavigator::OpenCreate() {
    AppUIManager& root = ui();
    ShowPanel(root._communityPanel, false);
    ShowPanel(root._storePanel, false);
    detail::HideFirstChild(root.Multiplayerpanel);
    ForceClose(root._settingsPanel);
    ForceClose(root._homePanel);
    // Panels in the first and third places mean that neither the profile nor the settings tab
    // unlocks the others when clicked.
    ResetButton(root._createPanel.get(), nullptr, root._createPanel.get());
    StartCreating();
    if (root._lowerPanel) root._lowerPanel->Close();
    if (root._headerPanel) root._headerPanel->ButtonsState(false);
}

// Runs in the middle of a fade, when the screen is black. The tab bar lock is tested by the tab's
// listener before the fade starts and not again here.
void ScreenNavigator::CreateButton() {
    AppUIManager& root = ui();
    ForceClose(root._profilePanel);
    ForceOpen(root._createPanel);
    ForceClose(root._settingsPanel);
    ForceClose(root._homePanel);
    StartCreating();
    ShowPanel(root._storePanel, false);
    detail::HideFirstChild(root.Multiplayerpanel);
    ShowPanel(root._communityPanel, false);
    if (root._lowerPanel) root._lowerPanel->Close();
}

// The wizard starts at its first step; its own back returns to the screen shown before it.
void ScreenNavigator::StartCreating() {
    // The true payload turns edit mode on; PrepareSlime sends the same notification with false
    // when a slime is opened for play.
    if (PlimmoApp* root = app())
        root->Notify(std::string(PlimmoNotifications::EditModePlimmo), nullptr, {true});
    CreatePanel* wizard = ui()._createPanel.get();
    // ReturnAction must be taken before the Record below. In the other order the wizard's back
    // would hold OpenCreate and start the wizard again.
    if (wizard) wizard->StartCreating(ReturnAction());
    Record(ScreenOperation::OpenCreate, wizard);
}

// Leads to the profile, not to the home screen. OpenProfile at the end sets the header, highlight,
// page and record.
void ScreenNavigator::BackToHomeFromCreate() {
    AppUIManager& root = ui();
    ForceOpen(root._profilePanel);
    ClearSlimeScene();
    ForceClose(root._createPanel);
    OpenProfile();
}

void ScreenNavigator::SetCommunityHeader() {
    if (ui()._headerPanel) ui()._headerPanel->SetCommunity(nullptr, nullptr, "COMMUNITY");
}

// ---- the tab buttons

void ScreenNavigator::ResetButton(UICommenPanel* forHome, UICommenPanel* forCreate,
                                  UICommenPanel* forProfile) {
    (void)forCreate;
    AppUIManager& root = ui();
    // `_home` is the Settings tab.
    engine::Button* profileTab = root._profile.get();
    engine::Button* createTab = root._create.get();
    engine::Button* settingsTab = root._home.get();
    // Clears every listener first, so calling this on each screen change leaves one action per
    // tab; a listener bound elsewhere on these tabs is lost too.
    for (engine::Button* tab : {profileTab, createTab, settingsTab})
        if (tab) tab->onClick.RemoveAllListeners();
    // A null argument means unlock: ResetButton(panel, panel, nullptr) gives true here and false
    // for settings.
    const bool unlockFromProfile = forProfile == nullptr;
    const bool unlockFromSettings = forHome == nullptr;
    if (profileTab)
        profileTab->onClick.AddListener([this, unlockFromProfile] { ClickProfileTab(unlockFromProfile); },
                                        this);
    if (createTab)
        createTab->onClick.AddListener(
            [this] {
                if (TabBarLocked()) return;
                // The fade runs its action some frames after the click, so the navigator is held
                // by a Ref and tested again then.
                engine::Ref<ScreenNavigator> self = this;
                ui().DoFadeRoutine([self] {
                    if (self) self->CreateButton();
                });
            },
            this);
    if (settingsTab)
        settingsTab->onClick.AddListener([this, unlockFromSettings] { ClickSettingsTab(unlockFromSettings); },
                                         this);
}

void ScreenNavigator::ClickProfileTab(bool unlock) {
    if (TabBarLocked()) return;
    AppUIManager& root = ui();
    ForceClose(root._createPanel);
    // A profile that is already showing is told to refresh through OnOpenPanel and is not opened a
    // second time.
    if (detail::Shown(root._profilePanel))
        root._profilePanel->OnOpenPanel();
    else
        ForceOpen(root._profilePanel);
    if (root._headerPanel) root._headerPanel->SetProfile(nullptr, nullptr, "", root.homeColor);
    Record(ScreenOperation::OpenProfile, root._profilePanel.get());
    ShowPanel(root._storePanel, false);
    ProfileHeader();
    ShowCoins();
    MoveTo(root, Tab::Profile, Page::Profile);
    if (unlock) ButtonsState(true);
}

// Does the work of CallOnClick behind the tab bar guard, but leaves the profile and community
// panels alone and can unlock the tabs.
void ScreenNavigator::ClickSettingsTab(bool unlock) {
    if (TabBarLocked()) return;
    AppUIManager& root = ui();
    ForceClose(root._createPanel);
    OpenSettings();
    ForceOpen(root._settingsPanel);
    Record(ScreenOperation::CallOnClick, root._settingsPanel.get());
    if (root._headerPanel) root._headerPanel->SetHeaderSprite(Look::Purple);
    ShowCoins();
    ShowPanel(root._storePanel, false);
    if (unlock) ButtonsState(true);
    if (root.lerpPages) root.lerpPages->MoveToPage(Page::Settings);
}

// Touches create and store only. The profile and settings tabs stay interactable and rely on the
// TabBarLocked test in their click handlers.
void ScreenNavigator::ButtonsState(bool state) {
    for (engine::Button* tab : {ui()._create.get(), ui()._store.get()})
        if (tab) tab->SetInteractable(state);
}

} // namespace plimmo
