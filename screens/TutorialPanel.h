#pragma once
// TutorialPanel: the tutorial pop-up of the creation wizard. A pop-up (one on screen at a time) on its
// scene object, owned by it; the UI root finds it by the object name "Tutorial Panel".

#include "core/PopUpPanel.h"

namespace plimmo {

class TutorialPanel : public PopUpPanel {};

} // namespace plimmo
