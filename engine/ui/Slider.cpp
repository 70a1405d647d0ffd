/*
 * Turns pointer positions and values set from code into one stored value, and shows it through the
 * anchors of the fill and handle. Each change passes through Set, which cleans the value, stores
 * it, moves the anchors and only then notifies, so listeners see a slider that is up to date.
 * Pointer input becomes a fraction of the track first and reaches Set through SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
    // Set returns early when the value is unchanged, so the anchors need their own update.
    UpdateVisuals();
}

int Slider::axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

float Slider::Clean(float v) const {
    // std::clamp needs its bounds in order, and min_ may be above max_: 10 and 0 clamp to 0..10.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    // An unchanged value can still move: 0.5 sits at 50% of 0..1 but at 25% of 0..2.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    const float clean = Clean(v);
    // Compares the cleaned value, so setting 5 on a 0..1 slider already at 1 fires nothing.
    if (clean == value_) return;
    value_ = clean;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Avoids dividing by zero on an empty range.
    if (min_ == max_) return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fill_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handle_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float t = normalizedValue();
    if (fill_) {
        // The other axis keeps 0..1. At t = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when
        // reversed.
        Vector2 lo(0.0f), hi(1.0f);
        if (reversed())
            lo[a] = 1.0f - t;
        else
            hi[a] = t;
        fill_->SetAnchors(lo, hi);
    }
    if (handle_) {
        Vector2 lo(0.0f), hi(1.0f);
        lo[a] = hi[a] = reversed() ? 1.0f - t : t;
        handle_->SetAnchors(lo, hi);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& eventData) {
    // The track is the rect the handle (or else the fill) moves in.
    RectTransform* track = handle_ ? handle_->parentRect() : fill_ ? fill_->parentRect() : nullptr;
    if (!track) track = RectTransform::Of(gameObject());
    if (!track) return;
    Vector2 local;
    if (!track->ScreenToLocal(eventData.position, &local)) return;
    const Rect r = track->rect();
    const int a = axis();
    const float length = a == 0 ? r.width : r.height;
    if (length <= 0) return;
    // With r.x = -50, width 100 and local.x = -20, t is 30 / 100 = 0.3.
    float t = ((a == 0 ? local.x - r.x : local.y - r.y)) / length;
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // The base's early return does not end this method, so its test is repeated.
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    UpdateFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    UpdateFromPointer(eventData);
}

} // namespace engine
