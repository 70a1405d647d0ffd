/*
 * Plays a clip on an object: Bind resolves the tracks into bindings once, at construction, then
 * Advance moves the playhead and Sample writes the pose. Advance runs no event action itself; it
 * hands back pointers, and the caller decides when to act on them. elapsed_ grows unwrapped:
 * time() folds it into the clip for the pose, while CollectEvents uses the unwrapped range to tell
 * one cycle from the next.
 */
#include "engine/anim/detail/ClipPlayback.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine::detail {

namespace {

// A stalled loop must not walk thousands of cycles to find the events it skipped.
constexpr double kMaxEventCycles = 64;

bool Repeats(ClipWrapMode mode) {
    return mode == ClipWrapMode::Loop || mode == ClipWrapMode::PingPong;
}

std::string Describe(const GameObject& animated, const std::string& path) {
    return path.empty() ? animated.name() : animated.name() + "/" + path;
}

} // namespace

ClipPlayback::ClipPlayback(std::shared_ptr<const AnimationClip> clip, GameObject& animated,
                           const AnimatedProperties& properties)
    : clip_(std::move(clip)) {
    // clip_ must be set before Bind and stay for the life of the playback, since the bindings keep
    // raw pointers to its curves.
    assert(clip_);
    Bind(animated, properties);
}

void ClipPlayback::Bind(GameObject& animated, const AnimatedProperties& properties) {
    std::vector<std::string_view> missing; // one line per missing child, not per track of it
    for (const AnimationTrack& track : clip_->tracks()) {
        // Targets are looked up just this once, so a child added or renamed later is not picked
        // up.
        GameObject* target = track.path.empty() ? &animated : animated.Find(track.path);
        if (!target) {
            if (std::find(missing.begin(), missing.end(), track.path) != missing.end()) continue;
            missing.push_back(track.path);
            Log::Warning("animation clip \"" + clip_->name() + "\" on \"" + animated.name() +
                         "\": no child \"" + track.path + "\" to animate");
            continue;
        }
        const AnimatedProperties::Channel channel = properties.Resolve(track.property);
        if (!channel.property) {
            Log::Error("animation clip \"" + clip_->name() + "\": no animated property \"" + track.property +
                       "\"; register it with AnimatedProperties");
            continue;
        }
        // Tracks of one property on one target and component share a binding, so the x, y and z of
        // a position reach the property in a single apply call.
        Binding* b = BindingFor(*target, channel.property, track.componentIndex);
        if (!b) {
            bindings_.push_back({Ref<GameObject>(*target), Describe(animated, track.path), channel.property,
                                 track.componentIndex});
            // Taken after the push_back, which may move the earlier bindings.
            b = &bindings_.back();
        }
        b->channels.emplace_back(channel.channel, &track.curve);
    }
}

ClipPlayback::Binding* ClipPlayback::BindingFor(GameObject& target, const AnimatedProperty* property,
                                                int componentIndex) {
    for (Binding& b : bindings_)
        if (b.target == &target && b.property == property && b.componentIndex == componentIndex) return &b;
    return nullptr;
}

float ClipPlayback::time() const {
    // Within the slack the playhead counts as at the end, so the last pose is the exact final one:
    // at 0.199995 s of a 0.2 s clip this gives 0.2.
    if (ended()) return clip_->length();
    return clip_->WrapTime(elapsed_);
}

bool ClipPlayback::ended() const {
    return clip_->wrapMode() == ClipWrapMode::Once && elapsed_ >= clip_->length() - kEndSlack;
}

void ClipPlayback::Advance(double seconds, std::vector<const AnimationEvent*>& passed) {
    const double from = elapsed_;
    // A negative step counts as zero, so only Seek can move the playhead back.
    elapsed_ += seconds > 0 ? seconds : 0;
    // The first call includes its starting point, even with a zero step. Later calls leave it out,
    // because the call before already covered it.
    CollectEvents(from, elapsed_, !advanced_, passed);
    advanced_ = true;
}

void ClipPlayback::Sample() {
    const float t = time();
    for (Binding& b : bindings_) {
        GameObject* target = b.target.get();
        if (!target) continue; // destroyed while playing: nothing left to move
        AnimatedValue value;
        for (const auto& [channel, curve] : b.channels) {
            // If two tracks drive the same channel, the later one in the clip wins.
            value.values[channel] = curve->Evaluate(t);
            value.animated[channel] = true;
        }
        // apply comes first in the condition so that it still runs after the warning was logged;
        // the flag silences only the log.
        if (!b.property->apply(*target, b.componentIndex, value) && !b.reported) {
            b.reported = true;
            Log::Warning("animation clip \"" + clip_->name() + "\" on \"" + b.targetName +
                         "\": the object has no component for \"" + b.property->name + "\"");
        }
    }
}

void ClipPlayback::CollectEvents(double from, double to, bool includeFrom,
                                 std::vector<const AnimationEvent*>& out) const {
    const std::vector<AnimationEvent>& events = clip_->events();
    if (events.empty()) return;
    const double length = clip_->length();
    // The range is open at the start and closed at the end. With steps 0 to 0.1 and 0.1 to 0.2, an
    // event at 0.1 passes in the first step only.
    auto within = [&](double t) { return (t > from || (includeFrom && t >= from)) && t <= to; };
    // A clip without length has no cycles to divide by, so its events all pass on the first move,
    // whatever their times.
    if (!(length > 0)) {
        if (includeFrom)
            for (const AnimationEvent& e : events)
                out.push_back(&e);
        return;
    }
    if (!Repeats(clip_->wrapMode())) {
        // ended() already holds within the slack, so the range is stretched to let an event at the
        // very end pass.
        if (to >= length - kEndSlack) to = std::max(to, length);
        for (const AnimationEvent& e : events)
            if (within(e.time)) out.push_back(&e);
        return;
    }
    const double last = std::floor(to / length);
    // For a 2 s clip moving from 3.5 to 4.5, cycles 1 and 2 are walked. After a very long step
    // only the last 64 cycles and the current one count, and events of earlier cycles are dropped.
    const double first = std::max(std::floor(from / length), last - kMaxEventCycles);
    const bool pingPong = clip_->wrapMode() == ClipWrapMode::PingPong;
    for (double cycle = first; cycle <= last; ++cycle) {
        const bool backwards = pingPong && std::fmod(cycle, 2.0) != 0;
        for (size_t i = 0; i < events.size(); ++i) {
            // Odd ping-pong cycles run the list from its end to keep events in playing order. In a
            // 2 s clip, an event at 0.3 falls at 2 + (2 - 0.3) = 3.7 in cycle 1.
            const AnimationEvent& e = events[backwards ? events.size() - 1 - i : i];
            const double t = cycle * length + (backwards ? length - e.time : e.time);
            if (within(t)) out.push_back(&e);
        }
    }
}

} // namespace engine::detail
