/*
 * Both calls go through the shared record, so an empty handle reads false and stops nothing.
 */
#include "engine/routine/RoutineHandle.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/detail/RoutineState.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
    return state_ && state_->running;
}

void RoutineHandle::Stop() {
    if (IsRunning()) state_->scheduler->Stop(*state_);
}

} // namespace engine
