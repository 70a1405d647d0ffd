/*
 * Keeps a list of named properties and turns a track name such as "localPosition.x" into a
 * property and a channel index. Each property carries a writer that merges the driven channels
 * with the target's current values and sets the result in one call. The built-in Transform writers
 * go through the same Register as later additions, so they can be replaced by name too.
 */
#include "engine/anim/AnimatedProperties.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {

const std::vector<std::string> kXyz{"x", "y", "z"};

// With only y driven to 5, a current (1, 2, 3) becomes (1, 5, 3).
Vector3 Merge(const AnimatedValue& v, const Vector3& current) {
    return {v.Or(0, current.x), v.Or(1, current.y), v.Or(2, current.z)};
}

// A Transform property: every object has exactly one Transform, so only index 0 exists.
template <class F>
AnimatedProperty OnTransform(std::string name, std::vector<std::string> channels, F write) {
    return {std::move(name), std::move(channels),
            [write](GameObject& target, int index, const AnimatedValue& v) {
                if (index != 0) return false;
                write(target.transform(), v);
                return true;
            }};
}

} // namespace

AnimatedProperties::AnimatedProperties() {
    Register(OnTransform("localPosition", kXyz, [](Transform& t, const AnimatedValue& v) {
        t.SetLocalPosition(Merge(v, t.localPosition()));
    }));
    Register(OnTransform("localScale", kXyz, [](Transform& t, const AnimatedValue& v) {
        t.SetLocalScale(Merge(v, t.localScale()));
    }));
    Register(OnTransform("localEulerAngles", kXyz, [](Transform& t, const AnimatedValue& v) {
        // Reading the angles back from the rotation only when a channel is not driven keeps full turns
        // (0 -> 360) of driven channels exact.
        const bool all = v.animated[0] && v.animated[1] && v.animated[2];
        // The zero vector is never used as a value: with all three channels driven, Merge takes
        // each from the track.
        const Vector3 current = all ? Vector3{} : t.localEulerAngles();
        t.SetLocalEulerAngles(Merge(v, current));
    }));
    Register(OnTransform("localRotation", {"x", "y", "z", "w"}, [](Transform& t, const AnimatedValue& v) {
        const Quaternion& q = t.localRotation();
        // The channels are ordered x, y, z, w but the constructor takes w first, hence index 3
        // before 0, 1 and 2.
        Quaternion merged(v.Or(3, q.w), v.Or(0, q.x), v.Or(1, q.y), v.Or(2, q.z));
        const float length = glm::length(merged);
        // Separately sampled channels rarely form a unit quaternion: (0, 0, 1, 1) has length 1.414
        // and becomes (0, 0, 0.707, 0.707). Near zero length there is no direction to keep, and
        // dividing would give invalid numbers, so the old rotation stays.
        if (length > 1e-6f) t.SetLocalRotation(merged / length);
    }));
}

AnimatedProperties& AnimatedProperties::Of(World& world) {
    if (auto* existing = world.Service<AnimatedProperties>()) return *existing;
    auto made = std::make_shared<AnimatedProperties>();
    // Taken before the move empties `made`; the object stays at the same address while the world
    // holds it.
    AnimatedProperties& ref = *made;
    world.SetService<AnimatedProperties>(std::move(made));
    return ref;
}

void AnimatedProperties::Register(AnimatedProperty property) {
    // The channel limit matters beyond this check: AnimatedValue::Or indexes its four-element
    // arrays without testing the range.
    if (!property.apply || property.name.empty() ||
        property.channels.size() > static_cast<size_t>(AnimatedValue::kMaxChannels)) {
        Log::Error("animated property \"" + property.name +
                   "\" refused: it needs a name, a writer and at most four channels");
        return;
    }
    // A replacement takes the old entry's slot, so pointers to it see the new property. Appending
    // may move the whole vector and invalidate pointers from Find and Resolve.
    auto same = std::find_if(properties_.begin(), properties_.end(),
                             [&](const AnimatedProperty& p) { return p.name == property.name; });
    if (same != properties_.end())
        *same = std::move(property);
    else
        properties_.push_back(std::move(property));
}

const AnimatedProperty* AnimatedProperties::Find(std::string_view name) const {
    for (const AnimatedProperty& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

AnimatedProperties::Channel AnimatedProperties::Resolve(std::string_view trackProperty) const {
    // A whole name first, so a single-valued property may itself contain dots.
    if (const AnimatedProperty* whole = Find(trackProperty); whole && whole->channels.empty())
        return {whole, 0};
    // Splits at the last dot, so "a.b.x" means channel "x" of property "a.b".
    const size_t dot = trackProperty.rfind('.');
    // A property with channels named alone, such as "localPosition", ends here and resolves to
    // nothing.
    if (dot == std::string_view::npos) return {};
    const AnimatedProperty* p = Find(trackProperty.substr(0, dot));
    if (!p) return {};
    const std::string_view channel = trackProperty.substr(dot + 1);
    for (size_t i = 0; i < p->channels.size(); ++i)
        if (p->channels[i] == channel) return {p, static_cast<int>(i)};
    // An unknown channel, such as "localPosition.w", gives a null property, not channel 0.
    return {};
}

} // namespace engine
