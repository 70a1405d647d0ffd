#pragma once
// ToggleGroup: makes its toggles exclusive. A Toggle joins with Toggle::SetGroup; the group keeps Refs to
// its toggles, so a destroyed toggle simply drops out. Owned by its object (usually the toggles' parent).

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    ToggleGroup() = default;

    // When set, a click may turn the toggle that is on off, leaving none on.
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    // Turns every other toggle of the group off (firing their onValueChanged).
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();
    std::vector<Toggle*> ActiveToggles() const;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine
