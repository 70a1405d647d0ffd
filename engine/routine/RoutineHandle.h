#pragma once
// RoutineHandle: the caller's view of a started routine. A cheap copyable value; copies refer to the same
// routine. Empty (default-made, or the routine finished before its first wait) reads as not running.
// It never keeps the routine or its owner alive, and stays safe after both are gone.

#include <memory>

namespace engine {

namespace detail {
struct RoutineState;
}

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

    bool empty() const { return !state_; }
    // Started and not yet finished or stopped.
    bool IsRunning() const;
    // Stops the routine: its frames are destroyed and it never resumes. A routine stopping itself runs
    // on to its next wait, then ends. Harmless when not running.
    void Stop();

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.state_ == b.state_; }

    const std::shared_ptr<detail::RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<detail::RoutineState> state_;
};

} // namespace engine
