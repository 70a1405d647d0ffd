#pragma once
// Profile: the player's coin balance and, for every slime and every item, its price and lock state.
// A plain record, stored enciphered under "PlayerProfile" (StoredProfile) and owned in memory by
// PriceManager; the build's price list (DefaultProfile) is a Profile too. Copy it freely.
//
// A fresh record holds nothing: no coins, empty lists, no day recorded. A stored text is read over a
// copy of the build's price list, so a key missing from it keeps the price list's value.

#include "economy/CostElement.h"
#include "economy/CostItem.h"

#include <string>
#include <vector>

namespace plimmo {

struct Profile {
    int coins = 0;
    std::vector<CostElement> elements; // one per catalogue slime
    std::vector<CostItem> emojis;
    std::vector<CostItem> avatars;
    std::vector<CostItem> fingerActions;
    std::vector<CostItem> messages;
    // UTC short dates ("M/d/yyyy") of the last grant of each day offer; "" before the first.
    std::string lastDayOpenedPlimmo;
    std::string lastDayOpenedCoins;

    template <class V> void Fields(V& v) {
        v("coins", coins);
        v("elements", elements);
        v("emojis", emojis);
        v("avatars", avatars);
        v("fingerActions", fingerActions);
        v("messages", messages);
        v("lastDayOpenedPlimmo", lastDayOpenedPlimmo);
        v("lastDayOpenedCoins", lastDayOpenedCoins);
    }
};

} // namespace plimmo
