/*
 * Drives routines and delayed calls from two queues of waits. Start runs a routine until it
 * suspends; Suspend then queues an entry, and a later RunPass finds that wait over and resumes the
 * frame, which may queue the next one. A delayed call is an entry without a routine in the same
 * queue as the timed waits. Every ending of a routine goes through Finish, which unlists the
 * record and destroys its frames. Outside StopAll, entries are only marked done, and the pass
 * erases them when it ends.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cassert>
#include <exception>

namespace engine {

namespace {
// Time waits compare sums of float steps with a deadline; this keeps 60 steps of 1/60 s from missing 1 s.
constexpr double kTimeSlack = 1e-5;
} // namespace

RoutineScheduler::RoutineScheduler(World& world) : world_(world) {}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineScheduler& RoutineScheduler::Of(World& world) {
    if (!world.routineRunner()) world.SetRoutineRunner(std::make_unique<RoutineScheduler>(world));
    // The World holds its runner by the base interface; this relies on the installed one being a
    // RoutineScheduler.
    auto* scheduler = dynamic_cast<RoutineScheduler*>(world.routineRunner());
    assert(scheduler && "the World's routine runner is a RoutineScheduler");
    return *scheduler;
}

// True means refused. An owner already marked destroyed is turned away like an inactive one, with
// the same message.
bool RoutineScheduler::Refuse(const Component& owner, const char* what) const {
    if (owner.gameObject().activeInHierarchy() && !owner.destroyed_) return false;
    Log::Error(std::string(what) + " not started: \"" + owner.gameObject().name() + "\" is inactive");
    return true;
}

// ---- routines

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (routine.empty()) {
        Log::Error("an empty routine cannot be started");
        return {};
    }
    if (Refuse(owner, "routine")) return {};
    auto state = std::make_shared<detail::RoutineState>();
    state->scheduler = this;
    state->owner = &owner;
    // From here on the frame belongs to the record: Finish destroys it through root.
    detail::RoutineFrame frame = routine.Release();
    frame.promise().state = state.get();
    state->root = frame;
    owner.usesScheduler_ = true;
    // Listed before the first resume, so a StopRoutines called from the routine's own body already
    // finds it.
    running_.push_back(state);
    Resume(state, frame);
    return state->running ? RoutineHandle(state) : RoutineHandle();
}

void RoutineScheduler::Resume(const std::shared_ptr<detail::RoutineState>& state,
                              std::coroutine_handle<> frame) {
    // While this is set, Stop only leaves a request, because the frame being executed cannot be
    // destroyed. The request is honoured below, once control is back from the frame.
    state->resuming = true;
    frame.resume();
    state->resuming = false;
    if (state->stopRequested || !state->root || state->root.done()) Finish(*state);
}

void RoutineScheduler::Stop(detail::RoutineState& state) {
    if (!state.running) return;
    // Cleared even when the stop is deferred: handles read "not running" at once, and Suspend
    // refuses a further wait.
    state.running = false;
    // A frame on the call stack cannot be destroyed: it ends at its next wait (or its end) instead.
    if (state.resuming) {
        state.stopRequested = true;
        return;
    }
    Finish(state);
}

void RoutineScheduler::Finish(detail::RoutineState& state) {
    // Hold the record: it may lose its last owner below, and destroying frames may call back in here.
    std::shared_ptr<detail::RoutineState> keep = state.shared_from_this();
    state.running = false;
    state.owner = nullptr;
    // Unlisted before the frames go, so code run by their destructors no longer finds this
    // routine. Root is likewise emptied before the destroy, so a nested Finish has no frame to
    // destroy twice.
    auto it = std::find(running_.begin(), running_.end(), keep);
    if (it != running_.end()) running_.erase(it);
    // The outermost frame owns the frames of the child routines it awaits.
    if (std::coroutine_handle<> root = std::exchange(state.root, {})) root.destroy();
}

void RoutineScheduler::StopRoutines(const Component& owner) {
    std::vector<std::shared_ptr<detail::RoutineState>> owned;
    // Collected first, because Stop can erase from running_, which would invalidate this loop's
    // iterators.
    for (const auto& s : running_)
        if (s->owner == &owner) owned.push_back(s);
    for (const auto& s : owned)
        Stop(*s);
}

void RoutineScheduler::Suspend(detail::RoutineState& state, std::coroutine_handle<> frame,
                               detail::WaitAwaiter& wait) {
    // A stopped routine suspends once more and is then destroyed by Resume; it must not wait again.
    if (state.stopRequested || !state.running) return;
    const Time& time = world_.time();
    Entry e;
    // The entry shares the record, so a pass can still read its running flag after the routine was
    // stopped.
    e.routine = state.shared_from_this();
    e.frame = frame;
    e.owner = state.owner;
    e.kind = wait.kind;
    e.frameBegan = time.frameCount();
    using Kind = detail::WaitAwaiter::Kind;
    switch (wait.kind) {
    case Kind::GameSeconds:
        // A wait of 0.5 s begun at game time 10.0 gets the deadline 10.5.
        e.deadline = time.timeAsDouble() + wait.seconds;
        break;
    case Kind::RealSeconds:
        e.deadline = time.realtimeSinceStartupAsDouble() + wait.seconds;
        break;
    case Kind::Until:
        e.until = std::move(wait.until);
        break;
    case Kind::Routine:
        e.other = std::move(wait.other);
        break;
    // NextFrame needs only frameBegan, and EndOfFrame is decided by the queue it goes into.
    default:
        break;
    }
    (wait.kind == Kind::EndOfFrame ? endOfFrame_ : waits_).push_back(std::move(e));
}

// ---- delayed calls

void RoutineScheduler::Invoke(Component& owner, std::string name, float seconds, std::function<void()> fn) {
    if (!fn) {
        Log::Error("delayed call \"" + name + "\" has nothing to call");
        return;
    }
    if (Refuse(owner, "delayed call")) return;
    const Time& time = world_.time();
    Entry e;
    e.owner = &owner;
    e.kind = detail::WaitAwaiter::Kind::GameSeconds;
    e.frameBegan = time.frameCount();
    // A negative delay counts as 0. Even then the call waits for a later frame, since IsOver also
    // compares frameBegan.
    e.deadline = time.timeAsDouble() + std::max(seconds, 0.0f);
    e.name = std::move(name);
    e.call = std::move(fn);
    // Without this flag the component's destructor would not ask for its pending calls to be
    // cancelled.
    owner.usesScheduler_ = true;
    waits_.push_back(std::move(e));
}

void RoutineScheduler::CancelInvoke(const Component& owner, const std::string* name) {
    // Marked rather than erased: a delayed call may cancel others in the middle of a pass, which
    // walks this queue by index. Entries with a routine are skipped, so waits of the owner's
    // routines stay.
    for (Entry& e : waits_)
        if (!e.done && !e.routine && e.owner == &owner && (!name || e.name == *name)) e.done = true;
}

bool RoutineScheduler::IsInvoking(const Component& owner, const std::string& name) const {
    // A call that is executing is already marked done, so it does not see itself as pending unless
    // it was invoked again.
    return std::any_of(waits_.begin(), waits_.end(), [&](const Entry& e) {
        return !e.done && !e.routine && e.owner == &owner && e.name == name;
    });
}

// ---- passes

bool RoutineScheduler::IsOver(const Entry& e) const {
    const Time& time = world_.time();
    using Kind = detail::WaitAwaiter::Kind;
    // A timed wait begun in frame 7 cannot end before frame 8, even if its deadline has already
    // been reached.
    bool laterFrame = time.frameCount() > e.frameBegan;
    switch (e.kind) {
    case Kind::NextFrame:
        return laterFrame;
    case Kind::GameSeconds:
        // With a deadline of 2.0, a clock at 1.999995 passes, because adding the slack gives
        // 2.000005.
        return laterFrame && time.timeAsDouble() + kTimeSlack >= e.deadline;
    case Kind::RealSeconds:
        return laterFrame && time.realtimeSinceStartupAsDouble() + kTimeSlack >= e.deadline;
    case Kind::EndOfFrame:
        return true;
    case Kind::Until:
        return !e.until || e.until();
    case Kind::Routine:
        // Stop clears running too, so the waiter goes on whether the other routine ended by itself
        // or was stopped.
        return !e.other || !e.other->running;
    }
    return true;
}

bool RoutineScheduler::IsOverGuarded(Entry& e) {
    try {
        return IsOver(e);
    } catch (const std::exception& ex) {
        Log::Error(std::string("a routine's wait condition failed: ") + ex.what());
    } catch (...) {
        Log::Error("a routine's wait condition failed");
    }
    // A wait that cannot be decided ends its routine.
    e.done = true;
    if (e.routine) Stop(*e.routine);
    return false;
}

void RoutineScheduler::RunPass(std::deque<Entry>& entries) {
    // Only the waits that existed when the pass began; waits begun now are for a later pass.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries[i];
        if (e.done) continue;
        // This test must come before any use of e.frame: the frames of a stopped routine may
        // already be destroyed, and the handle would dangle.
        if (e.routine && !e.routine->running) {
            e.done = true;
            continue;
        }
        if (!IsOverGuarded(e) || e.done) continue;
        // Marked before the code runs, so a CancelInvoke or IsInvoking made from inside the call
        // passes over this entry.
        e.done = true;
        if (e.routine) {
            std::shared_ptr<detail::RoutineState> state = std::move(e.routine);
            Resume(state, e.frame);
            continue;
        }
        // Moved to a local, so the callable and what it captured are released after this call, not
        // at the end of the pass.
        std::function<void()> call = std::move(e.call);
        try {
            call();
        } catch (const std::exception& ex) {
            Log::Error("delayed call \"" + entries[i].name + "\" failed: " + ex.what());
        } catch (...) {
            Log::Error("delayed call \"" + entries[i].name + "\" failed");
        }
    }
    // Entries added during the pass sit behind the first count ones and are not done, so they
    // survive. With 3 entries at the start, a new one gets index 3 and is first looked at in the
    // next pass.
    std::erase_if(entries, [](const Entry& e) { return e.done; });
}

void RoutineScheduler::ResumeDue() {
    RunPass(waits_);
}

void RoutineScheduler::ResumeEndOfFrame() {
    RunPass(endOfFrame_);
}

void RoutineScheduler::StopOwnedBy(const Component& owner) {
    StopRoutines(owner);
    CancelInvoke(owner, nullptr);
}

void RoutineScheduler::StopAll() {
    // Takes the last one anew each time instead of iterating, because destroying frames may call
    // back and change the list.
    while (!running_.empty()) {
        std::shared_ptr<detail::RoutineState> s = running_.back();
        s->running = false;
        Finish(*s);
    }
    waits_.clear();
    endOfFrame_.clear();
}

int RoutineScheduler::runningRoutineCount() const {
    return static_cast<int>(running_.size());
}

int RoutineScheduler::pendingInvokeCount() const {
    // Only waits_ is counted, as Invoke never puts a call into endOfFrame_.
    return static_cast<int>(
        std::count_if(waits_.begin(), waits_.end(), [](const Entry& e) { return !e.done && !e.routine; }));
}

} // namespace engine
