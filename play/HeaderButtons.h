#pragma once
// What the slime controller needs of the header bar: locking its buttons during a pick. The header
// (HeaderPanel) implements it beside its own base; the controller finds it in the scene by this type.

namespace plimmo {

class HeaderButtons {
public:
    virtual ~HeaderButtons() = default;
    // The header's buttons interactable or not.
    virtual void ButtonsState(bool state) = 0;
};

} // namespace plimmo
