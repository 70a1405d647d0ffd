#pragma once
// Routine: the return type of a resumable routine, a C++20 coroutine owned by a component.
//
//   engine::Routine Blink() {                 // a member of a Component
//       while (true) {
//           eye_->SetActive(false);
//           co_await engine::WaitSeconds{0.1f};
//           eye_->SetActive(true);
//           co_await engine::WaitSeconds{3};
//       }
//   }
//   void Start() override { blink_ = StartRoutine(Blink()); }
//
// A Routine value does nothing until it is started (Component::StartRoutine) or awaited by another
// routine (`co_await Child();`, which runs the child at once on the same owner). Starting runs it
// synchronously up to its first wait. It stops - its frames destroyed, never resumed - when it ends, when
// stopped through its handle or StopAllRoutines, and when its owner's object becomes inactive in
// hierarchy or is destroyed; disabling only the component does not stop it. Because a routine never
// outlives its owner, its locals and `this` stay valid while it runs. The waits are in Waits.h.
// A Routine that is never started frees its frame when it goes out of scope. Move-only.

#include "engine/routine/RoutineHandle.h"
#include "engine/routine/Waits.h"
#include "engine/routine/detail/RoutineState.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Routine;

namespace detail {
struct RoutinePromise;
using RoutineFrame = std::coroutine_handle<RoutinePromise>;

// Suspends the frame on a wait; defined by the scheduler.
struct WaitAwaiter {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until, Routine };
    Kind kind;
    double seconds = 0;
    std::function<bool()> until;
    std::shared_ptr<RoutineState> other;

    explicit WaitAwaiter(Kind k, double s = 0) : kind(k), seconds(s) {}
    explicit WaitAwaiter(std::function<bool()> u) : kind(Kind::Until), until(std::move(u)) {}
    explicit WaitAwaiter(std::shared_ptr<RoutineState> o) : kind(Kind::Routine), other(std::move(o)) {}

    bool await_ready() const;
    void await_suspend(RoutineFrame frame);
    void await_resume() const {}
};

struct ChildAwaiter;

struct RoutinePromise {
    RoutineState* state = nullptr;
    // The frame awaiting this one as a child; resumed when this one ends.
    std::coroutine_handle<> caller;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(RoutineFrame frame) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    WaitAwaiter await_transform(NextFrame) { return WaitAwaiter(WaitAwaiter::Kind::NextFrame); }
    WaitAwaiter await_transform(WaitSeconds w) {
        return WaitAwaiter(WaitAwaiter::Kind::GameSeconds, w.seconds);
    }
    WaitAwaiter await_transform(WaitRealSeconds w) {
        return WaitAwaiter(WaitAwaiter::Kind::RealSeconds, w.seconds);
    }
    WaitAwaiter await_transform(WaitEndOfFrame) { return WaitAwaiter(WaitAwaiter::Kind::EndOfFrame); }
    WaitAwaiter await_transform(WaitUntil w) { return WaitAwaiter(std::move(w.condition)); }
    WaitAwaiter await_transform(const RoutineHandle& h) { return WaitAwaiter(h.state()); }
    ChildAwaiter await_transform(Routine&& child);
};
} // namespace detail

class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            frame_ = std::exchange(other.frame_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool empty() const { return !frame_; }
    // Hands the frame over (to the scheduler or to an awaiting routine).
    detail::RoutineFrame Release() { return std::exchange(frame_, {}); }

private:
    friend struct detail::RoutinePromise;
    friend struct detail::ChildAwaiter;
    explicit Routine(detail::RoutineFrame frame) : frame_(frame) {}
    void Reset() {
        if (frame_) std::exchange(frame_, {}).destroy();
    }

    detail::RoutineFrame frame_;
};

namespace detail {
// Runs a child routine inside its caller: the caller's frame owns the child's through this awaiter.
struct ChildAwaiter {
    Routine child;

    bool await_ready() const { return child.empty(); }
    std::coroutine_handle<> await_suspend(RoutineFrame caller);
    void await_resume() const {}
};

inline Routine RoutinePromise::get_return_object() {
    return Routine(RoutineFrame::from_promise(*this));
}
inline ChildAwaiter RoutinePromise::await_transform(Routine&& child) {
    return ChildAwaiter{std::move(child)};
}
} // namespace detail

} // namespace engine
