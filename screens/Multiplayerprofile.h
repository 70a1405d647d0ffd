#pragma once
// Multiplayerprofile: the multiplayer page's profile panel. A view on its scene object, owned by it;
// the screens only show and hide it for now.

#include "core/PlimmoView.h"

namespace plimmo {

class Multiplayerprofile : public PlimmoView {};

} // namespace plimmo
