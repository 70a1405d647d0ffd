#pragma once
// ScreenNavigator: the UI root's moves between the main screens - home, the creation wizard, the
// profile, the community and settings. Each switch closes what must not stay on screen, clears the
// slime scene, opens its screen, puts the header into the screen's mode, moves the tab bar's
// highlight and the page strip, and records itself as the operation that re-creates the screen, which
// closing a slime runs to return there (ReturnToLastScreen). It also binds the profile, create and
// settings tabs, locks them during fades, and holds the open lock (`_avoidError` of the UI root):
// while it is held, requests to open a slime are ignored.
//
// A part of the UI root (AppUIPart): on the UI root's object, added by the scene builder; every
// operation is reached through AppUIManager, which forwards to it. No lifecycle hook of its own: its
// state changes only in the calls below.

#include "engine/scene/Ref.h"
#include "screens/AppUIPart.h"

#include <functional>
#include <optional>

namespace plimmo {

class UICommenPanel;

class ScreenNavigator : public AppUIPart {
public:
    // The operations that re-create a main screen, as the screen to return to records them.
    enum class ScreenOperation { OpenHome, OpenProfile, OpenCommunity, OpenCreate, OpenLogin, CallOnClick };

    // ---- main screens (each ignored where its guard says so)
    // Ignored while the tab bar takes no clicks.
    void OpenHome();
    void OpenProfile();
    // Ignored while the community is the screen shown; moves neither the tab nor the page.
    void OpenCommunity();
    // The community tab: ignored while the community is shown or the tab bar takes no clicks.
    void OpenCommunityWithButton();
    void OpenSettings();
    // What the settings entries and the Settings tab record: settings shown on page 7.
    void CallOnClick();
    // The wizard from the screen now shown, the tab bar closed; its own back returns there.
    void OpenCreate();
    // What the Create tab runs inside the action fade.
    void CreateButton();
    // The wizard's back action: back to the profile.
    void BackToHomeFromCreate();
    void SetCommunityHeader();

    // ---- the tab buttons
    // Binds the profile, create and settings tabs; the arguments are the screens they leave (a none
    // `forHome`/`forProfile` also unlocks the tabs on a click; `forCreate` has no effect).
    void ResetButton(UICommenPanel* forHome, UICommenPanel* forCreate, UICommenPanel* forProfile);
    // The create and store tabs interactable or not.
    void ButtonsState(bool state);

    // ---- the screen to return to
    // The screen now shown (none for the landing pop-ups) and the operation that re-creates it.
    void Record(ScreenOperation reopen, UICommenPanel* current);
    // Runs the recorded operation; nothing before a screen was recorded.
    void ReturnToLastScreen();
    std::optional<ScreenOperation> lastOpenPanelAction() const { return _lastOpenPanelAction; }
    UICommenPanel* currentOpenPanel() const { return _currentOpenPanel.get(); }

    // ---- the open lock
    void HoldOpens(bool held) { _avoidError = held; }
    bool opensHeld() const { return _avoidError; }

private:
    void Run(ScreenOperation operation);
    std::function<void()> ReturnAction();
    bool TabBarLocked() const;
    void ClearSlimeScene();
    void ShowCoins();
    void ShowCommunityPanel();
    void ProfileHeader();
    void StartCreating();
    void ClickProfileTab(bool unlock);
    void ClickSettingsTab(bool unlock);

    engine::Ref<UICommenPanel> _currentOpenPanel;
    std::optional<ScreenOperation> _lastOpenPanelAction;
    bool _avoidError = false;
};

} // namespace plimmo
