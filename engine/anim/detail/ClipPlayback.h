#pragma once
// ClipPlayback: one run of a clip on one animated object, shared by Animation and Animator. Made when
// playback starts: it finds each track's target below the animated object and its property, logs once
// what reaches nothing, and from then on moves a playhead and writes the pose. Owned by the component that
// plays it, which holds it by shared_ptr and keeps a copy while it samples, because an event or a property
// writer may stop or replace the playback in the middle.

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::detail {

class ClipPlayback {
public:
    // Float frame times sum to a hair under a clip's length; that hair does not hold a clip for a frame.
    static constexpr double kEndSlack = 1e-5;

    ClipPlayback(std::shared_ptr<const AnimationClip> clip, GameObject& animated,
                 const AnimatedProperties& properties);

    const AnimationClip& clip() const { return *clip_; }
    const std::shared_ptr<const AnimationClip>& sharedClip() const { return clip_; }
    // Seconds the playhead has run since the start, not wrapped.
    double elapsed() const { return elapsed_; }
    // The playhead's time in the clip, 0 to its length.
    float time() const;
    // A Once clip whose playhead reached its length.
    bool ended() const;

    // Puts the playhead at `elapsed` seconds from the start; no events run.
    void Seek(double elapsed) { elapsed_ = elapsed > 0 ? elapsed : 0; }
    // Moves the playhead on; the events it passes are appended to `passed` in the order they happen.
    // The first move after the start includes the events at time 0.
    void Advance(double seconds, std::vector<const AnimationEvent*>& passed);
    // Writes the pose at the playhead into the targets.
    void Sample();

private:
    struct Binding {
        Ref<GameObject> target;
        std::string targetName; // for the log
        const AnimatedProperty* property = nullptr;
        int componentIndex = 0;
        std::vector<std::pair<int, const AnimationCurve*>> channels;
        bool reported = false;
    };

    void Bind(GameObject& animated, const AnimatedProperties& properties);
    Binding* BindingFor(GameObject& target, const AnimatedProperty* property, int componentIndex);
    void CollectEvents(double from, double to, bool includeFrom,
                       std::vector<const AnimationEvent*>& out) const;

    std::shared_ptr<const AnimationClip> clip_;
    std::vector<Binding> bindings_;
    double elapsed_ = 0;
    bool advanced_ = false;
};

} // namespace engine::detail
