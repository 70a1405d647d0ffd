#pragma once
// What a routine can wait for: `co_await engine::WaitSeconds{0.5f};`
// Every wait is checked in the routines phase of the frame (after Update), except WaitEndOfFrame, which
// resumes after rendering. Time and next-frame waits end in a later frame than the one they began in;
// WaitUntil and waits on a handle are checked from the next routines pass on.
//
//   NextFrame{}            the routines phase of the next frame (as does WaitSeconds{0})
//   WaitSeconds{s}         s seconds of game time (scaled; never ends while the time scale is 0)
//   WaitRealSeconds{s}     s seconds of real time, whatever the time scale
//   WaitEndOfFrame{}       the end of this frame, after the render hooks (read-back is valid)
//   WaitUntil{predicate}   until predicate() holds, checked once a frame; no wait if it holds already
//   co_await handle        until that routine ends (no wait if it is not running)
//   co_await Other()       Other() runs as a child on the same owner at once; the caller resumes when it ends
// An HTTP request is awaited as a WaitUntil over its handle: `co_await op.Completion();`
// (engine/http/HttpOperation.h).

#include <functional>

namespace engine {

struct NextFrame {};

struct WaitSeconds {
    float seconds = 0;
};

struct WaitRealSeconds {
    float seconds = 0;
};

struct WaitEndOfFrame {};

struct WaitUntil {
    std::function<bool()> condition;
};

} // namespace engine
