#pragma once
// The pointer handler interfaces. A component implements the ones it answers (as extra bases beside
// Component) and the EventSystem calls them on components that are enabled and active in hierarchy:
//
//   class Knob : public engine::Component, public engine::PointerDownHandler, public engine::DragHandler {
//       void OnPointerDown(engine::PointerEventData& e) override { ... }
//       void OnDrag(engine::PointerEventData& e) override { ... }
//   };
//
// Which object gets which event, frame by frame, is written in EventSystem.h.

#include "engine/base/Math.h"

namespace engine {

struct PointerEventData;

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// Sent at the press to the object that would take a drag, before any drag begins.
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// A drag handler that takes drags in some directions only (a scroll view that scrolls one way). When a
// drag begins in a direction its object does not take, the EventSystem hands the drag to the nearest
// ancestor that takes it (see EventSystem.h). An object without this handler takes every drag.
class DragDirectionHandler {
public:
    virtual ~DragDirectionHandler() = default;
    // direction: how far the pointer has moved since its press, screen pixels; never zero.
    virtual bool TakesDrag(Vector2 direction) const = 0;
};

// The selected object changed: it is now this one (Select) or no longer (Deselect).
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
};

class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

} // namespace engine
