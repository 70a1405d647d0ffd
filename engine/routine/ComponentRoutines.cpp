// The routine and delayed-call members of Component. They live in this module, not in engine/scene, so the
// scene layer has no coroutine code: a component reaches its World's scheduler, installed on first use.
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
RoutineScheduler* ExistingScheduler(const Component& c) {
    return dynamic_cast<RoutineScheduler*>(c.world().routineRunner());
}
} // namespace

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineScheduler::Of(world()).Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (RoutineScheduler* s = ExistingScheduler(*this)) s->StopRoutines(*this);
}

void Component::Invoke(std::string name, float seconds, std::function<void()> fn) {
    RoutineScheduler::Of(world()).Invoke(*this, std::move(name), seconds, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) {
    if (RoutineScheduler* s = ExistingScheduler(*this)) s->CancelInvoke(*this, &name);
}

void Component::CancelInvoke() {
    if (RoutineScheduler* s = ExistingScheduler(*this)) s->CancelInvoke(*this, nullptr);
}

bool Component::IsInvoking(const std::string& name) const {
    RoutineScheduler* s = ExistingScheduler(*this);
    return s && s->IsInvoking(*this, name);
}

} // namespace engine
