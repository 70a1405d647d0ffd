/*
 * Looks up a UI part's neighbours and the economy service afresh on each call and caches nothing.
 * The facade is a precondition, hence a reference; the other two lookups can give null, which
 * callers must check.
 */
#include "screens/AppUIPart.h"

#include "economy/PriceManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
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

PriceManager* AppUIPart::Prices() const {
    return world().Service<PriceManager>();
}

} // namespace plimmo
