#include "engine/routine/Routine.h"

#include "engine/base/Log.h"
#include "engine/routine/RoutineScheduler.h"

#include <exception>
#include <string>

namespace engine::detail {

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(RoutineFrame frame) noexcept {
    // A child hands control back to its caller; the outermost frame returns to whoever resumed it.
    std::coroutine_handle<> caller = frame.promise().caller;
    return caller ? caller : std::noop_coroutine();
}

void RoutinePromise::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("a routine ended with an error: ") + e.what());
    } catch (...) {
        Log::Error("a routine ended with an error");
    }
}

bool WaitAwaiter::await_ready() const {
    switch (kind) {
    case Kind::Until:
        return !until || until();
    case Kind::Routine:
        return !other || !other->running;
    default:
        return false;
    }
}

void WaitAwaiter::await_suspend(RoutineFrame frame) {
    RoutineState& state = *frame.promise().state;
    state.scheduler->Suspend(state, frame, *this);
}

std::coroutine_handle<> ChildAwaiter::await_suspend(RoutineFrame caller) {
    RoutineFrame frame = child.frame_;
    frame.promise().state = caller.promise().state;
    frame.promise().caller = caller;
    // Symmetric transfer: the child runs now, inside the caller's resumption.
    return frame;
}

} // namespace engine::detail
