#pragma once
// Button: a Selectable that raises onClick when a pointer clicks it (down and up on it, no drag between,
// see EventSystem.h) while it is interactable. onClick.Invoke() from code fires whatever the state.
// Owned by its object; usually beside an Image (its target graphic) with a Text child.
//
//   frame  pointer                     onClick   state
//   1      down on the button          -         Pressed
//   2      held                        -         Pressed
//   3      up over the button          fires     Normal
//   with interactable false: no event reaches onClick and the state stays Disabled.
//
//   button.onClick.RemoveAllListeners();
//   button.onClick.AddListener([this] { OnPlay(); }, this);

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    Button() = default;

    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace engine
