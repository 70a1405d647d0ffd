#pragma once
// EventSystem: turns touches into pointer events for the UI. A World service (world.Service<EventSystem>()
// or EventSystem::Of(world)), made with the UiSystem when the first canvas wakes; it runs in the UIEvents
// phase of every frame, after input and before Start and Update, so Update code sees this frame's clicks
// done and can ask IsPointerOverGameObject.
//
// Each touch (finger id; the mouse is finger 0) is one pointer. The object under a pointer is the topmost
// raycast target hit (see RaycastAll); an event goes to the nearest object, from that one up the tree,
// that has a handler for it (ExecuteEvents::GetEventHandler), so a Text inside a Button lets the Button
// take the click, and a Button inside a ScrollRect lets the ScrollRect take the drag.
//
// Nested scroll views: a drag goes to the nearest drag handler that takes the direction it begins in
// (DragDirectionHandler, EventHandlers.h). A card in a sideways row inside an up-and-down list: a
// sideways drag scrolls the row, an up-and-down one scrolls the list. The direction is the pointer's
// movement from its press at the frame the drag begins, sideways when |x| >= |y|; it is settled then and
// kept until the finger lifts.
//
// Frame by frame, for a finger that goes down on a button, stays or moves, and lifts:
//   frame   touch        events sent (in this order)
//   1       Began        PointerDown (pressed := nearest down-handler, else nearest click-handler)
//                        InitializePotentialDrag to the nearest drag-handler and, while the one reached
//                        refuses drags along one axis, to the next drag-handler above it
//                        - a drag cannot begin in the frame of the press
//   2..n-1  Moved/Held   once the pointer is dragThreshold pixels from the press: drag target := the
//                        nearest drag-handler, from the one under the press up, that takes the direction
//                        moved so far (the nearest one when none does); BeginDrag to it, which ends the
//                        click: PointerUp to the pressed object (if it is another object) and no click at
//                        the end; then Drag to the same target every frame it moves
//   n       Ended        PointerUp to the pressed object; PointerClick when the nearest click-handler
//                        under the finger is the pressed object and no drag began; EndDrag to the drag
//                        target if a drag began
//   n (Canceled)         as Ended, without a click
// A press and a release between two frames still gives the frame of Began and the frame of Ended, so a
// tap clicks one frame after the down. A press anywhere but on the selected object (or a child of it that
// has no select handler of its own) deselects it (Deselect); an InputField selects itself when clicked.
//
// The drag threshold is 10 pixels at 160 dpi, scaled by the screen's dpi (20 pixels at 320 dpi).
// IsPointerOverGameObject(id) answers for the finger with that id while it is on the screen (the frame it
// lifts included); -1 asks about the mouse wherever it is, pressed or not.

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace engine {

class Canvas;
class Input;
class World;
struct Touch;

class EventSystem {
public:
    static constexpr float kDragThresholdAt160Dpi = 10.0f;
    static constexpr int kMousePointer = -1;

    explicit EventSystem(World& world);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The world's event system, made (with the UiSystem) when missing.
    static EventSystem& Of(World& world);

    // Every raycast target under the screen point, topmost first: canvases by sortingOrder (highest
    // first), then within a canvas the graphic drawn last first. A graphic counts when it is drawn,
    // raycastTarget is set, no CanvasGroup above it blocks raycasts, and every mask above it contains
    // the point.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

    // Is the pointer of that finger over a raycast target? -1: the mouse (pressed or not).
    bool IsPointerOverGameObject(int pointerId = kMousePointer) const;

    // The pointer data of a finger that is down now; nullptr when it is not.
    const PointerEventData* PointerData(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old object (Deselect), then selects the new one (Select); nullptr deselects.
    void SetSelectedGameObject(GameObject* object);

    // Pixels a pointer must move from its press before a drag begins.
    float dragThreshold() const;
    // The multiple of kDragThresholdAt160Dpi at 160 dpi; 1 by default.
    void SetDragThresholdScale(float scale) { thresholdScale_ = scale; }

    // The UIEvents step: processes every touch of this frame. Run by the UiSystem's frame hook.
    void Process();

private:
    void ProcessTouch(const Touch& touch);
    void Press(PointerEventData& data);
    void Move(PointerEventData& data);
    void Release(PointerEventData& data, bool canceled);
    void DeselectIfSelectionChanged(GameObject* pressedOver);
    RaycastResult TopHit(Vector2 screenPoint) const;
    // Drag direction handlers (see EventHandlers.h): whether the object refuses drags along x or along
    // y, whether it takes a drag moving along `direction`, and the object a drag along it goes to, from
    // the nearest drag handler under the pointer up.
    static bool RefusesAnAxis(GameObject* object);
    static bool TakesDrag(GameObject* object, Vector2 direction);
    static GameObject* DragTargetFor(GameObject* nearest, Vector2 direction);

    struct Pointer {
        PointerEventData data;
        bool lifted = false; // ended or cancelled this frame; forgotten at the next Process
    };

    World& world_;
    std::map<int, Pointer> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    float thresholdScale_ = 1.0f;
};

} // namespace engine
