// AppUIManager: opening and closing a slime, and the two fades.

#include "core/AudioAssistant.h"
#include "core/PlimmoApp.h"
#include "core/RModel.h"
#include "core/WModel.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/AnalyticsServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "play/PlimmoController.h"
#include "screens/AppUIManager.h"
#include "screens/CommunityPanel.h"
#include "screens/CreatePanel.h"
#include "screens/HeaderPanel.h"
#include "screens/HomePanel.h"
#include "screens/InGamePanel.h"
#include "screens/LerpPages.h"
#include "screens/ProfilePanel.h"
#include "screens/ScreenNavigator.h"
#include "screens/UILowerPanel.h"
#include "screens/detail/Prefs.h"

#include <cmath>

namespace plimmo {

namespace {

// The key holds the current slime's JSON. The two times are the pauses before and after a fade's
// action, while the screen is covered.
constexpr const char* kCurrentSlimeKey = "NPlimmo";
constexpr float kBeforeActionSeconds = 0.05f;
constexpr float kAfterActionSeconds = 0.01f;

template <class Panel> void ForceClose(const engine::Ref<Panel>& panel) {
    if (panel) panel->ForceClose();
}

template <class Panel> void ForceOpen(const engine::Ref<Panel>& panel) {
    if (panel) panel->ForceOpen();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// ---- the three opens

void AppUIManager::OpenGame(const PlimmoJsonOwnResponse& plimmoJson) {
    // The lock is taken in PrepareSlime and released in Close or OpenSettings, so a second tap
    // while a slime is opening or open is dropped here.
    if (avoidError()) return;
    const std::string json = engine::json::ToJson(plimmoJson);
    StoreCurrentSlime(json, true);
    PrepareSlime(plimmoJson, json, {plimmoJson});
    OpenRequest request{.form = OpenForm::Single, .record = plimmoJson, .json = json};
    // The slime is already built at this point. The fade's action then swaps the screens and
    // applies the gate, working on a copy of the request because this call returns long before.
    StartRoutine(BlackFade([this, request] { FadeInOutFromHomeToPlimmo(request); }, false));
}

void AppUIManager::OpenGame(const PlimmoJsonOwnResponseCommunity& plimmoJson,
                            const std::vector<PlimmoJsonOwnResponseCommunity>& communities, int id) {
    if (avoidError()) return;
    const std::string json = engine::json::ToJson(plimmoJson);
    StoreCurrentSlime(json, true);
    Show(mySlimes, false);
    PrepareSlime(plimmoJson, json, {plimmoJson});
    // By now the slime is stored and built. With the tab bar hidden, or a community fade still
    // running, the call ends here without starting another fade.
    if (!TabBarShown() || fading.IsRunning()) return;
    OpenRequest request{.form = OpenForm::Community, .record = plimmoJson, .json = json};
    request.communities = communities;
    request.id = id;
    // The handle lets the test above see a running fade; BlackFade empties it at the end because
    // its last argument is true.
    fading = StartRoutine(BlackFade([this, request] { FadeInOutFromHomeToPlimmo(request); }, true));
}

void AppUIManager::OpenGame(const PlimmoJsonOwnResponse& plimmoJson, const std::vector<PlimmoInfo>& plimmos,
                            int id) {
    if (avoidError()) return;
    StoreCurrentSlime(engine::json::ToJson(plimmoJson), true);
    Show(mySlimes, false);
    // The record is marked as a catalogue slime on a copy, and the JSON is made again from that
    // copy so that the stored text carries the flag too. BuildSlime, ApplyGate and CloseCall
    // choose their path by this flag.
    PlimmoJsonOwnResponse record = plimmoJson;
    record.deafult = true;
    const std::string json = engine::json::ToJson(record);
    PrepareSlime(record, json, {record});
    // A hidden tab bar means no fade follows, and a missing bar counts as hidden; the slime has
    // been replaced all the same.
    if (!TabBarShown()) return;
    OpenRequest request{.form = OpenForm::Catalogue, .record = record, .json = json};
    request.plimmos = plimmos;
    request.id = id;
    StartRoutine(BlackFade([this, request] { FadeInOutFromHomeToPlimmo(request); }, false));
}

// Does not test the open lock, but PrepareSlime takes it, so later OpenGame calls are ignored
// until it is released.
void AppUIManager::OpenWithoutAnimation(const PlimmoJsonOwnResponse& plimmoJson) {
    PrepareSlime(plimmoJson, engine::json::ToJson(plimmoJson), {plimmoJson});
}

// The common part of each open. The record is stored and the lock taken first, then the old slime
// is destroyed before the new one is built, and last the rating and play-time state starts afresh.
void AppUIManager::PrepareSlime(const PlimmoJson& record, const std::string& json,
                                const NotificationData& payload) {
    StoreCurrentSlime(json, true);
    SetAvoidError(true);
    // Arms Close, which does nothing unless this is set.
    slimeOpen_ = true;
    if (PlimmoApp* root = app()) {
        root->Notify("Plimmo.Destroy");
        root->Notify("Display.Put", nullptr, {false});
        root->Notify("Acceleration.State", nullptr, {false});
    }
    BuildSlime(record, payload);
    _rateState = detail::Prefs(world()).Int("Rate");
    // Play time counts from zero for each slime; Close turns it into the statistics of a catalogue
    // slime.
    _inGameTime = 0;
    _openedRate = true;
    if (_ingamePanel) _ingamePanel->EnableClicks();
    // Written once more after the build, so the key holds this record whatever the build steps
    // stored. No flush this time, as the same text was flushed above.
    StoreCurrentSlime(json, false);
}

void AppUIManager::BuildSlime(const PlimmoJson& record, const NotificationData& payload) {
    PlimmoApp* root = app();
    // Only the controller's template check turns a record's shape name into a slime: a name that is no
    // template's builds nothing, and is never taken for a bus path.
    auto* builder = root ? dynamic_cast<PlimmoController*>(root->controller.get()) : nullptr;
    // A missing root, a missing controller and a controller of another type all end here with a
    // warning. The caller still finishes its own steps.
    if (!builder) {
        engine::Log::Warning("AppUIManager: the scene's controller builds no slimes; \"" + record.ShapeName +
                             "\" is not shown");
        return;
    }
    // A catalogue slime is built from its shape name with an empty payload and reported to the
    // statistics. Any other slime gets its record as payload and is not reported.
    if (record.deafult) {
        builder->BuildShapeNamed(record.ShapeName, {});
        root->Notify("Stats.Category.Click", nullptr, {record.ID, record.featured});
    } else {
        builder->BuildShapeNamed(record.ShapeName, payload);
    }
}

void AppUIManager::StoreCurrentSlime(const std::string& json, bool flush) {
    const detail::Prefs prefs(world());
    prefs.SetString(kCurrentSlimeKey, json);
    // Without a flush the value is set in the preferences but not yet forced out.
    if (flush) prefs.Flush();
}

bool AppUIManager::TabBarShown() const {
    return _lowerPanel && _lowerPanel->shown();
}

// The common end of the three gates: unlocked, bought, or ad watched. From here inGame() is true.
// FirstGameOpen goes from 0 to 1 once and is not written again while it stays 1.
void AppUIManager::OpenGameIfUnlocked() {
    _inGame = true;
    const detail::Prefs prefs(world());
    if (prefs.Int("FirstGameOpen") == 0) {
        prefs.SetInt("FirstGameOpen", 1);
        prefs.Flush();
    }
}

// ---- the fades

void AppUIManager::LockButtons(bool state) {
    // Despite the name, false locks and true unlocks: the value is passed on as the buttons'
    // usable state.
    if (_headerPanel) _headerPanel->ButtonsState(state);
    ButtonsState(state);
}

void AppUIManager::SetFadeColor(const engine::Color& color) {
    if (_fadeImage) _fadeImage->SetColor(color);
}

// Order: buttons locked, image to black, short pause, action, short pause, image back to its first
// colour, buttons unlocked, image off. The screens may change abruptly inside `action` because
// black covers them.
engine::Routine AppUIManager::BlackFade(Action action, bool clearsFading) {
    LockButtons(false);
    // The colour is read before anything is drawn, since the way back ends on it. Without an image
    // the timing and the action still run, just unseen.
    const engine::Color from = _fadeImage ? _fadeImage->color() : engine::Color::Clear();
    const engine::Color black = engine::Color::Black();
    if (_fadeImage) _fadeImage->SetEnabled(true);
    // Real time: a fade runs at its pace whatever the game's time scale.
    for (float elapsed = 0; elapsed <= kBlackFadeSeconds;) {
        // The last frame's length is both the progress made and the time waited. The loop ends on
        // the first step past the full time, so the fade does not stop short of its end.
        const float step = world().time().unscaledDeltaTime();
        elapsed += step;
        SetFadeColor(engine::math::Lerp(from, black, elapsed / kBlackFadeSeconds));
        co_await engine::WaitRealSeconds{step};
    }
    co_await engine::WaitSeconds{kBeforeActionSeconds};
    if (action) action();
    co_await engine::WaitSeconds{kAfterActionSeconds};
    for (float elapsed = 0; elapsed <= kBlackFadeSeconds;) {
        const float step = world().time().unscaledDeltaTime();
        elapsed += step;
        SetFadeColor(engine::math::Lerp(black, from, elapsed / kBlackFadeSeconds));
        co_await engine::WaitRealSeconds{step};
    }
    // Unlocking comes after the way back, so a tap cannot reach the header, create or store
    // buttons while the image is still fading.
    LockButtons(true);
    if (_fadeImage) _fadeImage->SetEnabled(false);
    if (clearsFading) fading = {};
}

// Starts the fade and returns at once; the action runs later, so what it captures has to live
// until then.
void AppUIManager::DoFadeRoutine(Action action) {
    StartRoutine(ActionFade(std::move(action)));
}

engine::Routine AppUIManager::ActionFade(Action action) {
    LockButtons(false);
    // This fade keeps its start colour and progress in members, shared by its runs, while
    // BlackFade uses locals.
    current = _fadeImage ? _fadeImage->color() : engine::Color::Clear();
    if (_fadeImage) _fadeImage->SetEnabled(true);
    // With a lerpTime of 0.25 and frames of 0.1 s the progress goes 0.1, 0.2, 0.3 and the loop
    // ends after three steps, because 0.3 is past the limit.
    for (currentLerp = 0; currentLerp <= lerpTime;) {
        currentLerp += world().time().unscaledDeltaTime();
        SetFadeColor(engine::math::Lerp(current, target, currentLerp / lerpTime));
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{kBeforeActionSeconds};
    if (action) action();
    co_await engine::WaitSeconds{kAfterActionSeconds};
    for (currentLerp = 0; currentLerp <= lerpTime;) {
        currentLerp += world().time().unscaledDeltaTime();
        SetFadeColor(engine::math::Lerp(target, current, currentLerp / lerpTime));
        co_await engine::NextFrame{};
    }
    LockButtons(true);
    if (_fadeImage) _fadeImage->SetEnabled(false);
}

// ---- while the screen is black

void AppUIManager::FadeInOutFromHomeToPlimmo(const OpenRequest& request) {
    // Runs as the action of the opening fade. It closes the screens the request may have come
    // from, opens the in-game panel, sets its header and strip, and applies the gate last.
    if (_lowerPanel) _lowerPanel->Close();
    ForceClose(_homePanel);
    if (request.form == OpenForm::Single) {
        Show(mySlimes, false);
        Show(savedSlimes, false);
    } else {
        ForceClose(_communityPanel);
    }
    ForceClose(_profilePanel);
    ForceOpen(_ingamePanel);

    const PlimmoJsonOwnResponse& record = request.record;
    if (_headerPanel) {
        // Only a catalogue slime shows a title, its ID; the other forms leave it empty.
        const std::string title = request.form == OpenForm::Catalogue ? record.ID : "";
        engine::Ref<InGamePanel> inGame = _ingamePanel;
        // The back button goes to the community only for a community open. The other callback
        // holds a Ref, so it does nothing once the in-game panel is gone.
        _headerPanel->SetInGamePanel(title, CloseCall(record, request.form == OpenForm::Community), false,
                                     [inGame] {
                                         if (inGame) inGame->ShowPopUp();
                                     });
    }
    const Gate gate = ReadGate(record.ID);
    if (_ingamePanel) {
        if (request.form == OpenForm::Single) {
            _ingamePanel->CloseCommunity();
        } else if (request.form == OpenForm::Community) {
            // Choosing another slime in the panel calls the OpenGame overload of the same form
            // with the same kind of list, so it passes the open lock and PrepareSlime again.
            _ingamePanel->OpenFromCommunity(
                request.communities,
                [this](const PlimmoJsonOwnResponseCommunity& slime,
                       const std::vector<PlimmoJsonOwnResponseCommunity>& communities,
                       int id) { OpenGame(slime, communities, id); },
                request.id);
        } else {
            _ingamePanel->OpenFromMain(
                request.plimmos,
                [this](const PlimmoJsonOwnResponse& slime, const std::vector<PlimmoInfo>& plimmos, int id) {
                    OpenGame(slime, plimmos, id);
                },
                request.id);
        }
    }
    // Kept last because the catalogue gates refresh and highlight the in-game buttons, so
    // OpenFromMain has to come before.
    ApplyGate(request, gate);
}

// Copies the id and the two flags, so the call can sit on a button after the record is gone.
// Nothing is closed until it is invoked.
AppUIManager::Action AppUIManager::CloseCall(const PlimmoJson& record, bool community) {
    const std::string id = record.ID;
    const bool catalogue = record.deafult;
    const bool featured = record.featured;
    return [this, id, catalogue, featured, community] {
        if (community)
            ClosePlimmoCommunity(id, "", catalogue, featured);
        else
            ClosePlimmo(id, "", catalogue, featured);
    };
}

// ---- closing

void AppUIManager::ClosePlimmo(const std::string& identifier, const std::string& category, bool defaultPlimmo,
                               bool feature) {
    (void)category;
    Close(identifier, defaultPlimmo, feature, false);
}

void AppUIManager::ClosePlimmoCommunity(const std::string& identifier, const std::string& category,
                                        bool defaultPlimmo, bool feature) {
    (void)category;
    Close(identifier, defaultPlimmo, feature, true);
}

void AppUIManager::Close(const std::string& identifier, bool defaultPlimmo, bool feature, bool toCommunity) {
    // One close per open: a second tap on back, or a close with nothing open, changes nothing.
    if (!slimeOpen_) return;
    // Cleared before the fade starts, so a second tap during the fade finds nothing to close. The
    // lock is released at the same time.
    slimeOpen_ = false;
    SetAvoidError(false);
    if (toCommunity)
        StartRoutine(BlackFade([this] { FadeInOutFromPlimmoToCommunity(); }, false));
    else
        StartRoutine(BlackFade([this] { FadeInOutFromPlimmoToHome(); }, false));

    // StartRoutine does not wait for the fade to finish, so the slime is destroyed and its sound
    // stopped without waiting for the fade's action, which only changes screens.
    PlimmoApp* root = app();
    if (auto* analytics = world().Service<engine::AnalyticsServices>(); analytics && analytics->product)
        analytics->product->Flush();
    if (root) {
        root->Notify("Plimmo.Destroy");
        if (root->AudioManager) root->AudioManager->StopLooped();
    }
    // Only catalogue slimes are counted. Time is rounded up to whole seconds: 12.2 becomes 13, and
    // 0 stays 0. This needs _inGameTime as it stands now, since the next open resets it.
    if (defaultPlimmo && root) {
        if (RModel* model = root->GetModel<RModel>())
            model->AddTimeStats(identifier, static_cast<int>(std::ceil(_inGameTime)), feature);
        if (feature) root->PostFeaturedApp();
    }
    if (WModel* scene = root ? root->GetModel<WModel>() : nullptr; scene && scene->ShapeBackground)
        scene->ShapeBackground->SetActive(false);
    _inGame = false;
}

void AppUIManager::FadeInOutFromPlimmoToHome() {
    if (_lowerPanel) _lowerPanel->Open();
    ForceClose(_ingamePanel);
    // The way back is read before the welcome step can write its own.
    const detail::Prefs prefs(world());
    const int saved = prefs.Int("Saved");
    const int profileBack = prefs.Int("profileBack");
    // The last screen is restored first; ReturnBySaved then moves on from it according to the two
    // stored values.
    if (ScreenNavigator* screens = navigator()) screens->ReturnToLastScreen();
    ReturnBySaved(saved, profileBack);
    OpenWelcomeSlime();
}

// Picks the landing place from two preferences. With saved 1 and profileBack 0 it is the saved
// slimes; with saved 1 and profileBack 1 the profile. With saved 0 and profileBack 1 the profile
// tab is pressed, and with both 0 the own slimes open.
void AppUIManager::ReturnBySaved(int saved, int profileBack) {
    const detail::Prefs prefs(world());
    const auto click = [](const engine::Ref<engine::Button>& button) {
        if (button) button->onClick.Invoke();
    };
    // It is the scroller's parent that gets activated, not the scroller itself.
    const auto showParent = [](const engine::Ref<engine::GameObject>& scroller) {
        if (scroller && scroller->parent()) scroller->parent()->SetActive(true);
    };
    // Handled apart from the rest: it goes to the home page and returns before the resets below,
    // so this function leaves both preferences unchanged here.
    if (saved == -1) {
        ForceOpen(_homePanel);
        if (lerpPages) lerpPages->MoveToPage(LerpPages::Page::Home);
        SetCommunityHeader();
        if (_ingamePanel) _ingamePanel->RemoveSlimesFromBottom();
        return;
    }
    if (saved == 1) {
        if (profileBack == 1) {
            OpenProfile();
        } else if (_profilePanel) {
            click(_profilePanel->savedSlimesButton);
            showParent(_profilePanel->savedScroller);
            _profilePanel->OpenSavedPlimmos();
            if (lerpPages) lerpPages->MoveToPage(LerpPages::Page::SavedSlimes);
        }
        // Used up by this return, like profileBack below, so the next close does not repeat the
        // same detour.
        prefs.SetInt("Saved", 0);
    } else if (profileBack == 1) {
        click(_profile);
    } else if (_profilePanel) {
        click(_profilePanel->ownSlimesButton);
        showParent(_profilePanel->ownScroller);
        _profilePanel->OpenOwnPlimmos();
        if (lerpPages) lerpPages->MoveToPage(LerpPages::Page::OwnSlimes);
    }
    prefs.SetInt("profileBack", 0);
    if (_ingamePanel) _ingamePanel->RemoveSlimesFromBottom();
}

// The community way back is fixed: it reads neither preference and does not ask the navigator for
// the last screen.
void AppUIManager::FadeInOutFromPlimmoToCommunity() {
    if (_lowerPanel) _lowerPanel->Open();
    ForceClose(_ingamePanel);
    if (_ingamePanel) _ingamePanel->RemoveSlimesFromBottom();
    ForceOpen(_communityPanel);
    SetCommunityHeader();
    OpenWelcomeSlime();
}

void AppUIManager::CreatedNewPlimmo() {
    ForceClose(_createPanel);
    PlimmoApp* root = app();
    RModel* model = root ? root->GetModel<RModel>() : nullptr;
    if (model) model->AddCreatedPlimmo();
    // Opens the new slime through the single form, which is dropped if the open lock is held.
    // Without a model or a created record no slime opens, but the profile is still recorded as the
    // screen to return to.
    if (model && model->GetCreatePlimmo()) OpenGame(*model->GetCreatePlimmo());
    // Closing the new slime returns to the profile.
    if (ScreenNavigator* screens = navigator())
        screens->Record(ScreenNavigator::ScreenOperation::OpenProfile, _profilePanel.get());
}

} // namespace plimmo
