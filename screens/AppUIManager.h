#pragma once
// AppUIManager: the UI root of the main scene. It owns no objects of its own: the scene builds the
// screens, the header, the tab bar, the page strip, the dialogs and the fade image, and sets the
// fields below; the UI root finds the rest by object name when its start-up routine runs, sets every
// screen up in a fixed order, chooses the landing screen and, from then on, opens and closes slimes
// and moves between the screens. Every element reaches it through PlimmoApp::GetView<AppUIManager>().
//
// One per main scene, on the root canvas object, beside the Canvas and its CanvasScaler. Lifecycle:
//   Awake    the canvas, the loading panel shown, the default current slime ("NPlimmo") when the
//            store holds none; the per-frame handler stays off
//   Init     (a routine the app root starts and waits for) the screens' set-up, the landing, the tab
//            buttons, the coin counters; the per-frame handler is switched on at its end
//   Update   the first-frame landing check and the time spent in the open slime
//   quit     "MultiBack" = -1
//
// A slime opens in the middle of a 0.15 s black fade (real time): the slime scene is rebuilt at once,
// the screen changes while the screen is black, then the economy decides whether the slime is open
// (free), must be bought (a dialog) or needs rewarded ads (a dialog per ad). While `_avoidError` is
// set, open requests are ignored. Closing a slime fades back and runs `_lastOpenPanelAction`, the
// operation that re-creates the screen the slime was opened from; a close runs once per open.
//
// The .cpp files: AppUIManager.cpp (start-up and landing), AppUIManagerSlimes.cpp (opening and
// closing a slime, the fades), AppUIManagerGates.cpp (the coin and ad gates and the dialogs),
// AppUIManagerNavigation.cpp (moving between the screens, the tab buttons).

#include "core/CatalogueRecords.h"
#include "core/NotificationData.h"
#include "core/PlimmoJson.h"
#include "core/TabBarButtons.h"
#include "core/UIRoot.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiEvent.h"
#include "play/PlayUIRoot.h"
#include "screens/CatalogueSplit.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace engine

namespace plimmo {

class CoinOfTheDay;
class CommunityPanel;
class CreatePanel;
class DynamicPopUp;
class FingerPanel;
class HeaderPanel;
class HomePanel;
class InGamePanel;
class LerpPages;
class Multiplayerprofile;
class PlimmoOfTheDayPanel;
class ProfilePanel;
class RatingPanel;
class ScreenNavigator;
class SlimeSession;
class ShopifyStoreDisplay;
class SprinklesCreatingPanel;
class TutorialPanel;
class UICommenPanel;
class UILowerPanel;
class WatchAdPanel;

class AppUIManager : public UIRoot, public PlayUIRoot {
public:
    using Action = std::function<void()>;
    using CatalogueOpen =
        std::function<void(const PlimmoJsonOwnResponse&, const std::vector<PlimmoInfo>&, int)>;
    using CommunityOpen = std::function<void(const PlimmoJsonOwnResponseCommunity&,
                                             const std::vector<PlimmoJsonOwnResponseCommunity>&, int)>;

    // ---- set on the scene
    std::shared_ptr<engine::Sprite> homeColor; // header background of the main screens
    engine::Color inCreateColor;               // handed to the creation wizard
    std::vector<engine::Ref<engine::Text>> coinList;
    engine::Ref<engine::GameObject> Multiplayerpanel;
    engine::Ref<engine::Text> waitForText;
    PlimmoCategories planetCategory; // the welcome slime is its first slime

    // ---- the canvas (creation) and the tab buttons (Init)
    engine::Ref<engine::GameObject> _canvas;
    engine::Ref<engine::Button> _home, _create, _profile, _store, _multiplayer, _community;

    // ---- screens and pop-ups (scene, or found by Init where marked)
    engine::Ref<HeaderPanel> _headerPanel;
    engine::Ref<HomePanel> _homePanel;
    engine::Ref<CreatePanel> _createPanel;
    engine::Ref<ProfilePanel> _profilePanel;     // Init
    engine::Ref<CommunityPanel> _communityPanel; // Init
    engine::Ref<UICommenPanel> _settingsPanel;
    engine::Ref<InGamePanel> _ingamePanel;
    engine::Ref<engine::GameObject> _loadingPanel;
    engine::Ref<engine::GameObject> _loginPanel;
    engine::Ref<engine::GameObject> _termsPanel;
    engine::Ref<engine::GameObject> _shopPanel;
    engine::Ref<UILowerPanel> _lowerPanel;
    engine::Ref<SprinklesCreatingPanel> sprinklesCreatingPanel;
    engine::Ref<ShopifyStoreDisplay> _storePanel;      // Init
    engine::Ref<Multiplayerprofile> _multiplayerPanel; // Init
    engine::Ref<LerpPages> lerpPages;
    engine::Ref<RatingPanel> _ratingPanel;
    engine::Ref<TutorialPanel> _tutorialPanel; // Init
    engine::Ref<DynamicPopUp> _dynamicPopUp;
    engine::Ref<engine::GameObject> _dynamicPopUp1;
    engine::Ref<FingerPanel> _fingerPanel;
    engine::Ref<WatchAdPanel> _watchAdPanel;
    engine::Ref<PlimmoOfTheDayPanel> _plimmoOfTheDay; // Init
    engine::Ref<CoinOfTheDay> _bonusCoinsPanel;       // Init
    engine::Ref<engine::GameObject> mySlimes, savedSlimes;

