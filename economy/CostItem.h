#pragma once
// CostItem: the price of one emoji, avatar, finger effect or canned room message in the player profile.
// A plain record in one of Profile's item lists; read and written with engine::json.
//
// Identifiers are the kind word ("emoji", "avatar", "message", "finger") and the item's 1-based
// position: the first emoji is "emoji1". Pickers build them from the item's index.

#include <string>
#include <utility>

namespace plimmo {

struct CostItem {
    std::string identifier;
    int cost = 0; // coins; 0 or less = free
    bool bought = false;

    CostItem() = default;
    CostItem(std::string identifier_, int cost_) : identifier(std::move(identifier_)), cost(cost_) {}

    template <class V> void Fields(V& v) {
        v("identifier", identifier);
        v("cost", cost);
        v("bought", bought);
    }
};

} // namespace plimmo
