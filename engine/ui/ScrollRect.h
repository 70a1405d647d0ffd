#pragma once
// ScrollRect: a scroll view. Its content rect moves inside its viewport (the rect that shows it, usually
// a child with a RectMask2D) when a pointer drags it, and keeps moving after release (inertia) while it
// slows down by decelerationRate per second; with Elastic movement the content may be pulled past its
// edges and springs back in about `elasticity` seconds; Clamped never lets it past.
// Owned by its object. Drags reach it from the widgets inside it that do not take drags themselves
// (a Button in a row hands the drag up to the ScrollRect, see EventSystem.h). A view that scrolls one
// way only takes the drags that begin mainly along that way; the others go on to the nearest scroll
// view above it that takes them (a row of cards inside a list: sideways scrolls the row, up and down
// the list).
//
//   frame  pointer                                 content
//   1      down on it, or on a one-way view in it    stops moving (velocity 0)
//   2..    past the drag threshold, the drag came    follows the pointer (rubber-band beyond the edges)
//          to this view (it takes the direction)
//   2..    past the drag threshold, the drag went    stays (and keeps still after the release)
//          to another view
//   n      up after a fling                          keeps the fling velocity, decelerating each frame
//   n+k    velocity below 1 unit/s, or an edge       stops (Elastic: springs back inside the edges)
//
// normalizedPosition: (0, 0) is the content's left and bottom edge at the viewport's, (1, 1) its right
// and top; a vertical list starts at the top, vertical position 1. onValueChanged fires with the
// normalized position in each frame (LateUpdate) in which the content or the view changed.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public DragDirectionHandler {
public:
    ScrollRect() = default;

    UiEvent<Vector2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content);
    // The rect the content is seen through; its own rect when unset.
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* viewport);
    RectTransform& viewRect() const;

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movement_; }
    void SetMovementType(MovementType type) { movement_ = type; }
    // Seconds the content takes to spring back (Elastic), typically 0.1.
    float elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Velocity kept after one second: 0.135 (0 stops at once, 1 never slows).
    float decelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float rate) { deceleration_ = rate; }
    // Units of movement per unit of wheel scroll.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }

    // Canvas units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2(0.0f); }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    // Moves the content by a wheel or trackpad scroll (positive y moves the content down, showing what
    // is above), restricted to the enabled axes and the movement type.
    void Scroll(Vector2 scrollDelta);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    // Sideways drags (|x| >= |y|) when it scrolls horizontally, the others when it scrolls vertically.
    bool TakesDrag(Vector2 direction) const override;

    bool isDragging() const { return dragging_; }

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min{0.0f};
        Vector2 max{0.0f};
        Vector2 size() const { return max - min; }
    };

    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far the content must move to be back within the view, after moving it by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedAxis(float value, int axis);
    float NormalizedAxis(int axis) const;
    bool LocalPointInView(Vector2 screen, Vector2* local) const;
    void NotifyIfChanged();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float scrollSensitivity_ = 1.0f;

    Vector2 velocity_{0.0f};
    bool dragging_ = false;
    Vector2 pointerStartLocal_{0.0f};
    Vector2 contentStartPosition_{0.0f};
    Vector2 prevPosition_{0.0f};
    Bounds prevContentBounds_;
    Bounds prevViewBounds_;
    bool hasPrev_ = false;
};

} // namespace engine
