#pragma once
// Selectable: the base of the widgets a pointer works (Button, Toggle, Slider, InputField). It has the
// interactable flag and the colour-tint transition: its target graphic is tinted by the colour of its
// state, at once, each time the state changes.
//
//   state        when                                          colour (default)
//   Disabled     not interactable (itself or a CanvasGroup)    disabledColor (0.78, 0.78, 0.78, 0.5)
//   Pressed      a pointer went down on it and is still down   pressedColor (0.78, 0.78, 0.78)
//   Selected     it is the EventSystem's selected object       selectedColor (0.96, 0.96, 0.96)
//   Normal       otherwise                                     normalColor (white)
// each times colorMultiplier.
//
// Owned by its object like any component. The target graphic defaults to the Graphic on the same object
// (looked up until one is found, unless SetTargetGraphic chose one or none).

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

enum class SelectionState { Normal, Pressed, Selected, Disabled };

struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color selectedColor = Color::FromBytes(245, 245, 245);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1.0f;
};

enum class Transition { None, ColorTint };

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // interactable, and no CanvasGroup above forbids it.
    bool IsInteractable() const;

    Transition transition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);

    SelectionState currentSelectionState() const;
    // Makes this the EventSystem's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    Selectable() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Applies the transition for the current state (and remembers it).
    void UpdateTransition();
    bool isPointerDown() const { return pointerDown_; }

private:
    // The Graphic on the same object, unless one (or none) was chosen.
    void FindTargetGraphic();

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    bool targetChosen_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownValid_ = false;
};

} // namespace engine
