#pragma once
// CostElement: the price and lock state of one catalogue slime in the player profile.
// A plain record kept in Profile::elements; read and written with engine::json (the stored fields below,
// in this order). The two listener lists are not stored.
//
// Copies share the listener lists: every copy PriceManager hands out (GetCostElement, GetLockItems)
// raises and reaches the same listeners as the entry in the profile, so a slime card can subscribe
// through the copy it was given. A record made new or read from JSON has lists of its own, empty.
// Subscriptions are engine::Subscription tokens: keep them in the subscriber so they end with it.

#include "engine/base/Event.h"

#include <memory>
#include <string>

namespace plimmo {

struct CostElement {
    std::string identifier; // the catalogue slime's identifier; "" for an element that is no slime's
    int cost = 0;           // coins; 0 = not for sale
    int customAction = 0;   // rewarded ads that open it; 0 = none
    bool bought = false;    // paid with coins
    bool unlocked = false;  // open: its price paid (or free) and its ads watched
    int currentAction = 0;  // rewarded ads counted so far
    bool showInfo = false;  // carried along; nothing reads it

    // Raised with true after the slime was bought with coins.
    std::shared_ptr<engine::Event<bool>> OnUnlocked = std::make_shared<engine::Event<bool>>();
    // Raised with (ads watched, ads needed) after each counted ad.
    std::shared_ptr<engine::Event<int, int>> OnCustomAction = std::make_shared<engine::Event<int, int>>();

    template <class V> void Fields(V& v) {
        v("identifier", identifier);
        v("cost", cost);
        v("customAction", customAction);
        v("bought", bought);
        v("unlocked", unlocked);
        v("currentAction", currentAction);
        v("showInfo", showInfo);
    }
};

} // namespace plimmo
