#pragma once
// AnimatedProperty: how clip tracks reach one property of a scene object, by name. A property has a name
// ("localPosition", "alpha") and up to four channels ({"x", "y", "z"}, {"r", "g", "b", "a"}); a track
// names one channel as "<property>.<channel>", or the property alone when it has no channels.
// Properties are registered with the world's AnimatedProperties by the module that owns the type they
// write, so the animation layer never needs to know that type.
//
// When a clip is sampled, the tracks of one property on one target are gathered into an AnimatedValue
// and handed to `apply` once; channels no track drives are left as the target has them.

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct AnimatedValue {
    static constexpr int kMaxChannels = 4;

    std::array<float, kMaxChannels> values{};
    std::array<bool, kMaxChannels> animated{};

    // The sampled value of a channel, or `current` when no track drives it.
    float Or(int channel, float current) const { return animated[channel] ? values[channel] : current; }
};

struct AnimatedProperty {
    // Writes the value into the target's component number componentIndex of the property's type (0 is the
    // first in component order); false when the target has no such component.
    using Apply = std::function<bool(GameObject& target, int componentIndex, const AnimatedValue& value)>;

    std::string name;
    // Names of the channels, at most AnimatedValue::kMaxChannels; empty for a single value (channel 0).
    std::vector<std::string> channels;
    Apply apply;
};

} // namespace engine
