#pragma once
// What the panels need of the header bar: its buttons locked while a screen switches and unlocked when
// the switch is over. The header (HeaderPanel) implements it beside its own base; the panels find it in
// the scene by this type and skip the call, with a log line, while there is none.

namespace plimmo {

class HeaderBarButtons {
public:
    virtual ~HeaderBarButtons() = default;
    // The header's buttons interactable (true) or not.
    virtual void ButtonsState(bool state) = 0;
};

} // namespace plimmo
