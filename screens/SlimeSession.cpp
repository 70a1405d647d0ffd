// SlimeSession, in three sections: opening (with what happens while the screen is black), closing,
// and the coin and ad gates.

#include "screens/SlimeSession.h"

#include "core/AudioAssistant.h"
#include "core/LocalizationManager.h"
#include "core/PlimmoApp.h"
#include "core/PlimmoNotifications.h"
#include "core/RModel.h"
#include "core/StoreKeys.h"
#include "core/WModel.h"
#include "economy/CostElement.h"
#include "economy/PriceManager.h"
#include "economy/ads/StoreAds.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/World.h"
#include "engine/services/AnalyticsServices.h"
#include "play/PlimmoController.h"
#include "screens/AppUIManager.h"
#include "screens/CommunityPanel.h"
#include "screens/CreatePanel.h"
#include "screens/DynamicPopUp.h"
#include "screens/HeaderPanel.h"
#include "screens/HomePanel.h"
#include "screens/InGamePanel.h"
#include "screens/LerpPages.h"
#include "screens/ProfilePanel.h"
#include "screens/ScreenNavigator.h"
#include "screens/UILowerPanel.h"
#include "screens/WatchAdPanel.h"
#include "screens/detail/PanelOps.h"
#include "screens/detail/Prefs.h"

#include <cmath>

