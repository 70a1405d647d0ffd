/*
 * Binds the shop's rewarded-ad button one frame after set-up begins and writes the coin balance.
 */
#include "screens/ShopPanel.h"

#include "economy/ads/StoreAds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace plimmo {

engine::Routine ShopPanel::Init() {
    co_await engine::NextFrame{};
    BindAdButton();
}

void ShopPanel::BindAdButton() {
    // The ad button is known by its place alone: a button appended after it would take over the
    // ad.
    if (storeButtons.empty() || !storeButtons.back()) return;
    // A second start-up keeps one listener.
    storeButtons.back()->onClick.RemoveAllListeners();
    storeButtons.back()->onClick.AddListener([this] { StoreAds::PlayRewardedForCoins(world()); }, this);
}

void ShopPanel::SetText(int coins) {
    if (text) text->SetText(std::to_string(coins));
}

} // namespace plimmo