    engine::Ref<engine::Image> _fadeImage; // full-screen, for the black fades
    engine::Ref<engine::GameObject> Hiddenloader, Hiddenloader1;

    // ---- state
    bool _landingPage = false; // the landing is complete (false: the first frame checks it)

    // ---- start-up and landing (AppUIManager.cpp)
    using UIRoot::Init;
    engine::Routine Init() override;
    void OpenLogin();
    void OpenWelcomeSlime();
    // Depth-first over the subtree, `parent` first, children in order: the first object named exactly
    // `name`; none when nothing matches.
    static engine::GameObject* GetTransform(engine::GameObject* parent, const std::string& name);
    // Every coin counter shows the balance as decimal digits.
    void SetCoinText(int coin);
    void SetTextTrue();
    engine::Canvas* GetCanvas() const;
    void CloseLogin();
    void SetloadingPanel(bool shown) override;
    void OpenFreePlimmoPanel() override;
    void OpenCoinsPanel() override;

    // ---- opening and closing a slime (SlimeSession)
    void OpenGame(const PlimmoJsonOwnResponse& plimmoJson);
    void OpenGame(const PlimmoJsonOwnResponseCommunity& plimmoJson,
                  const std::vector<PlimmoJsonOwnResponseCommunity>& communities, int id);
    void OpenGame(const PlimmoJsonOwnResponse& plimmoJson, const std::vector<PlimmoInfo>& plimmos, int id);
    // Stores the slime as the current one and rebuilds the slime scene, without a fade or a gate.
    void OpenWithoutAnimation(const PlimmoJsonOwnResponse& plimmoJson);
    void OpenGameIfUnlocked();
    // A slime is open and playable.
    bool inGame() const;
    void ClosePlimmo(const std::string& identifier, const std::string& category, bool defaultPlimmo,
                     bool feature);
    void ClosePlimmoCommunity(const std::string& identifier, const std::string& category, bool defaultPlimmo,
                              bool feature);
    // Runs the action fade (0.25 s each way) around `action`.
    void DoFadeRoutine(Action action);
    void CreatedNewPlimmo();
    // A slime is open (built by an open, not yet closed).
    bool slimeOpen() const;
    void RunAd(Action cancel);
    void WatchedAd();
    void CheckBoughtSuccessful(const PlimmoJson& plimmoJson);

    // ---- the generic dialog
    // The generic dialog: shows its object and opens it with localisation keys; returns its OK click.
    // `size` is ignored. The out-parameters receive the dialog's back button object, its back click
    // event, or (close-button form) its close button.
    engine::UiEvent<>* OpenDynamicPanel(const std::string& title, const std::string& info,
                                        const std::string& buttonName, float size, bool primery);
    engine::UiEvent<>* OpenDynamicPanel(const std::string& title, const std::string& info,
                                        const std::string& buttonName, float size, bool primery,
                                        engine::GameObject*& BackEvent);
    engine::UiEvent<>* OpenDynamicPanel(const std::string& title, const std::string& info,
                                        const std::string& buttonName, float size, bool primery,
                                        engine::UiEvent<>*& BackEvent, const std::string& unlocalizedText);
    engine::UiEvent<>* OpenDynamicPanel(const std::string& title, const std::string& info,
                                        const std::string& buttonName, float size, bool primery,
                                        const std::string& cancel, Action secondary,
                                        engine::Button*& BackEvent);
    void OpenDynamicpanel2();
    void CloseDynamicpanel2();

    // ---- navigation (ScreenNavigator)
    void OpenHome();
    void OpenProfile();
    void OpenCommunity();
    void OpenCommunityWithButton();
    void OpenSettings();
    void CallOnClick();
    void OpenCreate();
    void CreateButton();
    void BackToHomeFromCreate();
    void SetCommunityHeader();
    // Binds the profile, create and settings tab buttons; the arguments are the screens they leave
    // (a none `forHome`/`forProfile` also unlocks the tabs on a click).
    void ResetButton(UICommenPanel* forHome, UICommenPanel* forCreate, UICommenPanel* forProfile);
    // The create and store tabs interactable or not.
    void ButtonsState(bool state) override;
    engine::GameObject* MultiplayerPage() const override;
    // The open lock (`_avoidError`): while held, requests to open a slime are ignored.
    bool avoidError() const;
    void SetAvoidError(bool held);

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    // ---- start-up (AppUIManager.cpp)
    void FindScreens();
    void SplitCatalogue();
    engine::Routine RunInit();
    void Land();
    void LandAfterMatch(int multiBack);
    void FinishLandingKeys(bool resetMultiBack);
    void StoreDefaultCurrentSlime();
    void FirstFrameLandingCheck();
    void CheckDailyReward();

    ScreenNavigator* navigator() const;
    SlimeSession* session() const;

    CatalogueSplit catalogue_;
    float canvasWidth_ = 0;
    bool perFrame_ = false;
    bool initRunning_ = false;
    engine::Subscription coinsChanged_;
};

} // namespace plimmo
