#pragma once
// AnimationClip: a named motion of a given length. Its tracks are curves, each driving one channel of one
// property ("localPosition.x", "alpha") of one object below the animated one, found by a child path
// relative to it ("" is the animated object itself, "Panel/Icon" walks direct children). Its events are
// actions run when the playhead passes their time.
// A clip is plain data and is usually shared (std::shared_ptr<const AnimationClip>) by every Animation or
// Animator state that plays it; the animated objects are found anew each time playback starts.
// ClipBuilder makes clips by code; Animation plays them by name; Animator plays them as states.

#include "engine/anim/AnimationCurve.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// What a clip does once its playhead reaches its length.
enum class ClipWrapMode {
    Once,         // stop, leaving the last pose
    Loop,         // start again from 0
    PingPong,     // run back to 0, then forward again, for ever
    ClampForever, // hold the last pose and keep "playing"
};

struct AnimationTrack {
    // Child path from the animated object; "" is the animated object itself.
    std::string path;
    // A registered property, with its channel when it has channels: "localScale.x", "color.a", "alpha".
    std::string property;
    // Which component of the property's type on the target, in component order (0 = the first).
    int componentIndex = 0;
    AnimationCurve curve;
};

struct AnimationEvent {
    // Seconds into the clip, 0 to its length.
    float time = 0;
    std::string name;
    // Runs with the animated object (the one whose Animation or Animator plays the clip).
    std::function<void(GameObject& animated)> action;
};

class AnimationClip {
public:
    AnimationClip() = default;
    // length in seconds; below 0 reads as 0.
    AnimationClip(std::string name, float length, ClipWrapMode wrapMode = ClipWrapMode::Once);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    ClipWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(ClipWrapMode mode) { wrapMode_ = mode; }

    void AddTrack(AnimationTrack track) { tracks_.push_back(std::move(track)); }
    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    // Kept in time order; events at the same time run in the order they were added.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return events_; }

    // The time in the clip for a playhead that has run `elapsed` seconds since it started, by the wrap
    // mode: 0 to length.
    float WrapTime(double elapsed) const;

private:
    std::string name_;
    float length_ = 0;
    ClipWrapMode wrapMode_ = ClipWrapMode::Once;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

} // namespace engine
