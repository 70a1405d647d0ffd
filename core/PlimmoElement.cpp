/*
 * Looks the app root up through the component's own world.
 */
#include "core/PlimmoElement.h"

#include "core/PlimmoApp.h"
#include "engine/scene/World.h"

namespace plimmo {

PlimmoApp* PlimmoElement::app() const {
    return world().FindObjectOfType<PlimmoApp>();
}

} // namespace plimmo
