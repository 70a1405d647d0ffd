// AppUIManager: the coin and ad gates of an opened slime, and the generic dialog's wrappers.

#include "core/LocalizationManager.h"
#include "core/PlimmoApp.h"
#include "economy/CostElement.h"
#include "economy/PriceManager.h"
#include "economy/ads/StoreAds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/AnalyticsServices.h"
#include "engine/ui/Button.h"
#include "screens/AppUIManager.h"
#include "screens/DynamicPopUp.h"
#include "screens/InGamePanel.h"
#include "screens/WatchAdPanel.h"
#include "screens/detail/Prefs.h"

namespace plimmo {

namespace {

// AdGate and ReopenAdDialog both open the dialog with these three strings, so a repeated request
// for an ad looks the same as the first one.
constexpr const char* kAdTitle = "Watch Ads";
constexpr const char* kAdText = "You need to watch ads to unlock";
constexpr const char* kAdOk = "WatchAd";

// The word after the price in the buy question, from the language table.
std::string CoinsWord() {
    // Key and fallback at once: without a language table, or without an entry for this key, the
    // key itself is shown.
    constexpr const char* kCoins = "coins?";
    const LocalizationManager* table = LocalizationManager::instance.get();
    if (!table) return kCoins;
    const auto found = table->localizedText.find(kCoins);
    return found != table->localizedText.end() ? found->second : kCoins;
}

// A click on the button, as long as it exists.
std::function<void()> ClickOf(engine::Button* button) {
    // The returned call holds a Ref and tests it when it runs, so it may be kept until an ad ends.
    // A null button gives a call that does nothing.
    engine::Ref<engine::Button> target = button;
    return [target] {
        if (target) target->onClick.Invoke();
    };
}

} // namespace

// Asks the PriceManager for the lock state and, through the out-parameter, the price. The state
// travels as an int and ApplyGate casts it back to the enum. Without a PriceManager a default Gate
// comes back.
AppUIManager::Gate AppUIManager::ReadGate(const std::string& id) const {
    if (!PriceManager::instance) return {};
    CostElement element;
    const auto state = PriceManager::instance->GetElementState(id, &element);
    return {static_cast<int>(state), element.cost};
}

// Runs as the last step of the opening fade's action, when the slime is already built. Two cases
// put a dialog in front of it and reach OpenGameIfUnlocked later, through CheckBoughtSuccessful or
// WatchedAd; the default case calls it at once.
void AppUIManager::ApplyGate(const OpenRequest& request, const Gate& gate) {
    switch (static_cast<PriceManager::ElementState>(gate.state)) {
    case PriceManager::ElementState::CostLocked:
        CostGate(request, gate.cost);
        return;
    case PriceManager::ElementState::ActionLocked:
        AdGate(request);
        return;
    default: // Unlocked, and the value 1, which counts as unlocked
        // Stores the slime under LandingPage when it is a catalogue one and needed no unlocking. A
        // slime bought or unlocked by an ad during this open does not pass here, so this step does
        // not store it.
        if (request.record.deafult) {
            const detail::Prefs prefs(world());
            prefs.SetString("LandingPage", request.json);
            prefs.Flush();
        }
        OpenGameIfUnlocked();
    }
}

// Only a catalogue open compares the balance before asking: with a price of 100, 60 coins lead
// straight to the not-enough-coins panel, while exactly 100 lead to the question. The other forms
// always ask, and BoughtElementByCost decides after the tap. No PriceManager counts as 0 coins.
void AppUIManager::CostGate(const OpenRequest& request, int cost) {
    const bool catalogue = request.form == OpenForm::Catalogue;
    const int coins = PriceManager::instance ? PriceManager::instance->coins() : 0;
    if (catalogue && coins < cost) {
        OpenNotEnoughCoins(CloseCall(request.record, false));
        return;
    }
    // The price is passed as ready text beside the localisation keys: a cost of 100 gives " 100
    // coins?" when the language table has no entry for the word.
    engine::UiEvent<>* back = nullptr;
    engine::UiEvent<>* ok = OpenDynamicPanel("Buy Item!", "Want to buy it", "Yes", 0, false, back,
                                             " " + std::to_string(cost) + " " + CoinsWord());
    if (ok) {
        // One dialog object serves each question, so its OK click is emptied first; otherwise a
        // handler left from an earlier slime could run beside this one.
        ok->RemoveAllListeners();
        // The tap comes long after this call, when the request may be gone, so the handler keeps
        // its own copy of the record.
        const PlimmoJson record = request.record;
        ok->AddListener([this, record] { CheckBoughtSuccessful(record); }, this);
    }
    if (catalogue && _ingamePanel) {
        _ingamePanel->ReInitButtons();
        _ingamePanel->DeHighlightButtons();
        _ingamePanel->HighlightMain(request.record);
    }
    // The slime was built before the question was asked, so declining has to go through
    // ClosePlimmo to tear it down and release the open lock.
    if (back) back->AddListener(CloseCall(request.record, false), this);
}

void AppUIManager::AdGate(const OpenRequest& request) {
    engine::Button* close = nullptr;
    engine::UiEvent<>* ok = OpenDynamicPanel(kAdTitle, kAdText, kAdOk, 0, false, "", nullptr, close);
    // WatchedAd and ReopenAdDialog receive no record and read this field, so it has to be set
    // before an ad can start.
    _adsJson = request.record;
    if (ok) {
        ok->RemoveAllListeners();
        // The single and community forms share RunAd. The catalogue form plays the ad itself
        // because it also has to refresh the in-game buttons and highlight this record after
        // WatchedAd.
        if (request.form != OpenForm::Catalogue) {
            ok->AddListener([this, close] { RunAd(ClickOf(close)); }, this);
        } else {
            const PlimmoJson record = request.record;
            ok->AddListener(
                [this, record, close] {
                    // The ad ends at an unknown later time. The Ref lets the callback notice that
                    // this object is gone, which a captured plain pointer could not.
                    engine::Ref<AppUIManager> self = this;
                    StoreAds::PlayRewarded(
                        world(),
                        [self, record] {
                            if (!self) return;
                            // WatchedAd closes the dialog once the slime is open, and only then.
                            self->WatchedAd();
                            if (auto* inGame = self->_ingamePanel.get()) {
                                inGame->ReInitButtons();
                                inGame->DeHighlightButtons();
                                inGame->HighlightMain(record);
                            }
                        },
                        ClickOf(close));
                },
                this);
        }
    }
    // ClickOf(close) invokes this same event, so cancelling the ad and tapping close take one
    // path: the slime is closed.
    if (close) close->onClick.AddListener(CloseCall(request.record, false), this);
}

// A watched ad leads to WatchedAd; `cancel` is handed on for the ad's other outcome. Both dialogs
// pass a click on their close button as `cancel`.
void AppUIManager::RunAd(Action cancel) {
    engine::Ref<AppUIManager> self = this;
    StoreAds::PlayRewarded(
        world(),
        [self] {
            if (self) self->WatchedAd();
        },
        std::move(cancel));
}

// Reports the watched ad for the id in _adsJson. When AddCustomAction does not answer that the
// slime is unlocked, or there is no PriceManager, the dialog is opened again in place of the
// slime.
void AppUIManager::WatchedAd() {
    const bool unlocked = PriceManager::instance && PriceManager::instance->AddCustomAction(_adsJson.ID);
    if (!unlocked) {
        ReopenAdDialog();
        return;
    }
    if (_dynamicPopUp) _dynamicPopUp->Close();
    OpenGameIfUnlocked();
}

// Together with RunAd and WatchedAd this forms a loop: dialog, ad, check, and the dialog again
// until the slime unlocks or the player closes it. The handlers are bound anew on each pass.
void AppUIManager::ReopenAdDialog() {
    engine::Button* close = nullptr;
    engine::UiEvent<>* ok = OpenDynamicPanel(kAdTitle, kAdText, kAdOk, 0, false, "", nullptr, close);
    if (ok) {
        ok->RemoveAllListeners();
        ok->AddListener([this, close] { RunAd(ClickOf(close)); }, this);
    }
    if (close)
        close->onClick.AddListener([this] { ClosePlimmo(_adsJson.ID, "", true, _adsJson.featured); }, this);
}

// BoughtElementByCost is the actual purchase. When it fails, the not-enough-coins panel opens with
// no close action and this function leaves the buy dialog as it is. When it succeeds, the dialog
// is closed, the slime becomes playable and the purchase is logged.
void AppUIManager::CheckBoughtSuccessful(const PlimmoJson& plimmoJson) {
    PriceManager* prices = PriceManager::instance;
    if (!prices || !prices->BoughtElementByCost(plimmoJson.ID)) {
        OpenNotEnoughCoins(nullptr);
        return;
    }
    // The dialog takes a frame to close: a second tap on its OK meanwhile buys nothing more.
    if (_dynamicPopUp && _dynamicPopUp->_okayButton) _dynamicPopUp->_okayButton->onClick.RemoveAllListeners();
    if (_dynamicPopUp) _dynamicPopUp->Close();
    OpenGameIfUnlocked();
    LogBoughtItem(plimmoJson.ID, prices->GetCostElement(plimmoJson.ID).cost);
}

void AppUIManager::OpenNotEnoughCoins(Action closeAction) {
    if (_watchAdPanel) _watchAdPanel->OpenPanel(std::move(closeAction), WatchAdPanel::OpenReason::Slime);
}

void AppUIManager::LogBoughtItem(const std::string& id, int cost) {
    // Analytics is optional: without the service or its product part the purchase still stands and
    // just goes unlogged.
    auto* analytics = world().Service<engine::AnalyticsServices>();
    if (analytics && analytics->product)
        analytics->product->LogEvent("bought_item", {{"item", id}, {"cost", static_cast<int64_t>(cost)}});
}

// ---- the generic dialog

engine::UiEvent<>* AppUIManager::OpenDynamicPanel(const std::string& title, const std::string& info,
                                                  const std::string& buttonName, float, bool primery) {
    // A null result means the scene has no dialog, so callers test it before adding listeners. The
    // object is activated before OpenPopUp in each of these overloads.
    if (!_dynamicPopUp) return nullptr;
    _dynamicPopUp->gameObject().SetActive(true);
    return _dynamicPopUp->OpenPopUp(title, info, buttonName, primery);
}

engine::UiEvent<>* AppUIManager::OpenDynamicPanel(const std::string& title, const std::string& info,
                                                  const std::string& buttonName, float, bool primery,
                                                  engine::GameObject*& BackEvent) {
    // Cleared before the early return, so without a dialog the caller reads null and not whatever
    // its variable held before.
    BackEvent = nullptr;
    if (!_dynamicPopUp) return nullptr;
    _dynamicPopUp->gameObject().SetActive(true);
    return _dynamicPopUp->OpenPopUp(title, info, buttonName, primery, BackEvent);
}

engine::UiEvent<>* AppUIManager::OpenDynamicPanel(const std::string& title, const std::string& info,
                                                  const std::string& buttonName, float, bool primery,
                                                  engine::UiEvent<>*& BackEvent,
                                                  const std::string& unlocalizedText) {
    // CostGate passes the price through this overload, as `unlocalizedText`.
    BackEvent = nullptr;
    if (!_dynamicPopUp) return nullptr;
    _dynamicPopUp->gameObject().SetActive(true);
    return _dynamicPopUp->OpenPopUp(title, info, buttonName, primery, BackEvent, unlocalizedText);
}

engine::UiEvent<>* AppUIManager::OpenDynamicPanel(const std::string& title, const std::string& info,
                                                  const std::string& buttonName, float, bool primery,
                                                  const std::string& cancel, Action secondary,
                                                  engine::Button*& BackEvent) {
    // The ad dialogs use this overload with an empty cancel text and no secondary action, and bind
    // their closing to the button they get back.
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

} // namespace plimmo
