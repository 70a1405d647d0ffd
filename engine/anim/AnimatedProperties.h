#pragma once
// AnimatedProperties: the animated properties of one World by name, kept as a World service. The first
// use (Of) installs it with the Transform properties built in; other modules add theirs, usually once at
// start-up or when their first component is made (registering a name again replaces it):
//
//   engine::AnimatedProperties::Of(world).RegisterComponent<CanvasGroup>(
//       "alpha", {}, [](CanvasGroup& g, const engine::AnimatedValue& v) { g.alpha = v.Or(0, g.alpha); });
//
// Built in (on the target's Transform, local values):
//   "localPosition" x y z      "localScale" x y z      "localEulerAngles" x y z (degrees)
//   "localRotation" x y z w    (normalised before it is set)
// Playback binds tracks when it starts, so a property registered later reaches the next Play.

#include "engine/anim/AnimatedProperty.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class World;

class AnimatedProperties {
public:
    // A track's property name split into the property it drives and the channel.
    struct Channel {
        const AnimatedProperty* property = nullptr; // nullptr: no such property or channel
        int channel = 0;
    };

    // With the built-in properties.
    AnimatedProperties();
    // The world's registry, installed on first use.
    static AnimatedProperties& Of(World& world);

    // Adds or replaces the property of that name. A property without apply or with more than
    // AnimatedValue::kMaxChannels channels is refused (logged).
    void Register(AnimatedProperty property);
    // A property written into a component of type C: apply gets the target's component number
    // componentIndex of type C (or derived), in component order.
    template <class C, class F>
    void RegisterComponent(std::string name, std::vector<std::string> channels, F&& write);

    const AnimatedProperty* Find(std::string_view name) const;
    // "localPosition.x" -> (localPosition, 0); "alpha" -> (alpha, 0) when alpha has no channels.
    Channel Resolve(std::string_view trackProperty) const;

private:
    std::vector<AnimatedProperty> properties_;
};

template <class C, class F>
void AnimatedProperties::RegisterComponent(std::string name, std::vector<std::string> channels, F&& write) {
    Register({std::move(name), std::move(channels),
              [write = std::forward<F>(write)](GameObject& target, int index, const AnimatedValue& v) {
                  std::vector<C*> found = target.GetComponents<C>();
                  if (index < 0 || index >= static_cast<int>(found.size())) return false;
                  write(*found[static_cast<size_t>(index)], v);
                  return true;
              }});
}

} // namespace engine
