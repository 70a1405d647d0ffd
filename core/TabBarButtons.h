#pragma once
// What the panels need of the screen manager: the bottom bar's buttons locked while a screen switches
// and unlocked when the switch is over. The UI root (AppUIManager) implements it beside its own base;
// the panels find it in the scene by this type and skip the call, with a log line, while there is none.

namespace plimmo {

class TabBarButtons {
public:
    virtual ~TabBarButtons() = default;
    // The bottom bar's buttons interactable (true) or not.
    virtual void ButtonsState(bool state) = 0;
};

} // namespace plimmo
