/*
 * Ties a component to the object that is constructing it and passes its later changes on to the
 * World. The constructor reads the owner from the slot AddComponent fills, so it must run inside
 * that call.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <cassert>

namespace engine {

Component::Component() : owner_(detail::ConstructingOwner()) {
    assert(owner_ && "components are made by GameObject::AddComponent");
}

Component::~Component() {
    // Normally the World stopped them before destroying; this covers a component freed another way.
    if (usesScheduler_ && owner_)
        if (RoutineRunner* runner = owner_->world().routineRunner()) runner->StopOwnedBy(*this);
}

Transform& Component::transform() const {
    return owner_->transform();
}

World& Component::world() const {
    return owner_->world();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before Sync, which receives only the component and not the new value.
    enabled_ = enabled;
    world().Sync(*this);
}

void Component::Destroy() {
    world().Destroy(*this);
}

} // namespace engine
