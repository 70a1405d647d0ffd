/*
 * Turns chained calls into an AnimationClip. Wrap mode and events go straight into clip_, while
 * curves gather in tracks_ until Build copies both into a finished clip. The From-To calls split a
 * property into channels where needed, fetch the curve of a channel through CurveOf and put two
 * keys on it with AddSpan. Ease and Span set state that AddSpan reads, so they shape the calls
 * after them and leave earlier keys alone.
 */
#include "engine/anim/ClipBuilder.h"

#include <algorithm>

namespace engine {

namespace {

// Matches the time exactly, so spans chain when both calls pass the same float for the shared
// moment. A boundary computed another way can differ in its last bit and find nothing. The result
// points into the curve's keys: read it before adding a key.
const Keyframe* KeyAt(const AnimationCurve& curve, float time) {
    for (const Keyframe& k : curve.keys())
        if (k.time == time) return &k;
    return nullptr;
}

std::string ChannelName(std::string_view property, const char* channel) {
    std::string name(property);
    name += '.';
    name += channel;
    return name;
}

} // namespace

// spanEnd_ reads the length back from clip_, which works because clip_ is declared first and so is
// initialised first.
ClipBuilder::ClipBuilder(std::string name, float length)
    : clip_(std::move(name), length), spanEnd_(clip_.length()) {}

ClipBuilder& ClipBuilder::Wrap(ClipWrapMode mode) {
    clip_.SetWrapMode(mode);
    return *this;
}

ClipBuilder& ClipBuilder::Ease(ClipEase ease) {
    ease_ = ease;
    return *this;
}

ClipBuilder& ClipBuilder::Span(float start, float end) {
    spanStart_ = std::clamp(start, 0.0f, clip_.length());
    // The end is held at or after the clamped start, so the duration is never negative. In a 1.5 s
    // clip, Span(1.2, 0.5) becomes 1.2 to 1.2.
    spanEnd_ = std::clamp(end, spanStart_, clip_.length());
    return *this;
}

// The reference points into tracks_, and the next new channel may move the vector's elements.
// Finish with one curve before asking for another, as the callers here do.
AnimationCurve& ClipBuilder::CurveOf(std::string_view path, std::string property, int componentIndex) {
    for (PendingTrack& t : tracks_)
        if (t.path == path && t.property == property && t.componentIndex == componentIndex) return t.curve;
    tracks_.push_back({std::string(path), std::move(property), componentIndex, {}});
    return tracks_.back().curve;
}

void ClipBuilder::AddSpan(AnimationCurve& curve, float from, float to) const {
    const float duration = spanEnd_ - spanStart_;
    float out = 0;
    float in = 0;
    // Linear uses the slope as both tangents: 1 to 0.8 over 0.2 s gives -1. InOut keeps the zeros,
    // which makes both ends flat. An empty span also keeps them, avoiding a division by zero.
    if (ease_ == ClipEase::Linear && duration > 0) out = in = (to - from) / duration;
    if (ease_ == ClipEase::Step) out = AnimationCurve::kStepTangent;
    // A span that starts where another ended keeps that one's arrival; one that ends where another
    // starts keeps that one's departure.
    Keyframe start{spanStart_, from, 0, out};
    // With linear spans 0 to 2 over the first second and 2 to 0 over the next, the key at 1 s
    // arrives with slope 2 and leaves with -2. Both lookups come before the AddKey calls, which
    // change the keys.
    if (const Keyframe* k = KeyAt(curve, spanStart_)) start.inTangent = k->inTangent;
    Keyframe end{spanEnd_, to, in, 0};
    if (const Keyframe* k = KeyAt(curve, spanEnd_)) end.outTangent = k->outTangent;
    curve.AddKey(start);
    curve.AddKey(end);
}

ClipBuilder& ClipBuilder::Float(std::string_view path, std::string_view property, float from, float to,
                                int componentIndex) {
    AddSpan(CurveOf(path, std::string(property), componentIndex), from, to);
    return *this;
}

ClipBuilder& ClipBuilder::Curve(std::string_view path, std::string_view property, AnimationCurve curve,
                                int componentIndex) {
    // Replaces the whole curve, dropping keys that earlier calls put on this channel; the current
    // span and ease play no part. Later From-To calls add to the new curve.
    CurveOf(path, std::string(property), componentIndex) = std::move(curve);
    return *this;
}

// Inside the class, Vector2, Vector3 and Color name methods, so the value types need the engine::
// prefix.
ClipBuilder& ClipBuilder::Vector2(std::string_view path, std::string_view property, engine::Vector2 from,
                                  engine::Vector2 to, int componentIndex) {
    AddSpan(CurveOf(path, ChannelName(property, "x"), componentIndex), from.x, to.x);
    AddSpan(CurveOf(path, ChannelName(property, "y"), componentIndex), from.y, to.y);
    return *this;
}

ClipBuilder& ClipBuilder::Vector3(std::string_view path, std::string_view property, engine::Vector3 from,
                                  engine::Vector3 to, int componentIndex) {
    AddSpan(CurveOf(path, ChannelName(property, "x"), componentIndex), from.x, to.x);
    AddSpan(CurveOf(path, ChannelName(property, "y"), componentIndex), from.y, to.y);
    AddSpan(CurveOf(path, ChannelName(property, "z"), componentIndex), from.z, to.z);
    return *this;
}

ClipBuilder& ClipBuilder::Color(std::string_view path, std::string_view property, engine::Color from,
                                engine::Color to, int componentIndex) {
    AddSpan(CurveOf(path, ChannelName(property, "r"), componentIndex), from.r, to.r);
    AddSpan(CurveOf(path, ChannelName(property, "g"), componentIndex), from.g, to.g);
    AddSpan(CurveOf(path, ChannelName(property, "b"), componentIndex), from.b, to.b);
    AddSpan(CurveOf(path, ChannelName(property, "a"), componentIndex), from.a, to.a);
    return *this;
}

ClipBuilder& ClipBuilder::Position(std::string_view path, engine::Vector3 from, engine::Vector3 to) {
    return Vector3(path, "localPosition", from, to);
}

ClipBuilder& ClipBuilder::Scale(std::string_view path, engine::Vector3 from, engine::Vector3 to) {
    return Vector3(path, "localScale", from, to);
}

ClipBuilder& ClipBuilder::Scale(std::string_view path, float from, float to) {
    return Vector3(path, "localScale", {from, from, from}, {to, to, to});
}

// Angles are not taken the short way round: 350 to 10 runs back through 180.
ClipBuilder& ClipBuilder::Rotation(std::string_view path, engine::Vector3 fromDegrees,
                                   engine::Vector3 toDegrees) {
    return Vector3(path, "localEulerAngles", fromDegrees, toDegrees);
}

ClipBuilder& ClipBuilder::Event(float time, std::string name, std::function<void(GameObject&)> action) {
    // The time is in clip seconds, neither clamped here nor moved by Span.
    clip_.AddEvent({time, std::move(name), std::move(action)});
    return *this;
}

// Works on a copy, so the builder can be extended and built again. Adding the tracks to clip_
// itself would repeat them in a second build.
AnimationClip ClipBuilder::Build() const {
    AnimationClip clip = clip_;
    for (const PendingTrack& t : tracks_)
        clip.AddTrack({t.path, t.property, t.componentIndex, t.curve});
    return clip;
}

std::shared_ptr<const AnimationClip> ClipBuilder::Share() const {
    return std::make_shared<const AnimationClip>(Build());
}

} // namespace engine
