#pragma once
// RoutineScheduler: runs the routines and delayed calls of one World. It installs itself into the World
// on first use (RoutineScheduler::Of) and is owned by it from then on; the World calls it in the routine
// phase (5) and the end-of-frame phase (9) and tells it when an owner goes inactive or is destroyed.
// Components normally use it through Component::StartRoutine / Invoke and friends.
//
// Waits are kept in the order they began; each pass resumes, in that order, those whose wait is over
// among the waits that existed when the pass began, so a wait that begins during a pass ends at the
// earliest in the next frame.

#include "engine/routine/Routine.h"
#include "engine/scene/RoutineRunner.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

class RoutineScheduler final : public RoutineRunner {
public:
    explicit RoutineScheduler(World& world);
    ~RoutineScheduler() override;

    // The scheduler of world, installed on first use.
    static RoutineScheduler& Of(World& world);

    // Runs the routine up to its first wait. Refused (logged, empty handle) when the owner's object is not
    // active in hierarchy or the routine is empty; an empty handle also when it finished without waiting.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(detail::RoutineState& state);
    // Stops the owner's routines; its delayed calls stay.
    void StopRoutines(const Component& owner);

    void Invoke(Component& owner, std::string name, float seconds, std::function<void()> fn);
    // Cancels the owner's delayed calls of that name (all of the owner's when name is null).
    void CancelInvoke(const Component& owner, const std::string* name);
    bool IsInvoking(const Component& owner, const std::string& name) const;

    // How many routines run and delayed calls wait; for tests and diagnostics.
    int runningRoutineCount() const;
    int pendingInvokeCount() const;

    void ResumeDue() override;
    void ResumeEndOfFrame() override;
    void StopOwnedBy(const Component& owner) override;
    void StopAll() override;

    // Suspends a routine frame on a wait. Called by the awaiters only.
    void Suspend(detail::RoutineState& state, std::coroutine_handle<> frame, detail::WaitAwaiter& wait);

private:
    // One wait: a suspended routine frame, or a delayed call (no routine).
    struct Entry {
        std::shared_ptr<detail::RoutineState> routine;
        std::coroutine_handle<> frame;
        const Component* owner = nullptr;
        detail::WaitAwaiter::Kind kind = detail::WaitAwaiter::Kind::NextFrame;
        int frameBegan = 0;
        double deadline = 0;
        std::function<bool()> until;
        std::shared_ptr<detail::RoutineState> other;
        std::string name;
        std::function<void()> call;
        bool done = false;
    };
    void Resume(const std::shared_ptr<detail::RoutineState>& state, std::coroutine_handle<> frame);
    void Finish(detail::RoutineState& state);
    void RunPass(std::deque<Entry>& entries);
    bool IsOver(const Entry& e) const;
    // IsOver, with a throwing condition logged and its routine stopped.
    bool IsOverGuarded(Entry& e);
    bool Refuse(const Component& owner, const char* what) const;

    World& world_;
    std::vector<std::shared_ptr<detail::RoutineState>> running_;
    // Deques: a wait may begin (push_back) while a pass reads an earlier entry by reference.
    std::deque<Entry> waits_;
    std::deque<Entry> endOfFrame_;
};

} // namespace engine
