#pragma once
// ClipBuilder: makes an AnimationClip by code, a track at a time. Each From-To call adds the tracks of one
// property over the current span (the whole clip unless Span narrows it), shaped by the current ease.
// A value builder: make it, chain the calls, take the clip with Build() or Share(). Property names are the
// registered ones (see AnimatedProperties); `path` is the child path from the animated object ("" itself).
//
//   // a pop-up closing: the panel shrinks to 0.8 and the whole pop-up fades out over 0.2 s
//   auto close = engine::ClipBuilder("PopUpClose", 0.2f)
//                    .Scale("Panel", 1.0f, 0.8f)
//                    .Float("", "alpha", 1.0f, 0.0f)
//                    .Share();
//
//   // a toast: in over 0.15 s, held, out over the last 0.15 s
//   engine::ClipBuilder("Toast", 1.5f).Ease(engine::ClipEase::InOut)
//       .Span(0, 0.15f).Float("", "alpha", 0, 1).Span(1.35f, 1.5f).Float("", "alpha", 1, 0).Build();
//
// Two calls on the same property channel add keys to one curve, so consecutive spans chain.

#include "engine/anim/AnimationClip.h"
#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ClipEase {
    Linear, // constant speed
    InOut,  // slow out of the start, slow into the end
    Step,   // the start value until the span's end, then the end value
};

class ClipBuilder {
public:
    // length in seconds.
    ClipBuilder(std::string name, float length);

    ClipBuilder& Wrap(ClipWrapMode mode);
    ClipBuilder& Ease(ClipEase ease);
    // The span, in seconds, that the following From-To calls cover; clamped into the clip.
    ClipBuilder& Span(float start, float end);

    // ---- one value
    ClipBuilder& Float(std::string_view path, std::string_view property, float from, float to,
                       int componentIndex = 0);
    // A track with a curve of its own (times in clip seconds).
    ClipBuilder& Curve(std::string_view path, std::string_view property, AnimationCurve curve,
                       int componentIndex = 0);

    // ---- several channels of one property, named ".x" ".y" ".z" / ".r" ".g" ".b" ".a"
    ClipBuilder& Vector2(std::string_view path, std::string_view property, engine::Vector2 from,
                         engine::Vector2 to, int componentIndex = 0);
    ClipBuilder& Vector3(std::string_view path, std::string_view property, engine::Vector3 from,
                         engine::Vector3 to, int componentIndex = 0);
    ClipBuilder& Color(std::string_view path, std::string_view property, engine::Color from, engine::Color to,
                       int componentIndex = 0);

    // ---- the built-in Transform properties
    ClipBuilder& Position(std::string_view path, engine::Vector3 from, engine::Vector3 to);
    ClipBuilder& Scale(std::string_view path, engine::Vector3 from, engine::Vector3 to);
    // The same factor on all three axes.
    ClipBuilder& Scale(std::string_view path, float from, float to);
    // Euler angles in degrees, each angle moving on its own (so 0 -> 360 is a full turn).
    ClipBuilder& Rotation(std::string_view path, engine::Vector3 fromDegrees, engine::Vector3 toDegrees);

    // ---- events
    ClipBuilder& Event(float time, std::string name, std::function<void(GameObject&)> action);

    AnimationClip Build() const;
    std::shared_ptr<const AnimationClip> Share() const;

private:
    struct PendingTrack {
        std::string path;
        std::string property;
        int componentIndex;
        AnimationCurve curve;
    };

    // The curve of that channel, made on first use.
    AnimationCurve& CurveOf(std::string_view path, std::string property, int componentIndex);
    void AddSpan(AnimationCurve& curve, float from, float to) const;

    AnimationClip clip_;
    ClipEase ease_ = ClipEase::Linear;
    float spanStart_ = 0;
    float spanEnd_;
    std::vector<PendingTrack> tracks_;
};

} // namespace engine
