#pragma once
// What is stored before a catalogue slime opens (a home or strip card, the welcome slime): the in-game
// header offers neither sharing nor saving, and closing the slime returns home.

#include "core/StoreKeys.h"
#include "screens/detail/Prefs.h"

namespace plimmo::detail {

inline void StoreCatalogueOpenKeys(const Prefs& prefs) {
    prefs.SetInt(StoreKeys::CanShare, 0);
    prefs.SetInt(StoreKeys::CanSave, 0);
    prefs.SetInt(StoreKeys::Saved, static_cast<int>(SlimeSource::Catalogue));
}

} // namespace plimmo::detail