namespace plimmo {

namespace {

using detail::ForceClose;
using detail::ForceOpen;

constexpr const char* kAdTitle = "Watch Ads";
constexpr const char* kAdText = "You need to watch ads to unlock";
constexpr const char* kAdOk = "WatchAd";

// The word after the price in the buy question, from the language table.
std::string CoinsWord() {
    // Both the lookup key and the fallback text. It carries the question mark because it ends the
    // sentence: a cost of 50 gives " 50 coins?".
    constexpr const char* kCoins = "coins?";
    const LocalizationManager* table = LocalizationManager::instance.get();
    if (!table) return kCoins;
    const auto found = table->localizedText.find(kCoins);
    return found != table->localizedText.end() ? found->second : kCoins;
}

// A click on the button, as long as it exists.
std::function<void()> ClickOf(engine::Button* button) {
    // Held as a Ref because an ad may end after the button has gone.
    engine::Ref<engine::Button> target = button;
    return [target] { detail::Click(target); };
}

} // namespace

// ---- opening

bool SlimeSession::OpensHeld() const {
    // The lock itself lives in ScreenNavigator. PrepareSlime takes it, and Close and the settings
    // screen release it.
    return ui().avoidError();
}

// Opens one slime without a list around it. The slime is built at once, while the screen change
// and the price gate wait for the fade to reach black.
void SlimeSession::OpenGame(const PlimmoJsonOwnResponse& plimmoJson) {
    if (OpensHeld()) return;
    const std::string json = engine::json::ToJson(plimmoJson);
    StoreCurrentSlime(json, true);
    PrepareSlime(plimmoJson, json, {plimmoJson});
    // Captured by value below: the action runs frames later, when the caller's record may no
    // longer exist.
    OpenRequest request{.form = OpenForm::Single, .record = plimmoJson, .json = json};
    StartFade(kBlackFadeSeconds, [this, request] { FadeInOutFromHomeToPlimmo(request); });
}

// Opens a slime out of the community list and hands the list on, so the in-game strip can show it
// and open further slimes through this same overload.
void SlimeSession::OpenGame(const PlimmoJsonOwnResponseCommunity& plimmoJson,
                            const std::vector<PlimmoJsonOwnResponseCommunity>& communities, int id) {
    if (OpensHeld()) return;
    const std::string json = engine::json::ToJson(plimmoJson);
    StoreCurrentSlime(json, true);
    detail::Show(ui().mySlimes, false);
    PrepareSlime(plimmoJson, json, {plimmoJson});
    // With the tab bar hidden, or this overload's last fade still running, the slime is built but
    // no fade starts, so screen, header and strip stay as they are. Only this overload keeps its
    // fade's handle, so fades of the other opens do not count here.
    if (!TabBarShown() || fading.IsRunning()) return;
    OpenRequest request{.form = OpenForm::Community, .record = plimmoJson, .json = json};
    request.communities = communities;
    request.id = id;
    fading = StartFade(kBlackFadeSeconds, [this, request] { FadeInOutFromHomeToPlimmo(request); });
}

void SlimeSession::OpenGame(const PlimmoJsonOwnResponse& plimmoJson, const std::vector<PlimmoInfo>& plimmos,
                            int id) {
    if (OpensHeld()) return;
    StoreCurrentSlime(engine::json::ToJson(plimmoJson), true);
    detail::Show(ui().mySlimes, false);
    PlimmoJsonOwnResponse record = plimmoJson;
    // Marks the copy as a catalogue slime. BuildSlime then builds it from its template name,
    // ApplyGate may store it as the landing page, and Close counts its play time. The JSON is made
    // after this line so that the stored slime carries the mark.
    record.deafult = true;
    const std::string json = engine::json::ToJson(record);
    PrepareSlime(record, json, {record});
    // As with the community list, a hidden tab bar means that the slime is replaced without a
    // change of screen.
    if (!TabBarShown()) return;
    OpenRequest request{.form = OpenForm::Catalogue, .record = record, .json = json};
    request.plimmos = plimmos;
    request.id = id;
    StartFade(kBlackFadeSeconds, [this, request] { FadeInOutFromHomeToPlimmo(request); });
}

// Ignores the open lock and starts no fade, so no panel is switched, no gate is read and the play
// clock is not started. It still takes the lock and marks a slime as open.
void SlimeSession::OpenWithoutAnimation(const PlimmoJsonOwnResponse& plimmoJson) {
    PrepareSlime(plimmoJson, engine::json::ToJson(plimmoJson), {plimmoJson});
}

// The part shared by all the opens. The order matters: the previous slime is destroyed before the
// new one is built, as the notification would otherwise reach the new one.
void SlimeSession::PrepareSlime(const PlimmoJson& record, const std::string& json,
                                const NotificationData& payload) {
    StoreCurrentSlime(json, true);
    ui().SetAvoidError(true);
    // Arms Close, which does nothing until a slime has been opened.
    slimeOpen_ = true;
    if (PlimmoApp* root = app()) {
        root->Notify(std::string(PlimmoNotifications::DestroyCurrentPlimmo));
        root->Notify(std::string(PlimmoNotifications::EditModePlimmo), nullptr, {false});
        root->Notify(std::string(PlimmoNotifications::SetAcceleration), nullptr, {false});
    }
    BuildSlime(record, payload);
    _rateState = detail::Prefs(world()).Int(StoreKeys::Rate);
    // Play time is counted per slime, so it restarts here and not in Close, which still needs the
    // total.
    _inGameTime = 0;
    _openedRate = true;
    if (ui()._ingamePanel) ui()._ingamePanel->EnableClicks();
    // Written again after the build, so the key holds this slime even if something notified above
    // changed it. No flush here: the same text was flushed at the start.
    StoreCurrentSlime(json, false);
}

void SlimeSession::BuildSlime(const PlimmoJson& record, const NotificationData& payload) {
    PlimmoApp* root = app();
    // Only the controller's template check turns a record's shape name into a slime: a name that is no
    // template's builds nothing, and is never taken for a bus path.
    auto* builder = root ? dynamic_cast<PlimmoController*>(root->controller.get()) : nullptr;
    // Null without an app or with a controller of another type. The open then goes on with no
    // slime on screen, and the warning is the only sign.
    if (!builder) {
        engine::Log::Warning("SlimeSession: the scene's controller builds no slimes; \"" + record.ShapeName +
                             "\" is not shown");
        return;
    }
    // A catalogue slime is built bare and then filled by the category notification, which needs
    // its ID and the featured flag. Another slime brings its own data in the payload; `record` is
    // seen here only as a PlimmoJson, so callers pack the full record.
    if (record.deafult) {
        builder->BuildShapeNamed(record.ShapeName, {});
        root->Notify(std::string(PlimmoNotifications::ClickOnSpecificCategory), nullptr,
                     {record.ID, record.featured});
    } else {
        builder->BuildShapeNamed(record.ShapeName, payload);
    }
}

// With `flush` false the text is only handed to the preferences, and a later flush writes it out.
void SlimeSession::StoreCurrentSlime(const std::string& json, bool flush) {
    const detail::Prefs prefs(world());
    prefs.SetString(StoreKeys::CurrentSlime, json);
    if (flush) prefs.Flush();
}

// A missing tab bar counts as hidden, so list opens in such a scene change the slime without a
// fade.
bool SlimeSession::TabBarShown() const {
    return ui()._lowerPanel && ui()._lowerPanel->shown();
}

// Play begins here, whichever way the gate was passed: already unlocked, bought, or unlocked by an
// ad. The first-open mark is written and flushed once; later calls find it set.
void SlimeSession::OpenGameIfUnlocked() {
    _inGame = true;
    const detail::Prefs prefs(world());
    if (prefs.Int(StoreKeys::FirstGameOpen) == 0) {
        prefs.SetInt(StoreKeys::FirstGameOpen, 1);
        prefs.Flush();
    }
}

// Adds the frame's time first and looks at the panel afterwards, so the frame in which the panel
// disappears still counts. After that the clock stays off until OpenGameIfUnlocked.
void SlimeSession::CountPlayTime() {
    if (!_inGame) return;
    _inGameTime += world().time().deltaTime();
    const AppUIManager& root = ui();
    const bool shopShown = root._shopPanel && root._shopPanel->activeInHierarchy();
    // The in-game panel is not consulted while the shop is shown, so a visit to the shop does not
    // end the count even if the panel is hidden behind it.
    if (!shopShown) _inGame = detail::Shown(root._ingamePanel);
}

// ---- the fades

engine::RoutineHandle SlimeSession::StartFade(float halfSeconds, Action action, Action after) {
    engine::Ref<SlimeSession> self = this;
    // Bound again for each fade, so the image is the one the UI root holds now. The lock goes
    // through a Ref as the fade may call it when the session is being torn down.
    fade_.Bind(ui()._fadeImage, [self](bool unlocked) {
        if (self) self->LockButtons(unlocked);
    });
    return StartRoutine(fade_.Run(world().time(), halfSeconds, std::move(action), std::move(after)));
}

// Covers the header's buttons and the create and store tabs. With overlapping fades it gets false
// once at the first start and true once at the last end.
void SlimeSession::LockButtons(bool unlocked) {
    if (ui()._headerPanel) ui()._headerPanel->ButtonsState(unlocked);
    ui().ButtonsState(unlocked);
}

void SlimeSession::DoFadeRoutine(Action action) {
    StartFade(kActionFadeSeconds, std::move(action));
}

// ---- while the screen is black

void SlimeSession::FadeInOutFromHomeToPlimmo(const OpenRequest& request) {
    // Runs at full black, so the panels can change unseen. The gate comes last because its dialog
    // belongs over the finished screen.
    ShowInGameScreen(request);
    const PlimmoJsonOwnResponse& record = request.record;
    if (HeaderPanel* header = ui()._headerPanel.get()) {
        // Only a catalogue slime shows its ID as the title; the other forms leave it blank.
        const std::string title = request.form == OpenForm::Catalogue ? record.ID : "";
        engine::Ref<InGamePanel> inGame = ui()._ingamePanel;
        header->SetInGamePanel(title, CloseCall(record, request.form == OpenForm::Community), false,
                               [inGame] {
                                   if (inGame) inGame->ShowPopUp();
                               });
    }
    const Gate gate = ReadGate(record.ID);
    // Filled before the gate is applied, since CostGate highlights the slime's card in this strip.
    FillInGameStrip(request);
    ApplyGate(request, gate);
}

void SlimeSession::ShowInGameScreen(const OpenRequest& request) {
    AppUIManager& root = ui();
    if (root._lowerPanel) root._lowerPanel->Close();
    ForceClose(root._homePanel);
    // A single slime may come from the profile's lists, so both are hidden; the list forms close
    // the community panel instead.
    if (request.form == OpenForm::Single) {
        detail::Show(root.mySlimes, false);
        detail::Show(root.savedSlimes, false);
    } else {
        ForceClose(root._communityPanel);
    }
    ForceClose(root._profilePanel);
    ForceOpen(root._ingamePanel);
}

// The in-game strip: the opened slime's list, whose cards open in place.
void SlimeSession::FillInGameStrip(const OpenRequest& request) {
    InGamePanel* inGame = ui()._ingamePanel.get();
    if (!inGame) return;
    // The cards keep these callbacks after this call returns, hence the Ref. A tap goes through
    // the matching OpenGame, with its lock test and preparation.
    engine::Ref<SlimeSession> self = this;
    switch (request.form) {
    case OpenForm::Single:
        inGame->CloseCommunity();
        return;
    case OpenForm::Community:
        inGame->OpenFromCommunity(
            request.communities,
            [self](const PlimmoJsonOwnResponseCommunity& slime,
                   const std::vector<PlimmoJsonOwnResponseCommunity>& communities, int id) {
                if (self) self->OpenGame(slime, communities, id);
            },
            request.id);
        return;
    case OpenForm::Catalogue:
        inGame->OpenFromMain(
            request.plimmos,
            [self](const PlimmoJsonOwnResponse& slime, const std::vector<PlimmoInfo>& plimmos, int id) {
                if (self) self->OpenGame(slime, plimmos, id);
            },
            request.id);
        return;
    }
}

// Builds the action that closes this slime. It copies the ID and the two flags, as the header and
// the dialogs keep it long after the request is gone.
SlimeSession::Action SlimeSession::CloseCall(const PlimmoJson& record, bool community) {
    engine::Ref<SlimeSession> self = this;
    return [self, id = record.ID, catalogue = record.deafult, featured = record.featured, community] {
        if (!self) return;
        if (community)
            self->ClosePlimmoCommunity(id, "", catalogue, featured);
        else
            self->ClosePlimmo(id, "", catalogue, featured);
    };
}

void SlimeSession::CreatedNewPlimmo() {
    AppUIManager& root = ui();
    ForceClose(root._createPanel);
    PlimmoApp* rootApp = app();
    RModel* model = rootApp ? rootApp->GetModel<RModel>() : nullptr;
    // The new slime is added to the model before it is read back and opened; without a model
    // nothing is opened.
    if (model) model->AddCreatedPlimmo();
    if (model && model->GetCreatePlimmo()) OpenGame(*model->GetCreatePlimmo());
    // Closing the new slime returns to the profile.
    if (ScreenNavigator* screens = navigator())
        screens->Record(ScreenNavigator::ScreenOperation::OpenProfile, root._profilePanel.get());
}

// ---- closing

void SlimeSession::ClosePlimmo(const std::string& identifier, const std::string& category, bool defaultPlimmo,
                               bool feature) {
    (void)category;
    Close(identifier, defaultPlimmo, feature, false);
}

// Same as ClosePlimmo but for the last argument, which chooses the way back to the community.
void SlimeSession::ClosePlimmoCommunity(const std::string& identifier, const std::string& category,
                                        bool defaultPlimmo, bool feature) {
    (void)category;
    Close(identifier, defaultPlimmo, feature, true);
}

void SlimeSession::Close(const std::string& identifier, bool defaultPlimmo, bool feature, bool toCommunity) {
    // One close per open: a second tap on back, or a close with nothing open, changes nothing.
    if (!slimeOpen_) return;
    // Cleared before the fade starts, so a second tap during the fade is already turned away.
    slimeOpen_ = false;
    ui().SetAvoidError(false);
    // The welcome slime waits for the way back to be on screen: its own open then fades from clear.
    engine::Ref<SlimeSession> self = this;
    const Action welcome = [self] {
        if (self) self->ui().OpenWelcomeSlime();
    };
    Action wayBack = toCommunity ? Action([this] { FadeInOutFromPlimmoToCommunity(); })
                                 : Action([this] { FadeInOutFromPlimmoToHome(); });
    // `welcome` goes in as the fade's `after`, which runs a frame after the buttons are unlocked,
    // not at black like the way back.
    StartFade(kBlackFadeSeconds, std::move(wayBack), welcome);

    // From here on the work is done at once, while the fade has only begun: the slime is gone
    // before the screen is fully black.
    PlimmoApp* root = app();
    if (auto* analytics = world().Service<engine::AnalyticsServices>(); analytics && analytics->product)
        analytics->product->Flush();
    if (root) {
        root->Notify(std::string(PlimmoNotifications::DestroyCurrentPlimmo));
        if (root->AudioManager) root->AudioManager->StopLooped();
    }
    // Only catalogue slimes have their play time recorded. The time is rounded up to whole
    // seconds, so 12.2 s is stored as 13 and a slime never played stays at 0.
    if (defaultPlimmo && root) {
        if (RModel* model = root->GetModel<RModel>())
            model->AddTimeStats(identifier, static_cast<int>(std::ceil(_inGameTime)), feature);
        if (feature) root->PostFeaturedApp();
    }
    if (WModel* scene = root ? root->GetModel<WModel>() : nullptr; scene && scene->ShapeBackground)
        scene->ShapeBackground->SetActive(false);
    // Stops the clock; the time itself remains until the next PrepareSlime.
    _inGame = false;
}

void SlimeSession::FadeInOutFromPlimmoToHome() {
    AppUIManager& root = ui();
    if (root._lowerPanel) root._lowerPanel->Open();
    ForceClose(root._ingamePanel);
    // The way back is read before the screen to return to can write its own.
    const detail::Prefs prefs(world());
    const int saved = prefs.Int(StoreKeys::Saved);
    const int profileBack = prefs.Int(StoreKeys::ProfileBack);
    // Replays the recorded screen first; ReturnBySaved then has the last word on panel and page.
    if (ScreenNavigator* screens = navigator()) screens->ReturnToLastScreen();
    ReturnBySaved(saved, profileBack);
}

// Chooses the list to return to from the values read before the replay. With SavedList and a
// profileBack of 1 it opens the profile, then stores OwnList and 0; if nothing writes them again,
// the next close goes to the own-slime list.
void SlimeSession::ReturnBySaved(int saved, int profileBack) {
    AppUIManager& root = ui();
    const detail::Prefs prefs(world());
    if (saved == static_cast<int>(SlimeSource::Catalogue)) {
        ForceOpen(root._homePanel);
        if (root.lerpPages) root.lerpPages->MoveToPage(LerpPages::Page::Home);
        root.SetCommunityHeader();
        if (root._ingamePanel) root._ingamePanel->RemoveSlimesFromBottom();
        // Leaves early, so the two stored values are not reset on the catalogue's way back.
        return;
    }
    if (saved == static_cast<int>(SlimeSource::SavedList)) {
        if (profileBack == 1)
            root.OpenProfile();
        else
            ReturnToList(true);
        prefs.SetInt(StoreKeys::Saved, static_cast<int>(SlimeSource::OwnList));
    } else if (profileBack == 1) {
        // Goes through the tab's own listeners, so what happens depends on the last ResetButton,
        // including its tab bar guard.
        detail::Click(root._profile);
    } else {
        ReturnToList(false);
    }
    prefs.SetInt(StoreKeys::ProfileBack, 0);
    if (root._ingamePanel) root._ingamePanel->RemoveSlimesFromBottom();
}

// The profile's own-slime or saved-slime list, as a tap on its button opens it.
void SlimeSession::ReturnToList(bool savedList) {
    AppUIManager& root = ui();
    ProfilePanel* profile = root._profilePanel.get();
    if (!profile) return;
    detail::Click(savedList ? profile->savedSlimesButton : profile->ownSlimesButton);
    const engine::Ref<engine::GameObject>& scroller =
        savedList ? profile->savedScroller : profile->ownScroller;
    // The list's container may have been switched off, and an active scroller under an inactive
    // parent would not show.
    if (scroller && scroller->parent()) scroller->parent()->SetActive(true);
    // Sets the scrollers directly as well, so the right list shows whatever the button's listeners
    // did.
    if (savedList)
        profile->OpenSavedPlimmos();
    else
        profile->OpenOwnPlimmos();
    if (root.lerpPages)
        root.lerpPages->MoveToPage(savedList ? LerpPages::Page::SavedSlimes : LerpPages::Page::OwnSlimes);
}

// Always ends at the community: neither the recorded operation nor the stored return values are
// used or changed.
void SlimeSession::FadeInOutFromPlimmoToCommunity() {
    AppUIManager& root = ui();
    if (root._lowerPanel) root._lowerPanel->Open();
    ForceClose(root._ingamePanel);
    if (root._ingamePanel) root._ingamePanel->RemoveSlimesFromBottom();
    ForceOpen(root._communityPanel);
    root.SetCommunityHeader();
}

// ---- the gates

SlimeSession::Gate SlimeSession::ReadGate(const std::string& id) const {
    PriceManager* prices = Prices();
    if (!prices) return {};
    CostElement element;
    // GetElementState reports the state and fills in `element`, whose cost is needed only when the
    // slime is locked by price.
    const auto state = prices->GetElementState(id, &element);
    return {static_cast<int>(state), element.cost};
}

// Decides between the buy question, the ad dialog and immediate play. The state is kept as a plain
// int in Gate and turned back into the enum here.
void SlimeSession::ApplyGate(const OpenRequest& request, const Gate& gate) {
    switch (static_cast<PriceManager::ElementState>(gate.state)) {
    case PriceManager::ElementState::CostLocked:
        CostGate(request, gate.cost);
        return;
    case PriceManager::ElementState::ActionLocked:
        AdGate(request);
        return;
    default: // Unlocked, and the value 1, which counts as unlocked
        // Only a slime that is already unlocked gets here, so one still behind a gate is not
        // stored as the landing page.
        if (request.record.deafult) {
            const detail::Prefs prefs(world());
            prefs.SetString(StoreKeys::LandingPage, request.json);
            prefs.Flush();
        }
        OpenGameIfUnlocked();
    }
}

void SlimeSession::CostGate(const OpenRequest& request, int cost) {
    const bool catalogue = request.form == OpenForm::Catalogue;
    PriceManager* prices = Prices();
    // Checked in advance for the catalogue only: with a cost of 50, 40 coins lead to the watch-ad
    // panel and exactly 50 to the question. The other forms are asked first and the purchase
    // itself finds out whether the coins suffice.
    if (catalogue && (prices ? prices->coins() : 0) < cost) {
        OpenNotEnoughCoins(CloseCall(request.record, false));
        return;
    }
    // Filled by OpenDynamicPanel through its reference parameter, as the return value is the event
    // of the OK button.
    engine::UiEvent<>* back = nullptr;
    engine::UiEvent<>* ok = ui().OpenDynamicPanel("Buy Item!", "Want to buy it", "Yes", 0, false, back,
                                                  " " + std::to_string(cost) + " " + CoinsWord());
    if (ok) {
        // Several questions share the one dialog, so OK must lose its earlier listener or one tap
        // would answer an old question too.
        ok->RemoveAllListeners();
        ok->AddListener([this, record = PlimmoJson(request.record)] { CheckBoughtSuccessful(record); }, this);
    }
    if (catalogue) HighlightInStrip(request.record);
    if (back) back->AddListener(CloseCall(request.record, false), this);
}

void SlimeSession::AdGate(const OpenRequest& request) {
    engine::Button* close = nullptr;
    engine::UiEvent<>* ok = ui().OpenDynamicPanel(kAdTitle, kAdText, kAdOk, 0, false, "", nullptr, close);
    // WatchedAd takes no argument and reads the slime's ID from here, so this must be set before
    // OK can be tapped.
    _adsJson = request.record;
    if (ok) {
        ok->RemoveAllListeners();
        if (request.form == OpenForm::Catalogue)
            ok->AddListener(
                [this, record = PlimmoJson(request.record), close] { PlayAdInStrip(record, close); }, this);
        else
            ok->AddListener([this, close] { RunAd(ClickOf(close)); }, this);
    }
    if (close) close->onClick.AddListener(CloseCall(request.record, false), this);
}

// The catalogue strip's own ad: the reward also moves the strip's highlight.
void SlimeSession::PlayAdInStrip(const PlimmoJson& record, engine::Button* close) {
    // The ad ends later through one of two callbacks. The second clicks the dialog's close button,
    // so giving up the ad has the same effect as closing the dialog by hand.
    engine::Ref<SlimeSession> self = this;
    StoreAds::PlayRewarded(
        world(),
        [self, record] {
            if (!self) return;
            // WatchedAd closes the dialog once the slime is open, and only then.
            self->WatchedAd();
            self->HighlightInStrip(record);
        },
        ClickOf(close));
}

void SlimeSession::HighlightInStrip(const PlimmoJson& record) {
    if (InGamePanel* inGame = ui()._ingamePanel.get()) {
        // The old highlight is removed before the new one is set, so two cards are not marked at
        // once.
        inGame->ReInitButtons();
        inGame->DeHighlightButtons();
        inGame->HighlightMain(record);
    }
}

// The ad for slimes without a strip highlight to move, and for the retry dialog; `cancel` runs in
// place of the reward.
void SlimeSession::RunAd(Action cancel) {
    engine::Ref<SlimeSession> self = this;
    StoreAds::PlayRewarded(
        world(),
        [self] {
            if (self) self->WatchedAd();
        },
        std::move(cancel));
}

// The unlock is stored first, and only when that succeeds does the dialog close and play begin. On
// failure the player is asked again, with the gate still in place.
void SlimeSession::WatchedAd() {
    PriceManager* prices = Prices();
    if (!prices || !prices->AddCustomAction(_adsJson.ID)) {
        ReopenAdDialog();
        return;
    }
    if (ui()._dynamicPopUp) ui()._dynamicPopUp->Close();
    OpenGameIfUnlocked();
}

// Works from _adsJson alone, because the request that opened the first dialog is no longer at
// hand.
void SlimeSession::ReopenAdDialog() {
    engine::Button* close = nullptr;
    engine::UiEvent<>* ok = ui().OpenDynamicPanel(kAdTitle, kAdText, kAdOk, 0, false, "", nullptr, close);
    if (ok) {
        ok->RemoveAllListeners();
        ok->AddListener([this, close] { RunAd(ClickOf(close)); }, this);
    }
    if (close)
        close->onClick.AddListener([this] { ClosePlimmo(_adsJson.ID, "", true, _adsJson.featured); }, this);
}

void SlimeSession::CheckBoughtSuccessful(const PlimmoJson& plimmoJson) {
    PriceManager* prices = Prices();
    // The purchase is the real test of the coins, whatever CostGate found earlier. On failure the
    // buy dialog is not closed here, and the watch-ad panel gets no close action, so the slime is
    // not closed from there.
    if (!prices || !prices->BoughtElementByCost(plimmoJson.ID)) {
        OpenNotEnoughCoins(nullptr);
        return;
    }
    DynamicPopUp* dialog = ui()._dynamicPopUp.get();
    // The dialog takes a frame to close: a second tap on its OK meanwhile buys nothing more.
    if (dialog && dialog->_okayButton) dialog->_okayButton->onClick.RemoveAllListeners();
    if (dialog) dialog->Close();
    OpenGameIfUnlocked();
    // Logged after a successful purchase only, with the cost taken from the price table rather
    // than from the dialog.
    LogBoughtItem(plimmoJson.ID, prices->GetCostElement(plimmoJson.ID).cost);
}

// A null action is allowed and means nothing extra on closing; without the panel the action is
// dropped unused.
void SlimeSession::OpenNotEnoughCoins(Action closeAction) {
    if (ui()._watchAdPanel)
        ui()._watchAdPanel->OpenPanel(std::move(closeAction), WatchAdPanel::OpenReason::Slime);
}

void SlimeSession::LogBoughtItem(const std::string& id, int cost) {
    auto* analytics = world().Service<engine::AnalyticsServices>();
    if (analytics && analytics->product)
        analytics->product->LogEvent("bought_item", {{"item", id}, {"cost", static_cast<int64_t>(cost)}});
}

} // namespace plimmo
