#pragma once
// The shared record of one started routine: its owner, its outermost coroutine frame and whether it still
// runs. Held by the scheduler while it runs, and by every RoutineHandle; the frames go when it ends.

#include <coroutine>
#include <memory>

namespace engine {

class Component;
class RoutineScheduler;

namespace detail {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    RoutineScheduler* scheduler = nullptr;
    const Component* owner = nullptr;
    // The outermost frame; child routines live inside it (each owned by its caller's frame).
    std::coroutine_handle<> root;
    bool running = true;
    // A frame of this routine is executing now: it cannot be destroyed until it suspends.
    bool resuming = false;
    bool stopRequested = false;
};

} // namespace detail
} // namespace engine
