#pragma once
// PlimmoOfTheDayPanel: the slime-of-the-day pop-up. A pop-up on its scene object, owned by it; the UI
// root finds it by the object name "PlimmoOfTheDay" and hides it at start-up.

#include "core/PopUpPanel.h"

namespace plimmo {

class PlimmoOfTheDayPanel : public PopUpPanel {};

} // namespace plimmo
