#pragma once
// PointerEventData: what the EventSystem knows about one pointer (a finger, or the mouse as finger 0),
// handed to every pointer handler. The EventSystem owns one per pointer for as long as the pointer is
// down; a handler may read and keep values from it, but keeps objects only as the Refs given here.
// Positions and deltas are screen pixels, origin bottom-left.

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class Graphic;

enum class PointerButton { Left, Right, Middle };

// One hit of a UI ray cast.
struct RaycastResult {
    Ref<GameObject> gameObject; // the object of the graphic hit
    Ref<Graphic> graphic;
    Vector2 screenPosition{0.0f};
    int sortingOrder = 0; // of the graphic's canvas
    int depth = 0;        // draw order within the canvas: higher is drawn later, so nearer the eye

    bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
    int pointerId = 0; // the finger id (the mouse is 0)
    PointerButton button = PointerButton::Left;
    Vector2 position{0.0f};      // now
    Vector2 delta{0.0f};         // since the last frame
    Vector2 pressPosition{0.0f}; // where the pointer went down
    bool dragging = false;       // a drag began and has not ended
    // A click may still follow: cleared when a drag begins.
    bool eligibleForClick = false;
    // When false, a drag begins with the first movement instead of past the threshold. A handler of
    // the potential-drag event may clear it.
    bool useDragThreshold = true;
    float clickTime = 0; // real time of the last click, seconds
    int clickCount = 0;  // clicks in a row, each within 0.3 s of the previous

    RaycastResult pointerCurrentRaycast; // what the pointer is over now
    RaycastResult pointerPressRaycast;   // what it was over when it went down
    Ref<GameObject> pointerEnter;        // the object hit now
    Ref<GameObject> rawPointerPress;     // the object hit at the press, handler or not
    Ref<GameObject> pointerPress;        // the object that took the press (handles down or click)
    Ref<GameObject> pointerDrag;         // the object that takes the drag

    // A handler marks the event used; the system itself does not read it.
    bool used = false;
    void Use() { used = true; }
};

} // namespace engine
