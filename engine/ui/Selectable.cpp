/*
 * Keeps a widget's tint in step with its state. Pointer and selection events and the setters
 * change flags or settings, then call UpdateTransition, which derives the state afresh and tints
 * the target graphic only when the state differs from the one last shown. Clearing shownValid_
 * forces a new tint even if the state is the same, so it must happen before UpdateTransition
 * whenever colours, transition or target change.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

namespace {
// Alpha is scaled too and nothing is clamped here: alpha 0.5 with a multiplier of 2 gives 1.0.
Color Scaled(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}
} // namespace

void Selectable::Awake() {
    FindTargetGraphic();
}

void Selectable::FindTargetGraphic() {
    if (!targetChosen_ && !targetGraphic_) targetGraphic_ = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    shownValid_ = false;
    UpdateTransition();
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    // A hidden widget shows its normal colour when it comes back.
    if (targetGraphic_ && transition_ == Transition::ColorTint) targetGraphic_->SetTint(Color::White());
    shownValid_ = false;
}

void Selectable::LateUpdate() {
    // Polled because a CanvasGroup can change IsInteractable without calling into this class.
    UpdateTransition();
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    // Forgets the press, so turning the widget on again does not bring back Pressed.
    if (!interactable_) pointerDown_ = false;
    UpdateTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::SetTransition(Transition transition) {
    if (transition_ == Transition::ColorTint && transition != Transition::ColorTint && targetGraphic_)
        targetGraphic_->SetTint(Color::White());
    transition_ = transition;
    shownValid_ = false;
    UpdateTransition();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    shownValid_ = false;
    UpdateTransition();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (targetGraphic_ && targetGraphic_.get() != graphic) targetGraphic_->SetTint(Color::White());
    targetGraphic_ = graphic;
    // Set for null as well, which stops FindTargetGraphic from putting the default back.
    targetChosen_ = true;
    shownValid_ = false;
    UpdateTransition();
}

SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: a widget both selected and pressed is Pressed, and Disabled beats
    // both.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::UpdateTransition() {
    if (!targetGraphic_ && !targetChosen_) {
        FindTargetGraphic();
        // The state may already have been recorded while there was no graphic to tint.
        if (targetGraphic_) shownValid_ = false;
    }
    const SelectionState state = currentSelectionState();
    if (shownValid_ && state == shown_) return;
    shown_ = state;
    shownValid_ = true;
    if (transition_ != Transition::ColorTint || !targetGraphic_) return;
    Color c = colors_.normalColor;
    switch (state) {
    case SelectionState::Normal:
        c = colors_.normalColor;
        break;
    case SelectionState::Pressed:
        c = colors_.pressedColor;
        break;
    case SelectionState::Selected:
        c = colors_.selectedColor;
        break;
    case SelectionState::Disabled:
        c = colors_.disabledColor;
        break;
    }
    targetGraphic_->SetTint(Scaled(c, colors_.colorMultiplier));
}

void Selectable::Select() {
    EventSystem::Of(world()).SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    pointerDown_ = true;
    UpdateTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // IsInteractable is not asked, so a press ends even if the widget was blocked meanwhile.
    if (eventData.button != PointerButton::Left) return;
    pointerDown_ = false;
    UpdateTransition();
}

void Selectable::OnSelect() {
    selected_ = true;
    UpdateTransition();
}

void Selectable::OnDeselect() {
    selected_ = false;
    UpdateTransition();
}

} // namespace engine
