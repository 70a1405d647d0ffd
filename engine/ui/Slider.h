#pragma once
// Slider: a value between minValue and maxValue, set from code or by pressing and dragging along its
// rect. The fill rect's anchors follow the value (from the start edge to the value), the handle rect's
// anchors sit at the value. onValueChanged fires with each new value (not when set to the same one).
// Owned by its object; the fill and handle are objects below it (usually "Fill Area/Fill" and
// "Handle Slide Area/Handle") whose parents span the track.
//
//   frame  pointer                           value
//   1      down at 30% of the track          jumps to 30% (pressing a free spot moves the handle there)
//   2..    dragged to 70%                    follows the pointer: 70%, no drag threshold
//   n      up                                stays

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
public:
    Slider() = default;

    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    void SetMinValue(float v);
    float maxValue() const { return max_; }
    void SetMaxValue(float v);
    // Values are rounded to whole numbers when set.
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    float value() const { return value_; }
    // Clamped to [min, max] (and rounded with wholeNumbers); fires onValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value as 0..1 of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection direction);
    RectTransform* fillRect() const { return fill_.get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handle_.get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float Clean(float v) const;
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& eventData);
    int axis() const;
    bool reversed() const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
};

} // namespace engine
