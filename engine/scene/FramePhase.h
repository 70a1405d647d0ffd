#pragma once
// The phases of a frame that other modules fill in with hooks (World::AddFrameHook).
// World::RunFrame runs, in order:
//   1 Input        platform events become input state
//   2 UIEvents     the event system delivers pointer events
//   3 (Start calls)   4 (Update)   5 (routines and delayed calls whose wait is over)
//   6 Physics      the soft-body solver steps
//   7 (LateUpdate)
//   8 Render       layout, then rendering
//   9 EndOfFrame   read-back hooks, then end-of-frame waits of routines
//  10 (deferred destroys, then a pending scene load)

namespace engine {

enum class FramePhase { Input, UIEvents, Physics, Render, EndOfFrame };

} // namespace engine
