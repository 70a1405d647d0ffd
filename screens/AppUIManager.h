#pragma once
// AppUIManager: the UI root of the main scene, and the one door to it: every element reaches it
// through PlimmoApp::GetView<AppUIManager>(). It owns no objects: the scene builds the screens, the
// header, the tab bar, the page strip, the dialogs and the fade image and sets the fields below; the
// start-up finds the rest by object name.
//
// A facade. Its state lives in three components on the same object, one concern each, added by the
// scene builder beside it; the operations below forward to them:
//   StartUpSequence   Init, the landing, OpenLogin, the welcome slime
//   SlimeSession      the opens, the closes, the fades, the coin and ad gates
//   ScreenNavigator   the moves between screens, the header modes, the tab buttons, the screen to
//                     return to, and the open lock (`_avoidError`)
// What is left here: the scene's references, the small look-ups, the coin counters and the generic
// dialog's wrappers. An operation whose component the scene lacks does nothing (Awake says so).
//
// One per main scene, on the root canvas object, beside the Canvas and its CanvasScaler. Lifecycle:
//   Awake    the canvas, the loading panel shown; the per-frame handler stays off until Init ends
//   Init     (a routine the app root starts and waits for) StartUpSequence::Init
//   Update   the first frame's landing check, then the time played in the open slime

#include "core/CatalogueRecords.h"
#include "core/PlimmoJson.h"
#include "core/UIRoot.h"
#include "engine/base/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiEvent.h"
#include "play/PlayUIRoot.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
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
class ShopifyStoreDisplay;
class SlimeSession;
class SprinklesCreatingPanel;
class StartUpSequence;
class TutorialPanel;
class UICommenPanel;
class UILowerPanel;
class WatchAdPanel;

class AppUIManager : public UIRoot, public PlayUIRoot {
public:
    using Action = std::function<void()>;

    // ---- set on the scene
    std::shared_ptr<engine::Sprite> homeColor; // header background of the main screens
    engine::Color inCreateColor;               // handed to the creation wizard
    std::vector<engine::Ref<engine::Text>> coinList;
    engine::Ref<engine::GameObject> Multiplayerpanel;
    engine::Ref<engine::Text> waitForText;
    PlimmoCategories planetCategory; // the welcome slime is its first slime
    engine::Ref<HeaderPanel> _headerPanel;
    engine::Ref<HomePanel> _homePanel;
    engine::Ref<CreatePanel> _createPanel;
    engine::Ref<UICommenPanel> _settingsPanel;
    engine::Ref<InGamePanel> _ingamePanel;
    engine::Ref<engine::GameObject> _loadingPanel;
    engine::Ref<engine::GameObject> _loginPanel;
    engine::Ref<engine::GameObject> _termsPanel;
    engine::Ref<engine::GameObject> _shopPanel;
    engine::Ref<UILowerPanel> _lowerPanel;
    engine::Ref<SprinklesCreatingPanel> sprinklesCreatingPanel;
    engine::Ref<LerpPages> lerpPages;
    engine::Ref<RatingPanel> _ratingPanel;
    engine::Ref<DynamicPopUp> _dynamicPopUp;
    engine::Ref<engine::GameObject> _dynamicPopUp1;
    engine::Ref<FingerPanel> _fingerPanel;
    engine::Ref<WatchAdPanel> _watchAdPanel;
    engine::Ref<engine::GameObject> mySlimes, savedSlimes;
    engine::Ref<engine::Image> _fadeImage; // full-screen, for the black fades
    engine::Ref<engine::GameObject> Hiddenloader, Hiddenloader1;

    // ---- the canvas (Awake) and what the start-up finds by name
    engine::Ref<engine::GameObject> _canvas;
    // The tab buttons; `_home` is the Settings tab and `_community` the same button as `_profile`.
    engine::Ref<engine::Button> _home, _create, _profile, _store, _multiplayer, _community;
    engine::Ref<ProfilePanel> _profilePanel;
    engine::Ref<CommunityPanel> _communityPanel;
    engine::Ref<ShopifyStoreDisplay> _storePanel;
    engine::Ref<Multiplayerprofile> _multiplayerPanel;
    engine::Ref<TutorialPanel> _tutorialPanel;
    engine::Ref<PlimmoOfTheDayPanel> _plimmoOfTheDay;
    engine::Ref<CoinOfTheDay> _bonusCoinsPanel;

    // ---- start-up and landing (StartUpSequence)
    using UIRoot::Init;
    engine::Routine Init() override;
    void OpenLogin();
    void OpenWelcomeSlime();
    // The landing is complete (false: the first frame after Init runs the landing check).
    bool landingPage() const;

    // ---- opening and closing a slime (SlimeSession)
    void OpenGame(const PlimmoJsonOwnResponse& plimmoJson);
    void OpenGame(const PlimmoJsonOwnResponseCommunity& plimmoJson,
                  const std::vector<PlimmoJsonOwnResponseCommunity>& communities, int id);
    void OpenGame(const PlimmoJsonOwnResponse& plimmoJson, const std::vector<PlimmoInfo>& plimmos, int id);
    // Stores the slime as the current one and rebuilds the slime scene, without a fade or a gate.
    void OpenWithoutAnimation(const PlimmoJsonOwnResponse& plimmoJson);
    void OpenGameIfUnlocked();
    // A slime is open and playable.
    bool inGame() const override;
    // A slime is built (by an open, not yet closed).
    bool slimeOpen() const;
    void ClosePlimmo(const std::string& identifier, const std::string& category, bool defaultPlimmo,
                     bool feature);
    void ClosePlimmoCommunity(const std::string& identifier, const std::string& category, bool defaultPlimmo,
                              bool feature);
    // Runs the action fade (0.25 s each way) around `action`.
    void DoFadeRoutine(Action action);
    void CreatedNewPlimmo();
    void RunAd(Action cancel);
    void WatchedAd();
    void CheckBoughtSuccessful(const PlimmoJson& plimmoJson);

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
    // The open lock (`_avoidError`): while held, requests to open a slime are ignored.
    bool avoidError() const;
    void SetAvoidError(bool held);

    // ---- small look-ups and the coin counters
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
    engine::GameObject* MultiplayerPage() const override;

    // ---- the generic dialog
    // Shows its object and opens it with localisation keys; returns its OK click. `size` is ignored.
    // The out-parameters receive the dialog's back button object, its back click event, or
    // (close-button form) its close button.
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

protected:
    void Awake() override;
    void Update() override;

private:
    ScreenNavigator* navigator() const;
    SlimeSession* session() const;
    StartUpSequence* startUp() const;
};

} // namespace plimmo
