/*
 * Fills one pop-up for three cases of missing coins by swapping text keys and button listeners at
 * each opening. The slime and item cases send both buttons through the close action. In the game
 * case one button only hides the pop-up, and the other plays an ad whose reward callback adds the
 * coins and then runs the close action.
 */
#include "screens/WatchAdPanel.h"

#include "core/LocalizedText.h"
#include "economy/PriceManager.h"
#include "economy/ads/StoreAds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

namespace plimmo {

void WatchAdPanel::OpenPanel(std::function<void()> action, OpenReason reason) {
    gameObject().SetActive(true);
    // Listeners add up, so without this a tap would also run those of earlier openings.
    if (closeButton) closeButton->onClick.RemoveAllListeners();
    if (watchAdButton) watchAdButton->onClick.RemoveAllListeners();
    closeAction = std::move(action);

    const bool game = reason == OpenReason::Game;
    SetKey(title, reason == OpenReason::Slime  ? "NotEnoughTitle"
                  : reason == OpenReason::Item ? "NotEnoughTitleItem"
                                               : "NotEnoughTitleGame");
    SetKey(description, game ? "NotEnoughGame" : "NotEnoughItem");
    SetKey(closeText, game ? "WatchAd" : "CloseC");
    if (watchAdButton) {
        if (game)
            watchAdButton->onClick.AddListener([this] { WatchAd(); }, this);
        else
            watchAdButton->onClick.AddListener([this] { CloseThis(); }, this);
    }
    if (closeButton) {
        if (game)
            closeButton->onClick.AddListener([this] { Close(); }, this);
        else
            closeButton->onClick.AddListener([this] { CloseThis(); }, this);
    }
}

void WatchAdPanel::CloseThis() {
    // The action runs while the pop-up is still active; hiding comes after it.
    if (closeAction) closeAction();
    Close();
}

void WatchAdPanel::Close() {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

bool WatchAdPanel::shown() const {
    return gameObject().activeInHierarchy();
}

void WatchAdPanel::WatchAd() {
    // The ad's callback can come after the panel is destroyed; the Ref then tests false, where a
    // plain pointer would dangle.
    engine::Ref<WatchAdPanel> self = this;
    StoreAds::PlayRewarded(
        world(),
        [self] {
            if (!self) return;
            if (auto* prices = self->world().Service<PriceManager>()) prices->AddCoins(kAdCoins);
            self->CloseThis();
        },
        nullptr);
}

void WatchAdPanel::SetKey(const engine::Ref<LocalizedText>& label, const char* key) {
    if (!label) return;
    label->key = key;
    // The label is refreshed after its key changes, so the order of these two lines matters.
    label->LocalizeText();
}

} // namespace plimmo
