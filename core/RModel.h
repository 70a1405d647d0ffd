#pragma once
// RModel: the app's data model (catalogue, the player's slime lists, the slime under creation, usage
// statistics). Only what start-up reads is here so far.

#include "core/PlimmoModel.h"

namespace plimmo {

class RModel : public PlimmoModel {
public:
    // Ask the backend for the featured items at start-up.
    bool featuredCategory = true;

    // A slime is open and being played (set while the in-game screen shows one).
    bool GetIsInGame() const { return isInGame; }
    void SetIsInGame(bool inGame) { isInGame = inGame; }

private:
    bool isInGame = false;
};

} // namespace plimmo
