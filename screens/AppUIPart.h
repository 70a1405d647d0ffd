#pragma once
// AppUIPart: the base of the UI root's three components, one concern each:
//   ScreenNavigator   moving between the main screens, the header modes, the tab buttons
//   SlimeSession      opening and closing a slime: the fades, the coin and ad gates
//   StartUpSequence   the start-up sequence, the landing, the welcome slime
// Each lives on the UI root's object beside AppUIManager and is added with it by the scene builder.
// The facade forwards the UI root's operations to them; they read the scene's references (screens,
// header, fade image) from the facade, and call each other's operations through it as any other
// element does. No part keeps a pointer to another across frames.

#include "core/PlimmoElement.h"

namespace plimmo {

class AppUIManager;
class PriceManager;
class ScreenNavigator;

class AppUIPart : public PlimmoElement {
protected:
    // The facade on the same object; the scene builder adds the parts only beside it.
    AppUIManager& ui() const;
    // The navigator on the same object, for the two steps that are no operation of the UI root's own
    // (recording the screen to return to, and returning there); none when the scene lacks it.
    ScreenNavigator* navigator() const;
    // The economy service; none in a scene without one.
    PriceManager* Prices() const;
};

} // namespace plimmo
