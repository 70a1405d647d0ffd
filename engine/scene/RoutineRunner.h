#pragma once
// RoutineRunner: what the frame loop needs from the routine scheduler. The concrete scheduler lives in
// engine/routine (RoutineScheduler) and installs itself into a World on first use, so engine/scene never
// depends on the routine module. Owned by the World; destroyed after every object.

namespace engine {

class Component;

class RoutineRunner {
public:
    virtual ~RoutineRunner() = default;
    // Phase 5: resumes routines and runs delayed calls whose wait is over, in the order they began waiting.
    virtual void ResumeDue() = 0;
    // Phase 9: resumes routines waiting for the end of the frame.
    virtual void ResumeEndOfFrame() = 0;
    // Stops every routine and delayed call of the component (its object went inactive or it is destroyed).
    virtual void StopOwnedBy(const Component& owner) = 0;
    // Stops everything (World shutdown).
    virtual void StopAll() = 0;
};

} // namespace engine
