#pragma once
// CoinOfTheDay: the coins-of-the-day pop-up. A pop-up on its scene object, owned by it; the UI root
// finds it by the object name "DailyBonus" and hides it at start-up.

#include "core/PopUpPanel.h"

namespace plimmo {

class CoinOfTheDay : public PopUpPanel {};

} // namespace plimmo
