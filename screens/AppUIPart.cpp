#include "screens/AppUIPart.h"

#include "engine/scene/GameObject.h"
#include "screens/AppUIManager.h"
#include "screens/ScreenNavigator.h"

#include <cassert>

namespace plimmo {

AppUIManager& AppUIPart::ui() const {
    AppUIManager* facade = gameObject().GetComponent<AppUIManager>();
    assert(facade && "a part of the UI root lives beside AppUIManager");
    return *facade;
}

ScreenNavigator* AppUIPart::navigator() const {
    return gameObject().GetComponent<ScreenNavigator>();
}

} // namespace plimmo
